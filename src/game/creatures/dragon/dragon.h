#pragma once

#include "game/creatures/gliding_controller.h"

namespace game {

/// The Dragon's five tail pictures, root first, in each of the players' colours.
class dragonTailSpriteListScript final : public Component {
public:
    static constexpr int segmentCount = 5;
    using Sprites = Array<Image, segmentCount>;

    void describe(Fields& fields) override;
    const Sprites& getSpriteList(int colorNumber) const { return spriteListList[colorNumber - 1]; }

private:
    Array<Sprites, darkColorNumber - 1> spriteListList{};
};

/// The Dragon: three flaps and a glide, a fireball that grows while the button is held, and the Tornado.
class dragonCTRL final : public GlidingController {
public:
    /// What computer players take its reach to be.
    static constexpr float averageAttackRange = 30;

    dragonCTRL();
    void describe(Fields& fields) override;
    void onCreate() override;

    void setACTRL(int colorNumber) override;
    void changeSpriteVisualsPos(Pose pose) override;
    void powerup() override;
    void die() override;

    void fly() override;
    /// Winds up, then charges for as long as the attack is held.
    Routine breathefire();
    void releaseFireball();
    void tornado();
    bool getFBCD() const { return fbCD; }

private:
    void readButtons() override;
    void move() override;
    void onGlideStart() override;
    void onGlidePose() override;
    void onGlideEnd() override;

    void chargeFireball();
    void throwFireball();
    Routine releaseFireballCo();
    Routine fireballcooldown();
    Routine tornadoanim();

    Ref<Object> mouthpos;
    Ref<Object> mytailspot;
    Ref<dragonTailSpriteListScript> mytailspriteslist;
    Template prefireball;
    Template prechargeparticle;
    Template prefirespark;
    Template pretornado;
    Template pretail;
    Sound firesound;
    Sound tornadosound;
    Sound powerchargeSound;

    Ref<Object> mytail;
    float firecount = 0;  ///< the charge; the fireball's power is 1 + twice this
    float maxfirecount = 0.5f;
    bool fbCD = false;
};

}  // namespace game
