/*
 * Colours drawables and drives a window's rings. The sprite component tints its target on
 * creation, then may run one flicker routine, started on the first frame, by setType or by
 * resetEffects. The window component only sets up its rings and resets them, leaving the growth to
 * them. The orb steps through a table of hue legs, one step per frame.
 */
#include "game/effects/rainbow.h"

#include "game/effects/effect.h"
#include "game/effects/hue_wheel.h"

namespace game {

REGISTER_COMPONENT(rainbowSpriteScript);
REGISTER_COMPONENT(rainbowFadeFXscript);
REGISTER_COMPONENT(coinOrbScript);

namespace {
constexpr Array<Color, 7> possibleColors{Color{1, 0, 0}, Color{1, 0.5f, 0}, Color{1, 1, 0}, Color{0, 1, 0},
                                         Color{0, 1, 1}, Color{0, 0, 1},    Color{1, 0, 1}};

// Keeps the alpha, so a tint does not undo a fade.
void tintAtRandom(Drawable& drawable) { drawable.color = randomOf(possibleColors).withAlpha(drawable.color.a); }
}  // namespace

void rainbowSpriteScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, useImage, useText, constantSwitching, realTime, awaitActivation, switchPoopToRainbow,
                    rainbowSprite);
}

// useImage takes precedence over useText, and a sprite is sought when neither is set.
Ref<Drawable> rainbowSpriteScript::target() const {
    if (useImage) return getInChildren<Picture>();
    if (useText) return getInChildren<Text>();
    return getInChildren<Sprite>();
}

void rainbowSpriteScript::onCreate() {
    const Ref<Drawable> drawable = target();
    if (!switchPoopToRainbow) {
        // The replacement image needs a target that draws images; a text is then left untouched,
        // without a tint either.
        if (drawable) tintAtRandom(*drawable);
    } else if (const Ref<ImageDrawable> picture = drawable.as<ImageDrawable>()) {
        picture->image = rainbowSprite;
        picture->color = Color::white;
    }
}

void rainbowSpriteScript::onFirstFrame() {
    if (!awaitActivation) resetEffects();
}

void rainbowSpriteScript::setType(int newtype) {
    // Only ever turns the flicker on; any other type leaves the flag as it was.
    if (newtype == flickering) constantSwitching = true;
    if (!awaitActivation) resetEffects();
}

void rainbowSpriteScript::resetEffects() {
    // Stops the running routine first, so that two never tint the same target at once.
    stop(&rainbowSpriteScript::constantSwitch);
    if (constantSwitching) start(&rainbowSpriteScript::constantSwitch);
}

Routine rainbowSpriteScript::constantSwitch() {
    constexpr float seconds = 0.05f;
    // The target is looked up once per start, and the loop ends when there is none.
    for (const Ref<Drawable> drawable = target(); drawable;) {
        tintAtRandom(*drawable);
        const Wait pause = realTime ? waitReal(seconds) : wait(seconds);
        co_await pause;
    }
}

void rainbowFadeFXscript::describe(Fields& fields) {
    fields.required("fxScripts", fxScripts);
    fields.optional("ogScale", ogScale);
    REQUIRED_FIELDS(fields, asource, sfx_windowOpen, sfx_windowClose);
}

// Takes the first ring's rate for all of them, so the list must not be empty. Only its size is
// kept, because activateFX chooses the sign.
void rainbowFadeFXscript::onCreate() { ogSizeScale = std::abs(fxScripts[0]->sizescale); }

void rainbowFadeFXscript::activateFX(Motion fxType) {
    if (fxType != Motion::Open && fxType != Motion::Close) return;
    const bool opens = fxType == Motion::Open;
    asource->playOnce(opens ? sfx_windowOpen : sfx_windowClose);
    for (const Ref<effectsScript>& ring : fxScripts) {
        // With an ogScale of 1 and a rate of 0.2, opening starts at 0 with +0.2 and a limit of 1,
        // and closing starts at 1 with -0.2 and a limit of 0.
        ring->setScale(opens ? Vec2{0, 0} : ogScale);
        ring->sizescale = opens ? ogSizeScale : -ogSizeScale;
        ring->growSmallerInstead = !opens;
        ring->maxsize = opens ? ogScale.x : 0;
        ring->resetOGscale();
        ring->ResetEffect();
    }
}

void coinOrbScript::onFrame() {
    // The order must fit the starting red: green rises to yellow, red falls to green, and so on
    // until blue falls back to red.
    static constexpr Array<HueLeg, 6> legs{HueLeg{&Color::g, 1},  HueLeg{&Color::r, -1}, HueLeg{&Color::b, 1},
                                           HueLeg{&Color::g, -1}, HueLeg{&Color::r, 1},  HueLeg{&Color::b, -1}};
    legs[colorstate].advance(hue, 0.1f);
    if (legs[colorstate].isDone(hue, 0)) colorstate = (colorstate + 1) % legs.count();
    get<Sprite>()->color = hue;
}

}  // namespace game
