#pragma once

#include "game/bosses/catch_zone.h"
#include "game/shared/prelude.h"

namespace game {

class waterBubbleScript;

/// The sea boss. It cannot be hurt and never leaves: it grabs, stabs and sucks at whoever fights in its waters.
/// It faces right. Each group below has a source file of its own.
class enemy_BOSS_Kraken final : public Component, public Grabber {
public:
    enum class Attack { None, Grab, Stab, Vortex };
    enum class State { Done = -1, Idle, Grabbing = 10, Stabbing = 20, NearingVortex = 30, Vortex };

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void catchPlayer(int limb, Ref<Object> newplayer) override;

    State mystate = State::Idle;
    Attack testAttack = Attack::None;  ///< makes every attack this one, and sooner

private:
    static constexpr int limbCount = 8;

    enum class TentacleState {
        Returning = -1,
        Wandering,
        Choosing = 10,
        Reaching,
        Caught,
        Lifting,
        WindingUp,
        Slamming,
        OrderedToLineUp = 20,
        LiningUp,
        Poised,
        OrderedToStab,
        Stabbing,
        OrderedToSpread = 30,
        Spreading,
        Spread,
    };

    /// A tip that swims where it is told, and a chain of segments that bends after it.
    struct Tentacle {
        int index = 0;
        List<Ref<Object>> segments;  ///< base first; each one's first child is the joint for the next
        Ref<Body> tip;
        Ref<Object> rest;
        TentacleState state = TentacleState::Returning;
        Vec2 goal{0, 0};
        Ref<playerscript> target;  ///< outlives a grab, so each fighter keeps its own pursuer
        RoutineHandle companion;   ///< gives up a reach, or watches a held fighter

        bool exists() const { return !segments.empty(); }
        /// +1 for those that spread above the body, -1 for those below.
        float side() const { return index % 4 == 0 || index % 4 == 3 ? 1.f : -1.f; }
        /// The catch zone is on only while it reaches.
        void enter(TentacleState newState);
        /// Sets the tip's velocity, and says whether it has arrived.
        bool swim(float speedFactor);
        bool isGrabbing() const { return state >= TentacleState::Reaching && state <= TentacleState::Slamming; }
    };

    // The body and its maws: kraken.cpp

    List<Ref<playerscript>> fighters() const;
    Routine getListOfPlayers();
    Routine myBehavior();
    void begin(Attack attack);
    Routine glideToTarget();
    /// The centre of the vortex.
    Vec2 gullet() const { return maws[4]->position(); }
    void setMawsOpen(bool open);
    Routine changeMawState(bool open);
    Routine turnMaw(int maw, bool outwards);
    Routine mawIdle(int maw);

    // Tentacles: kraken_tentacles.cpp

    void setUpTentacle(Tentacle& tentacle);
    Routine bodySegmentCo(int limb, int segmentIndex);
    Routine tentacleTipBehavior(int limb);
    void steer(Tentacle& tentacle);

    // Grabs: kraken_grab.cpp

    Routine attack_grab();
    void chooseFighter(Tentacle& tentacle);
    /// Says whether the tip has just come to the top of its lift.
    bool steerGrab(Tentacle& tentacle);
    void lift(Tentacle& tentacle);
    void slam(Tentacle& tentacle);
    void resetTentacle(int limb);
    Routine tentacleGrabGiveUpDelay(int limb);
    Routine checkIfPlayerBreaksFree(int limb);

    // Stab and vortex: kraken_attacks.cpp

    Routine attack_stab();
    Routine attack_vortex();
    Routine initiateDelayedTentacleOrder(TentacleState order);
    Routine untilAllTentacles(TentacleState state);
    void orderIdleTentacles(TentacleState order);

    float lerpValueMultiplier = 1;  ///< how fast segments turn
    int difficulty = 0;             ///< 0 to 5; shortens its pauses
    Ref<waterBubbleScript> theBubbleScript;
    Array<Ref<Body>, limbCount> tentacleTips{};
    Array<Ref<Object>, limbCount> tentacleOriginalPositions{};
    Array<Ref<Object>, 2> coralPositions{};  ///< where it slams from the left and from the right half of the stage
    Array<Ref<Sprite>, limbCount> maws{};
    Sound grabSound;
    Sound slamSound;
    Sound stabSound;
    Sound vortexSound;

    Array<Tentacle, limbCount> tentacles{};
    Ref<GMscript> theGMscript;  ///< empty until the match is on
    int baseSortingOrder = 0;
    Vec2 krakenTargetPosition{0, 0};
    Array<RoutineHandle, limbCount> mawRoutines{};
};

}  // namespace game
