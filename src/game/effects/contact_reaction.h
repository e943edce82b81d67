#pragma once

#include "game/shared/prelude.h"

namespace game {

class bounceFXscript;

/// What a cow is to the reaction `CowHit`.
class Squeezable : public Component {
public:
    virtual void setPoopVector(Vec2 direction) = 0;
    /// Starts to expel the poop.
    virtual void squeeze(float force) = 0;
};

/// Runs one of a fixed set of reactions when a contact begins on its object.
class specialCollisionFXScript final : public Component {
public:
    enum class Reaction {
        PushParent,
        RideRainbow,
        SpinAndShrink,
        PushOther,
        HeavyLanding,
        DeathBurst,
        StopStinger,
        IgnoreEnemyGround,
        KnockAbout,
        CowHit,
        SoundAndBounce,
        SpawnAtContact,
        SetHeight,
        Break,
        SwapSprite,
        ReleaseAndVanish,
        RunnerShove,
    };
    enum class Listens { Triggers, Collisions, Both };

    void describe(Fields& fields) override;
    void onCreate() override;
    void onTriggerBegin(const Contact& contact) override;
    void onCollisionBegin(const Contact& collision) override;

    /// For one that is added at run time: it sounds through the source that its object has.
    void setAsource();
    void setgmscript(Ref<GMscript> newgm) { theGMscript = newgm; }

    Reaction FXtype = Reaction::PushParent;
    Listens colliderType = Listens::Triggers;
    List<LayerId> collideablelayers;  ///< empty is all
    Sound presound;

private:
    /// Values of `enterStayType` with which nothing reacts.
    static constexpr int muted = 1;
    static constexpr int spent = 3;

    bool admits(const Contact& contact, Listens kind);
    void reactToEither(const Contact& contact);
    Vec2 contactPoint(const Contact& contact) const;
    void playOwnSound();

    // contact_reaction_pushes.cpp
    void pushParent(const Contact& contact);
    void landHeavily(const Contact& contact);
    void knockAbout(const Contact& contact);
    void knockLoose(const Contact& contact);
    void hitCow(const Contact& contact);
    void shoveRunner(const Contact& contact);

    // contact_reaction_breakage.cpp
    void spinAndShrink();
    Routine getsmallerAndSpawnObject();
    void burstAndDie();
    void breakApart(const Contact& contact);
    void blowInPieces();
    void releaseFirstChild();
    void releaseAndShatter(const Contact& contact);

    void soundAndBounce();
    Routine type14Co();

    List<Template> preobjects;
    Template diesfxobj;
    bool randomAudioPitch = false;
    float specialAudioPitch = 0;  ///< of `Break`; 0 is a random one
    int enterStayType = 0;
    Vec2 type3Force{0, 0};
    int type5nbObj = 0;  ///< pieces in a burst
    bool type5giveSelfVelocity = false;
    float float1 = 0;  ///< the shake of `HeavyLanding`, the height of `SetHeight`
    Ref<Body> myparentRB;
    bool ignoreEnemy = false;
    bool ignoreSameTag = false;
    List<Image> t14Sprites;     ///< at rest, and touched
    bool specialCheck = false;  ///< a burst asks the runner's director before it leaves anything behind

    Ref<SoundSource> asource;
    Ref<Collider> mycoll;
    Ref<GMscript> theGMscript;
    Ref<bounceFXscript> mybouncefx;
    bool stopAllTriggers = false;
};

}  // namespace game
