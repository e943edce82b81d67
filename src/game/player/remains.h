#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What a fighter looked like at one moment, kept to be thrown about in pieces.
class Remains {
public:
    explicit Remains(const playerscript& body);

    /// Six wedges of the body, cut where `cut` has its middle, and each loose part whole.
    void scatter(Vec2 place, Creature cut, Template wedgeSource, Template partSource) const;

private:
    /// A tail, mane or horn.
    struct LoosePart {
        Image image;
        Color color;
        Vec2 scale;
    };

    Image picture;
    List<LoosePart> parts;
};

}  // namespace game
