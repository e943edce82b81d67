#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What an `effectsScript` does. Content writes these as numbers.
enum class Effect {
    Grow = 0,
    Particles = 1,
    SquashOther = 2,
    Move = 3,
    Wobble = 4,
    PastelCycle = 5,
    Fade = 6,
    RandomSize = 7,
    Swing = 8,
    FaceVelocity = 9,
    MirrorWhenLeftward = 10,
    Shine = 11,
    CyclePictures = 12,
    RisingPop = 13,
    RandomAnimation = 14,
    Flash = 15,
    KeepCopies = 16,
    Sparkles = 17,
    StayAfloat = 18,
    RandomImpulse = 19,
    FallWhenOrphaned = 20,
    Grid = 21,
    RandomTint = 22,
    TintByPosition = 23,
    OwnOrderBlock = 24,
    Turn = 25,
    RandomImage = 26,
    UnfreezeWhenGrown = 27,
    HatchInView = 28,
    FaceTravel = 29,
    CopyOntoChildren = 30,
    RainbowText = 31,
    Topple = 32,
    FadePicture = 33,
    StandUp = 34,
    InheritOrder = 35,
};

/// The general effect: one or two `Effect`s, tuned by fields. An effect whose object lacks a part that it needs
/// is skipped. Each family has a source file of its own.
class effectsScript final : public Component {
public:
    enum class AxisOrder { Together, WidthFirst, HeightFirst };
    enum class Pattern { Ring, RandomAngle, Fan, SpriteEdge, BetweenObjects };

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;

    /// Nothing that the effects changed is undone.
    void StopEffects() { stopAllRoutines(); }
    /// Starts afresh; the only way to start with `awaitActivation`.
    void ResetEffect();
    /// Ends the effects, lowers the alpha by `fadespeed` a tick, with `ctoo` of the children too, and removes the
    /// object.
    void SpriteFade(float fadespeed, bool ctoo);
    /// Halts `Effect::Move` only.
    void pauseEffects(bool isit) { pausedEffects = isit; }
    /// The spray's range in degrees; 0 is straight up.
    void setMinMaxAngle(int newminangle, int newmaxangle);
    void T4setHead(Ref<Object> newt) { T4headTransform = newt; }
    void resetOGscale() { ogScale = scale(); }
    void resetInitRot() { initRot = angle(); }

    // What other components write. Only the colour reaches an effect that is already running.
    double maxsize = 0;
    /// The step of most effects: growth, alpha, shine or degrees a tick; seconds a picture or pop step; or the
    /// middle x of `TintByPosition`.
    float sizescale = 0;
    bool growSmallerInstead = false;
    bool reverseTempo = false;            ///< swings towards the lower limit first
    Color particlesColor = Color::clear;  ///< also the colour of a shine or a flash

private:
    // Selection: effect.cpp

    void startEffect();
    void begin(Effect effect);
    Wait pause(float seconds) const { return realTime ? waitReal(seconds) : wait(seconds); }
    bool hasMinimumDelay() const { return minvalue != 0; }
    float randomValue() const { return randomFloat(minvalue, maxvalue); }

    Effect effectType = Effect::Grow;
    Effect bonusEffectType = Effect::Grow;
    bool useBonusEffectType = false;
    bool awaitActivation = false;
    bool restartOnEnable = false;
    bool realTime = false;  ///< growth, particles, wobble and rainbow text go on during a pause
    bool dontdestroy = false;
    float minvalue = 0;
    float maxvalue = 0;
    bool firstOneDone = false;

    // Size: effect_size.cpp

    struct Growth {
        Vec2 target;
        Vec2 step;
    };

    void describeSize(Fields& fields);
    Growth planGrowth() const;
    bool isShortOf(float size, float target) const { return growSmallerInstead ? size > target : size < target; }
    Routine growanddestroy();
    Routine growAxis(int axis, Growth growth);
    Routine bubblefx();
    Routine bossanim();
    Routine realTimeGrow();
    Routine removeConstraintsAtMaxScale();
    void setRandomSize();

    float growthDelay = 0;
    Vec2 maxsizeDiff{0, 0};  ///< targets for each axis; or the columns and rows of a grid
    bool relativeMaxSize = false;
    std::optional<Vec2> sizescaleDiff;
    int stepsneeded = 0;
    std::optional<Vec2> stepsneededDiff;
    AxisOrder XorYfirst = AxisOrder::Together;
    bool diffValuesforXY = false;
    Vec2 randomSizeXRange{1, 1};
    Vec2 randomSizeYRange{1, 1};
    Ref<Object> subBlackFade;
    float bubbleFXsizeDiff = 0;  ///< a fraction of the scale; 0 means 0.1
    float bubbleFXspeed = 0;
    bool bubbleOnceOnly = false;
    Vec2 ogScale{1, 1};
    bool reachedTargetScale = false;

    // Motion: effect_motion.cpp

    void describeMotion(Fields& fields);
    Routine movementfx();
    Routine rotShakeCo();
    Routine sweep(float* current, float limit, float step);
    Routine rotTowardsDest();
    Routine rotateTowardsCurrentPos();
    Routine getToRotation();
    Routine rotReset();
    Routine keepAfloat();
    Routine checkParentDeathForGravity();
    void mirrorWhenLeftward();
    void addRandomImpulse();
    void addTorqueToRB();

    float movementX = 0;
    float movementY = 0;
    float movementDelay = 0;
    bool moveOvalPattern = false;
    bool flipWithDirection = false;
    float initialDelay = 0;
    bool useParentInitialDelay = false;
    bool usePosBasedInitialDelay = false;
    int rotsteps = 0;    ///< swings, each half as wide as the one before
    int baseFrames = 1;  ///< ticks from one limit to the other in the first swing
    float minRotAngle = 0;
    float maxRotAngle = 0;  ///< also the torque of a topple
    Ref<Body> rbToUse;
    float forceToAdd = 0;
    Vec2 forceMin{0, 0};
    Vec2 forceMax{0, 0};
    int targetAngle = 0;  ///< also the offset of an inherited drawing order
    bool pausedEffects = false;
    float initRot = 0;

    // Particles and other copies: effect_spawning.cpp

    void describeSpawning(Fields& fields);
    Ref<Object> spawnCopy(Vec2 where, bool mayBeChild = true);
    Routine blowparticles();
    Ref<Object> spawnParticle(int index, int ringCount);
    Ref<Object> spawnInRing(int index, int ringCount);
    Ref<Object> spawnAtAngle(int degrees, bool turn);
    Ref<Object> spawnOnSpriteEdge();
    Ref<Object> spawnBetweenObjects();
    Vec2 randomLineHeading() const;
    void changeParticleColor(Ref<Object> newparticle) const;
    Routine spawnChildren();
    Routine spawnObjectWithinBounds();
    Routine spawnChildWhenInCameraView();
    void spawnWithinBounds();
    void spawnOnChildren();

    Template preparticle;
    Pattern particleFXtype = Pattern::Ring;
    int nbparticles = 0;
    int particlesRandomFactor = 0;  ///< the patterns that are random spawn nothing while this is 0
    float particleSpeed = 0;
    float particleLife = 0;  ///< 0 keeps them
    float particlePosSpawnOffset = 0;
    float particlesInitDelay = 0;
    float delayBetweenParticles = 0;  ///< also the seconds of a growth step
    bool loopparticles = false;       ///< also repeats a swing
    float looptimeparticles = 0;
    int maxLoops = 0;  ///< repeats left; 0 is endless
    bool particlestakeParentColor = false;
    Ref<Sprite> myparent;
    bool particlesMakeChildOfSelf = false;
    int particlesMinAngle = 0;
    int particlesMaxAngle = 0;
    bool addSelfAngle = false;
    bool dontChangeParticleRotation = false;
    bool T3YAxisInstead = false;
    float otherAxisRandomFactor = 0;
    Vec2 initialParticleForce{0, 0};
    Ref<Object> T4baseTransform;
    Ref<Object> T4headTransform;
    bool PARTICLESdestroySelfAfter = false;
    Sound soundToPlay;
    List<Template> spawnedChildrenList;  ///< what may hatch
    List<int> childrenAnglesList;        ///< one kept copy for each
    float spawnDelay = 0;                ///< 0 means 1
    Ref<SoundSource> asource;
    List<Ref<Object>> keptCopies;

    // Colour, images and drawing order: effect_color.cpp

    void describeColor(Fields& fields);
    Routine rainbowColorsFX();
    Routine transparencyChange(Ref<Drawable> target);
    Routine shineSprite(Ref<Sprite> sprite);
    Routine watchColor();
    Routine textRainbowHue();
    Routine imageSwap();
    Routine animationPlayRandom();
    Routine fadesprite(float fadespeed, bool childrentoo);
    void setColorToShader();
    void setRandomColor();
    void setRandomSprite();
    void setSequentialSO();
    void inheritParentSO();

    float delayBeforeTransparency = 0;
    float firstTransparencyTarget = 0;
    float secondTransparencyTarget = 0;
    bool dontLoopTransparency = false;
    bool destroyParent = false;
    Ref<Object> parentObj;
    List<Image> spritesList;
    float T15colorValue = 0;
    Array<Color, 2> colorsList{};  ///< at the left end and at the right
};

/// On what a character-select figure is made of or makes: it is drawn only inside the figure's box, in the box's own
/// range of drawing orders. Whatever it gives off in turn goes there too (`drawInBoxOf`).
class DisplayBand final : public Component {
public:
    int orderOffset = 0;  ///< added to the orders of the sprites
};

/// Puts `piece` into a box's band, `orderOffset` above its usual orders.
void liftIntoBand(Ref<Object> piece, int orderOffset);
/// Puts `piece` into the band of `maker`, if that is in one; otherwise changes nothing.
void drawInBoxOf(Ref<Object> maker, Ref<Object> piece);
/// A spark that `maker` gives off at `position` and that goes after `seconds`, in `maker`'s band if it has one.
void spawnSpark(Ref<Object> maker, Template source, Vec2 position, float seconds);

}  // namespace game
