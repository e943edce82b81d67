/*
 * Decides which effects of an `effectsScript` run and when. `onCreate` records the starting scale
 * and angle and settles the spray angles and delay, then `onFirstFrame`, `onEnable` or
 * `ResetEffect` leads through `startEffect` to `begin`, which maps each `Effect` to its method.
 * Stopping works on all routines of the component at once, so a restart stops first and starts
 * second. The free functions at the top keep spawned objects in the drawing band of whatever made
 * them.
 */
#include "game/effects/effect.h"

namespace game {

REGISTER_COMPONENT(effectsScript);

namespace {
/// Spray angles are written from straight up, and kept from the x axis.
constexpr int upAngle = 90;
}  // namespace

REGISTER_COMPONENT(DisplayBand);

// The offset is added to the current order, so an order of 3 with an offset of 100 becomes 103,
// and a second call would add it again. Inactive sprites are included, so that they are already in
// place when they are switched on.
void liftIntoBand(Ref<Object> piece, int orderOffset) {
    for (const Ref<Sprite>& sprite : piece->getAllInChildren<Sprite>(Search::IncludeInactive)) {
        sprite->order += orderOffset;
        sprite->masking = Masking::Inside;
    }
    // The mark lets `drawInBoxOf` find the band later, when this piece gives something off itself.
    // A mark that is already there keeps its offset.
    if (!piece->get<DisplayBand>()) piece->add<DisplayBand>()->orderOffset = orderOffset;
}

void drawInBoxOf(Ref<Object> maker, Ref<Object> piece) {
    if (const Ref<DisplayBand> band = maker->getInParents<DisplayBand>()) liftIntoBand(piece, band->orderOffset);
}

void spawnSpark(Ref<Object> maker, Template source, Vec2 position, float seconds) {
    const Ref<Object> spark = spawn(source, position);
    drawInBoxOf(maker, spark);
    spark->destroyAfter(seconds);
}

void effectsScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, effectType, bonusEffectType, useBonusEffectType, awaitActivation, restartOnEnable, realTime,
                    dontdestroy, sizescale, minvalue, maxvalue);
    describeSize(fields);
    describeMotion(fields);
    describeSpawning(fields);
    describeColor(fields);
}

void effectsScript::onCreate() {
    ogScale = scale();
    initRot = localAngle();
    // Content gives the angles from straight up, and this turns them into angles from the x axis
    // in place. The sum is stored back in the same fields, so passing those fields in again would
    // turn the range by another 90 degrees.
    setMinMaxAngle(particlesMinAngle, particlesMaxAngle);
    if (!useParentInitialDelay) return;
    for (const Ref<effectsScript>& above : object()->getAllInParents<effectsScript>())
        if (above != this) initialDelay += above->initialDelay;
}

void effectsScript::onFirstFrame() {
    firstOneDone = true;
    if (!awaitActivation) startEffect();
}

void effectsScript::onEnable() {
    // The object can be enabled before its first frame. `onFirstFrame` starts the effect then, and
    // without the test on `firstOneDone` it would be started twice.
    if (!restartOnEnable || !firstOneDone) return;
    StopEffects();
    if (!awaitActivation) startEffect();
}

void effectsScript::ResetEffect() {
    StopEffects();
    startEffect();
}

void effectsScript::SpriteFade(float fadespeed, bool ctoo) {
    // Must come before the start of the fade, since it ends every routine of this component and
    // would end the fade as well. It also keeps a running effect from working against the fade.
    StopEffects();
    start(&effectsScript::fadesprite, fadespeed, ctoo);
}

// A range of -30 to 30 is stored as 60 to 120.
void effectsScript::setMinMaxAngle(int newminangle, int newmaxangle) {
    particlesMinAngle = newminangle + upAngle;
    particlesMaxAngle = newmaxangle + upAngle;
}

// Two effects begin in the order of their numbers, whichever field holds which: `Particles` with a
// bonus of `Grow` begins `Grow` first. The same effect in both fields begins once.
void effectsScript::startEffect() {
    if (!useBonusEffectType || bonusEffectType == effectType) return begin(effectType);
    begin(std::min(effectType, bonusEffectType));
    begin(std::max(effectType, bonusEffectType));
}

// Cases that go through `start` run as routines, which `StopEffects` can end. The others are
// called directly, and what they have changed by the time they return stays.
void effectsScript::begin(Effect effect) {
    switch (effect) {
        case Effect::Grow: start(&effectsScript::growanddestroy); break;
        case Effect::Particles: start(&effectsScript::blowparticles); break;
        case Effect::SquashOther: start(&effectsScript::bossanim); break;
        case Effect::Move: start(&effectsScript::movementfx); break;
        case Effect::Wobble: start(&effectsScript::bubblefx); break;
        case Effect::PastelCycle: start(&effectsScript::rainbowColorsFX); break;
        case Effect::Fade: start(&effectsScript::transparencyChange, get<Sprite>()); break;
        case Effect::RandomSize: setRandomSize(); break;
        case Effect::Swing: start(&effectsScript::rotShakeCo); break;
        case Effect::FaceVelocity: start(&effectsScript::rotTowardsDest); break;
        case Effect::MirrorWhenLeftward: mirrorWhenLeftward(); break;
        case Effect::Shine:
            // Each sprite gets a routine of its own, so the sprites shine side by side and not one
            // after another.
            for (const Ref<Sprite>& sprite : getAllInChildren<Sprite>()) start(&effectsScript::shineSprite, sprite);
            break;
        case Effect::CyclePictures: start(&effectsScript::imageSwap); break;
        case Effect::RisingPop: start(&effectsScript::realTimeGrow); break;
        case Effect::RandomAnimation: start(&effectsScript::animationPlayRandom); break;
        case Effect::Flash: setColorToShader(); break;
        case Effect::KeepCopies: start(&effectsScript::spawnChildren); break;
        case Effect::Sparkles: start(&effectsScript::spawnObjectWithinBounds); break;
        case Effect::StayAfloat: start(&effectsScript::keepAfloat); break;
        case Effect::RandomImpulse: addRandomImpulse(); break;
        case Effect::FallWhenOrphaned: start(&effectsScript::checkParentDeathForGravity); break;
        case Effect::Grid: spawnWithinBounds(); break;
        case Effect::RandomTint: setRandomColor(); break;
        case Effect::TintByPosition: start(&effectsScript::watchColor); break;
        case Effect::OwnOrderBlock: setSequentialSO(); break;
        case Effect::Turn: start(&effectsScript::getToRotation); break;
        case Effect::RandomImage: setRandomSprite(); break;
        case Effect::UnfreezeWhenGrown: start(&effectsScript::removeConstraintsAtMaxScale); break;
        case Effect::HatchInView: start(&effectsScript::spawnChildWhenInCameraView); break;
        case Effect::FaceTravel: start(&effectsScript::rotateTowardsCurrentPos); break;
        case Effect::CopyOntoChildren: spawnOnChildren(); break;
        case Effect::RainbowText: start(&effectsScript::textRainbowHue); break;
        case Effect::Topple: addTorqueToRB(); break;
        // Shares its routine with `Fade`; the two differ in the drawable that they hand over.
        case Effect::FadePicture: start(&effectsScript::transparencyChange, get<Picture>()); break;
        case Effect::StandUp: start(&effectsScript::rotReset); break;
        case Effect::InheritOrder: inheritParentSO(); break;
    }
}

}  // namespace game
