/*
 * Moves the three decorations of the results: crowns, rockets and stars. A crown's owner calls
 * settarget, and the crown then slides, adds its point to the text and destroys itself. A rocket
 * takes its target, creature and colour from settarget, rises from its first frame on, then opens
 * into sparks placed by a dot map. A star picks a random speed once and is moved by onFrame until
 * it expires.
 */
#include "game/versus_ui/results/decorations.h"

#include "game/match/heads_up.h"
#include "game/match/sound_player.h"

namespace game {

REGISTER_COMPONENT(crownScript);
REGISTER_COMPONENT(fireworkScript);
REGISTER_COMPONENT(scr_winstarScript);

// The text must already start with a number, as std::stoi throws on an empty one.
void addToNumber(Text& text, int amount) { text.text = std::to_string(std::stoi(text.text) + amount); }

void crownScript::settarget(Ref<Object> newtarget, Ref<Text> playertxt) {
    get<SoundSource>()->play();
    start(&crownScript::sliding, newtarget->position(), playertxt);
}

void crownScript::setrot(bool therot) {
    canrotate = therot;
    if (canrotate) restart(&crownScript::rotcrown);
}

Routine crownScript::sliding(Vec2 targetpos, Ref<Text> targettxt) {
    for (float share = 0.2f; share < 0.9f; share += 0.025f) {
        setPosition(lerp(position(), targetpos, share));
        co_await wait(tick);
    }
    addToNumber(*targettxt, 1);
    targettxt->get<sizinUIScript>()->startsizin();
    // Hidden instead of destroyed at once, so the landing sound has half a second to play.
    get<Picture>()->setEnabled(false);
    get<SoundSource>()->play();
    destroyObjectAfter(0.5f);
}

Routine crownScript::rotcrown() {
    constexpr int widest = 36;
    while (canrotate) {
        // The angle runs from 36 - 72 = -36 up to 36 at swing 0 and back to -34, so the next round
        // picks up at -36 without a jump.
        for (int swing = -2 * widest; swing < 2 * widest; swing += 2) {
            setAngle(static_cast<float>(widest - std::abs(swing)));
            co_await wait(tick);
        }
    }
}

void fireworkScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, predotMaps, fireworkSpark, sfx_fireworkBoom); }

void fireworkScript::settarget(Vec2 newtarget, Creature newtype, Color newcolor) {
    targetDest = newtarget;
    fireworktype = newtype;
    sparksColor = newcolor.withAlpha(0.5f);
}

Routine fireworkScript::fireworks() {
    constexpr int riseSteps = 20;
    const Vec2 launch = position();
    // It starts at 2/20 of the way and ends at 19/20, where the burst opens.
    for (int step = 2; step < riseSteps; ++step) {
        setPosition(lerp(launch, targetDest, static_cast<float>(step) / riseSteps));
        co_await wait(tick);
    }
    get<Sprite>()->setEnabled(false);
    // A creature with no map gets no burst; the rocket just vanishes.
    if (code(fireworktype) < predotMaps.count()) co_await burst(predotMaps[code(fireworktype)]);
    destroyObjectAfter(3);
}

Routine fireworkScript::burst(Template dotMap) {
    constexpr int spreadSteps = 10;
    mainSoundPlayerScript::play(sfx_fireworkBoom);
    const Ref<Object> map = spawn(dotMap, position(), static_cast<float>(randomInt(-30, 30)), object());
    List<std::pair<Ref<Object>, Vec2>> flights;
    for (const Ref<Object>& dot : map->children()) {
        const Ref<Object> spark = spawn(fireworkSpark, position(), 0, object());
        for (const Ref<Sprite>& sprite : spark->getAllInChildren<Sprite>()) sprite->color = sparksColor;
        flights.emplace_back(spark, dot->position());
    }
    for (int step = 0; step < spreadSteps; ++step) {
        for (const auto& [spark, end] : flights)
            spark->setPosition(lerp(position(), end, static_cast<float>(step) / spreadSteps));
        co_await wait(tick);
    }
}

void scr_winstarScript::onFirstFrame() {
    constexpr float fastest = 25;
    speed = {randomFloat(-fastest, fastest), randomFloat(-fastest, fastest)};
    destroyObjectAfter(0.5f);
}

void scr_winstarScript::onFrame() {
    speed.y -= 0.05f;
    mysprite->object()->rotate(speed.x > 0 ? 90 : -90);
    setLocalPosition(localPosition() + speed);
}

}  // namespace game
