/*
 * Animates lettering with routines: one spawns letters in turn and keeps each circling, another
 * slides a text in and perhaps out, while a third component pins its object to the camera's view
 * in each frame. The letters are children of the component's object, so clearing them destroys all
 * its children. The slide measures from a resting place noted once at creation. Letters and slides
 * start by themselves on the first frame unless awaitActivation is set; then a call has to start
 * them.
 */
#include "game/versus_ui/text_effects.h"

#include "game/match/director.h"
#include "game/match/sound_player.h"

namespace game {

REGISTER_COMPONENT(UIrotatingLettersScript);
REGISTER_COMPONENT(TextSlideInScript);
REGISTER_COMPONENT(textboxScript);

Color outlineFor(Color lettering) {
    constexpr float darkest = 1.3f;
    // Sums the three channels: {0.4, 0.4, 0.4} gives 1.2 and gets the pale outline, {1, 0.5, 0}
    // gives 1.5 and keeps the one that a new Text has.
    return lettering.r + lettering.g + lettering.b < darkest ? Color{0.92f, 0.9f, 1} : Text().outlineColor;
}

void UIrotatingLettersScript::describe(Fields& fields) {
    fields.optional("thestring", thestring);
    fields.required("preletter", preletter);
    OPTIONAL_FIELDS(fields, preimage, letterdistance, myradius, delaybetween, awaitActivation);
}

void UIrotatingLettersScript::onFirstFrame() {
    if (!awaitActivation) start(&UIrotatingLettersScript::setupletters);
}

void UIrotatingLettersScript::setvalues(std::string text, float distance, float radius, float delay) {
    thestring = std::move(text);
    letterdistance = distance;
    myradius = radius;
    delaybetween = delay;
}

void UIrotatingLettersScript::addSymbol(Image symbol, int place) {
    mysymbol = symbol;
    symbolpos = place;
}

void UIrotatingLettersScript::activate() {
    deletePreviousLetters();
    // Keeps onFirstFrame() from starting a second run when this is called before the first frame.
    awaitActivation = true;
    start(&UIrotatingLettersScript::setupletters);
}

void UIrotatingLettersScript::activate(std::string text, List<int> colors) {
    thestring = std::move(text);
    lettercolors = std::move(colors);
    activate();
}

void UIrotatingLettersScript::deletePreviousLetters() {
    // Stopped first, or it would go on adding letters. The rotating routines end by themselves
    // once their letter is gone.
    stop(&UIrotatingLettersScript::setupletters);
    for (const Ref<Object>& letter : object()->children()) letter->destroy();
}

Routine UIrotatingLettersScript::setupletters() {
    const std::string text = thestring;
    const int length = static_cast<int>(text.size());
    // The place counts positions and next counts letters; they part once the symbol has taken a
    // place. With "GO" and symbolpos 1 the row is G, symbol, O; with symbolpos 5 the symbol comes
    // last, because next has then reached length.
    for (int place = 0, next = 0; place < length + (mysymbol ? 1 : 0); ++place) {
        const Vec2 at =
            position() + Vec2{letterdistance * (static_cast<float>(place) - static_cast<float>(length - 1) / 2), 0};
        const bool isSymbol = mysymbol && (place == symbolpos || next == length);
        const Ref<Object> made = spawn(isSymbol ? preimage : preletter, at, 0, object());
        if (isSymbol) {
            made->get<Picture>()->image = mysymbol;
        } else {
            const Ref<Text> letter = made->get<Text>();
            letter->text = text.substr(next, 1);
            if (next < lettercolors.count() && lettercolors[next] != noSlot) {
                letter->color = GMscript::getSkinColor(lettercolors[next]);
                letter->outlineColor = outlineFor(letter->color);
            }
            ++next;
        }
        start(&UIrotatingLettersScript::rotateletter, made);
        co_await wait(delaybetween);
    }
}

Routine UIrotatingLettersScript::rotateletter(Ref<Object> letter) {
    constexpr float degreesPerStep = 12;
    const Vec2 center = letter->position();
    for (float turn = 0; letter; turn = wrapAngle(turn + degreesPerStep)) {
        letter->setPosition(center + directionAt(turn) * myradius);
        co_await wait(tick);
    }
}

void TextSlideInScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, initialwait, moveaway, moveawaywait, moveawayreverse, initialposoffset, awaitActivation);
}

void TextSlideInScript::onCreate() {
    ogpos = localPosition();
    setLocalPosition(ogpos + Vec2{initialposoffset, 0});
}

void TextSlideInScript::onFirstFrame() {
    if (!awaitActivation) restart(&TextSlideInScript::slidein);
}

void TextSlideInScript::restartText() {
    // Before onCreate() has run, ogpos is still its default and not the resting place, so the jump
    // is left to onCreate().
    if (isCreated()) setLocalPosition(ogpos + Vec2{initialposoffset, 0});
    restart(&TextSlideInScript::slidein);
}

Routine TextSlideInScript::slidein() {
    co_await wait(initialwait);
    mainSoundPlayerScript::playSound(0);
    co_await glideTo(ogpos, slideInFirstWeight, slideInSteps);
    // The last step's weight is 0.2 + 32 * 0.025 = 1, so the glide ends at ogpos but for rounding,
    // which this removes.
    gotoOgPos();
    if (!moveaway) co_return;

    co_await wait(moveawaywait);
    mainSoundPlayerScript::playSound(1);
    const Vec2 away = localPosition() + Vec2{moveawayreverse ? initialposoffset : -initialposoffset, 0};
    co_await glideTo(away, 0, slideAwaySteps);
    object()->setActive(false);
}

Routine TextSlideInScript::glideTo(Vec2 target, float firstWeight, int steps) {
    for (int step = 0; step < steps; ++step) {
        setLocalPosition(lerp(localPosition(), target, firstWeight + glideWeightStep * static_cast<float>(step)));
        co_await wait(tick);
    }
}

void textboxScript::onFrame() {
    constexpr Vec2 pin{0.25f, 1};
    const Bounds view = Camera::main()->view();
    // For a view from (-8, -4.5) of size (16, 9) this gives (-4, 4.5).
    setPosition(view.min + pin * view.size());
}

}  // namespace game
