#pragma once

#include "engine/content/value.h"

namespace engine {

/// How a surface grips and bounces; defined in physics.yaml and compared by identity.
class Material {
public:
    struct Properties {
        float friction = 0.4f;
        float restitution = 0;
    };

    static Material load(const Value& name);

    explicit operator bool() const { return properties_ != nullptr; }
    bool operator==(const Material&) const = default;
    Properties properties() const { return properties_ ? *properties_ : Properties{}; }

private:
    const Properties* properties_ = nullptr;
};

}  // namespace engine
