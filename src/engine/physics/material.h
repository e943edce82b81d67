#pragma once

#include "engine/content/asset_handle.h"
#include "engine/content/value.h"

namespace engine {

/// What a material is made of.
struct MaterialProperties {
    float friction = 0.4f;
    float restitution = 0;
};

/// How a surface grips and bounces; defined in physics.yaml and compared by identity. An empty one has the default
/// properties.
class Material : public AssetHandle<MaterialProperties> {
public:
    using Properties = MaterialProperties;

    static Material load(const Value& name);

    Properties properties() const { return data_ ? *data_ : Properties{}; }
};

}  // namespace engine
