#pragma once

// The harmless creatures of a run's background: they stroll, hover or swim about, flee from the hero's attacks and
// tumble away screaming when they are hit, which costs the run points.

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

class bgCreature final : public Component, public Hurtable {
public:
    enum State { Idle, Moving, Panicking, Tumbling };

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onCollisionBegin(const Contact& contact) override;
    void hurt(const Hit& hit) override;

    /// Flees from the threat at that point, unless it flees or tumbles already.
    void panick(Vec2 newpanicsource);
    void setIsBaby();
    void setstate(int newstate);
    void flip();
    void bounceSprite(int bounceType, float bounceStrength);

    Routine strollAround();
    Routine flyAround();
    Routine colliderDelayCo();
    Routine panicCo();
    Routine spriteBounceCo(int bounceType, float bounceStrength);
    Routine flyingDelay();

    int mystate = Idle;
    int mydirection = -1;
    bool isBaby = false;
    bool invincible = false;
    bool panicDelay = false;
    float speedx = 0;
    float speedy = 0;
    Vec2 ogPos{0, 0};

private:
    bool stroller = false;
    bool flyer = false;
    bool swimmer = false;
    float strollSpeed = 1;
    float jumpforce = 10;
    Ref<Animator> myAnim;
    bool animateAccessories = false;
    List<Ref<Animator>> accessoriesList;
    Ref<Object> myspriteTransform;
    Sound sfxScream;
    Sound sfxBounce;

    Ref<SoundSource> asource;
    Ref<Body> rb;
    Vec2 panicsource{0, 0};
    Vec2 ogScale{1, 1};
};

/// A critter's trigger zone: what comes into it that could hurt scares its critter.
class bgCreatureScanZone final : public Component {
public:
    void describe(Fields& fields) override;
    void onTriggerBegin(const Contact& contact) override;

private:
    Ref<bgCreature> myCreature;
};

}  // namespace game
