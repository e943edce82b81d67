#pragma once

#include <functional>

#include "game/bosses/catch_zone.h"
#include "game/shared/prelude.h"

namespace game {

class bossManagerScript;

enum class HydraType { Fire, Ice, Purple };
inline constexpr int hydraTypeCount = 3;

enum class HydraOrb { Head, Gut };

/// Actions start only from `Ready` and set their own state at once, so one runs at a time.
enum class HydraState {
    Entering = -2,
    ActionOver = -1,
    Ready = 0,
    Turning = 2,
    BiteAbandoned = 4,
    Biting = 5,
    Screaming = 6,
    Chomping = 7,
    BiteClosed = 8,
    Fireballs = 11,
    FlameBreath = 12,
    IceBreath = 21,
    FrostShield = 22,
    TornadoBreath = 31,
    LavaBreath = 32,
    GettingUp = 49,
    OrbBroken = 50,  ///< from here on it is hurt: it holds nobody, and its head orb takes no damage
    KnockedDown = 51,
    Dying = 55,
};

/// The pictures of one type of head. Body angles go from 0, seen from the front, to 3, in full profile.
struct HydraLook {
    static constexpr int angleCount = 4;

    void describe(Fields& fields);

    Array<Image, angleCount> headSprites{};
    Array<Image, angleCount> neckSprites{};
    Array<Image, angleCount> bodySprites{};
    Image jaw;
    Image crest;
    Image chest;
    Image trunk;
};

/// One head of the Hydra, on a neck that is rooted below the arena. Breaking the orb on its brow often enough knocks
/// it down, and only then can the orb on its tongue, which is its life, be hurt.
/// Each group below has a source file of its own.
class enemy_BOSS_Hydra final : public Component, public Grabber {
public:
    // Set-up: hydra.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    /// Before its first frame. `newpos` is where the head rests; a higher slot is drawn further back.
    void setupHydra(Vec2 newpos, Ref<bossManagerScript> newhydraman, int newdirection, HydraType newtype,
                    int newhydraNum, int newNbP, int newdiff);
    HydraState getState() const { return mystate; }
    Ref<Object> getOrb() const { return myorb->object(); }

    HydraType mytype = HydraType::Fire;
    int mydirection = 1;
    Ref<Object> myhead;

    // Damage and death: hydra_damage.cpp

    void hydrahurt(float damage, HydraOrb orb);

    float smallHP = 0;  ///< of the head orb
    int midHP = 0;      ///< breaks of the head orb left before the knock-down
    float mainHP = 0;   ///< of the gut orb

    // Decisions: hydra_behavior.cpp

    enum class Action { Choose, Scream, FirstAttack, SecondAttack, Turn };
    /// Anything but `Choose` makes it do only that, and often.
    Action testAttack = Action::Choose;

    // The bite: hydra_bite.cpp

    void catchPlayer(int limb, Ref<Object> newplayer) override;
    int nbOfGrabbedPlayers() const;

    // The frost shield: hydra_frost_shield.cpp

    Ref<Object> myfrostShield;

private:
    /// How often a routine looks whether the head has finished a move.
    static constexpr float pollSeconds = 0.1f;
    /// The jaw opens twice as far as the head tips back, so the mouth points this far below the snout.
    static constexpr float gapeTilt = 30;
    static constexpr float gapeJaw = -60;
    static constexpr int ogangle = 2;

    // hydra.cpp
    const HydraLook& look() const { return looks[code(mytype)]; }
    float facing() const { return static_cast<float>(mydirection); }
    bool isHurt() const { return mystate >= HydraState::OrbBroken; }
    void dress();
    void flip();
    void setHeadCollidersEnabled(bool isit);
    void shakeScreen(float strength);

    Ref<GMscript> theGMscript;
    Ref<bossManagerScript> hydraMan;
    Ref<Body> headrb;
    Ref<SoundSource> asource;
    HydraState mystate = HydraState::Entering;
    int difficulty = 0;
    Vec2 initPosition{0, 0};  ///< where the head rests

    Array<HydraLook, hydraTypeCount> looks{};
    List<Ref<Sprite>> bodySegments;  ///< from the base up; each one's first child is the joint of the one below
    Ref<Sprite> trunk;               ///< trails from the lowest moving segment, so that a long lunge leaves no gap
    Ref<Object> specialPoint4;       ///< where the neck meets the head
    Ref<Sprite> midneck2;
    Ref<Sprite> extraChestPart;
    Ref<Sprite> mysprite;
    Ref<Sprite> crest;
    Ref<Sprite> myjaw;
    Ref<Sprite> myorb;
    Ref<Sprite> mytongue;
    Ref<Sprite> myGutOrb;
    Ref<Sprite> myIris;
    Ref<Sprite> myEyeball;
    Ref<Object> breathSpot;

    // hydra_body.cpp
    Routine botBodyCo();
    Routine bodySegmentCo(int segIndex);
    void bendMiddleSegment(Ref<Sprite> segment);
    Routine rotateBody(int newangle);
    Routine animateEye();
    Ref<Object> chooseStareTarget();
    void placePupil(Vec2 lookAt, float blend);

    int myangle = ogangle;
    Vec2 orbInitLocalPosition{0, 0};
    bool softNeckAngleReset = false;  ///< after a bite the neck eases back into its curve

    // hydra_moves.cpp
    void mouthAnimation(bool opening, float headangle = 0, float jawangle = 0);
    void closeMouth() { mouthAnimation(false); }
    Routine headAnim(float coHeadAngle);
    Routine jawAnim(float coJawAngle);
    Routine resetHeadAndJaw();
    /// One step of following a moving aim.
    void turnHeadTowards(float localAngle);
    void startMove(Vec2 goal);
    Routine moveHead();
    Routine moveHeadNoSmooth();
    bool arriveIfClose();
    void bounceSprite(Bounce bounceType, float bounceStrength = 0);
    /// Waits while either flag is set.
    Routine waitWhile(const bool* busy, const bool* alsoBusy = nullptr) const;

    Vec2 coHeadMovePos{0, 0};
    bool movingHead = false;
    bool rotatingHead = false;
    bool rotatingJaw = false;

    // hydra_behavior.cpp
    enum class Criteria { NearestInFront, LowestInFront, AnyBehind };
    List<Ref<Object>> listOfPlayers() const;
    Routine getListOfPlayers();
    Ref<Object> searchForPlayersInFront(Criteria criteria) const;
    Routine enemyBehavior();
    Routine enter();
    void decide();
    void bob();
    Action chooseAction();
    void carryOut(Action action);
    Routine turnAround();
    Routine turnAroundDelay();
    Routine screamCo();
    /// It does not choose to scream while this runs.
    Routine screamDelay();

    bool knowsPlayers = false;
    bool searchingForPlayers = false;  ///< the eye sees nobody in front
    bool gonnaTurnAround = false;
    int countdownValue = 0;  ///< ready ticks since the last action
    int idlingAngle = 0;
    Vec2 targetPosition{0, 0};  ///< the centre of the idle bob
    Ref<Object> currentTarget;
    Sound sfxRoar1;

    // hydra_bite.cpp
    bool biteIfInReach();
    Routine biteAttack();
    Routine aimBite();
    Routine lunge();
    /// While this runs it bites only what flies over it.
    Routine biteDelay();
    Routine holdPlayer(Ref<Object> held);
    void releasePlayer(Ref<Object> held);
    void onGripLoosened();
    void hurtGrabbedPlayers();
    void bringCloserToMouth();
    void snapJaws();
    Routine chompPlayers();

    Array<Ref<Object>, 20> grabbedPlayers{};
    Ref<Collider> jawGrabCollider;
    Ref<Object> biteHoldPoint;
    Sound sfxGrowl1;
    Sound sfxGrowl2;
    Sound sfxChomp;

    // hydra_breath.cpp
    /// Points `targetAngle` at the current target, and says whether that is within `widest` degrees above the facing
    /// and 90 below it.
    bool aim(float widest = 90);
    /// The target angle as the head's own space has it, whichever way it faces.
    float actualAngle() const { return mydirection > 0 ? targetAngle : 180 - targetAngle; }
    Routine takeAim(Criteria first);
    Ref<Object> spit(Template projectile, float direction, float impulse, float turnedBy = 0);
    void sweepHead(float degrees) { myhead->setAngle(myhead->angle() + degrees); }
    Routine endBreath();
    /// One step of a sweeping breath: it spits what that step spits, and says how many degrees the aim turns.
    using SweepStep = std::function<float(int step)>;
    /// Aims, then each tick for `steps` ticks takes one step and turns the aim and the head with it, and ends the
    /// breath. With nobody in front to aim at, it only ends.
    Routine sweepingBreath(HydraState state, Criteria first, int steps, SweepStep sweepStep);
    void roarWave(int angleOffset);
    Routine fireballs();
    Routine flameBreath();
    Routine iceBreath();
    Routine tornadoBreath();
    Routine purpleLavaBreath();

    float targetAngle = 0;  ///< from the mouth, in the world
    bool hasAimed = false;
    Template soundWaveProj;
    Template fireproj;
    Template flameBreathProj;
    Template iceproj;
    Template purpleTornado;
    Template purpleLavaProj;
    Sound sfxWind;
    Sound sfxFireball;
    Sound sfxFirebreath;
    Sound sfxIcebreath;
    Sound sfxTornadoBreath;

    // hydra_frost_shield.cpp
    Ref<enemy_BOSS_Hydra> determineFrostShieldTarget();
    /// True of a living head that has a shield already.
    bool getIsPossibleFrostShieldTarget() const { return myfrostShield && mystate != HydraState::Dying; }
    void setFrostShielded(Ref<Object> newfrostshield);
    Routine frostBubbleShield();

    Ref<enemy_BOSS_Hydra> shieldTarget;
    Template frostbubbleShield;
    Template frostmistcloud;

    // hydra_damage.cpp
    void hurtGutOrb(float damage);
    void hurtHeadOrb(float damage);
    void faceAttacker();
    void spawnShards(Vec2 from, Color color) const;
    Routine hydrahurtco();
    Routine knockBack();
    Routine knockDown();
    Routine trueDamagePhase();
    Routine stretchTongue(float length);
    void interruptEverything();
    Routine deathCo();
    Routine bodyPartExplosion(Ref<Object> part);
    /// The gut orb's hit sounds do not repeat while this runs.
    Routine hitSoundDelayCo();

    float maxsmallHP = 0;
    int maxmidHP = 0;
    Template deathBOOMfx;
    Template brokenOrbPiece;
    Sound sfxhurtCrack;
    Sound sfxhurtBreak;
    Sound sfxhurtRoar;
    Sound sfxhurtHit;
    Sound sfxlastExplosion;

    // hydra_flashes.cpp
    void flashWhite();
    Routine headHurtColor();
    Routine headOrbHurtColor();
    Routine constantOrbColorFlash();
    Routine constantGutOrbColorFlash();
    Routine pulse(Ref<Sprite> orb, Color first, Color second) const;

    Color headOrbColor;
    Color headOrbColor2;
};

}  // namespace game
