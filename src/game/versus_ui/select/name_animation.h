#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Plays a creature's element across its name, with copies of `piece` that become children of `name`.
Routine nameAnim(Creature creature, Template piece, Ref<Object> name);

/// One piece of a name's animation.
class UIanimationScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void playSound() { get<SoundSource>()->playOnce(sound0); }

private:
    enum class Kind { Fireball, Ray, Lightning, Flame, IceWeb, Bubble };

    Routine flareUp();
    Routine sweep();
    Routine blowAcross();
    Routine freezeOver();

    Kind animtype = Kind::Fireball;
    Sound sound0;
    Template preicespark;
};

}  // namespace game
