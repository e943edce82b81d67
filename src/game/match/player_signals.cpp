/*
 * Turns the shoulder buttons into signals over the fighters. readButtons handles both kinds for
 * each slot: pressing L or L2 opens a bubble and letting go picks its emote by the stick, while R
 * or R2 starts finderIcon, which flies icons from the slot's panel to the fighter and its babies.
 * The lists emotelist and piconslist hold what is on show for each slot, and a slot gets nothing
 * new of a kind until its entry is empty again.
 */
#include "game/match/player_signals.h"

#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/heads_up.h"
#include "game/match/respawn.h"

namespace game {
namespace {

/// By the stick's direction when the button is let go.
enum class Emote { Up, Right, Down, Left, Middle };

constexpr float leaning = 0.1f;
constexpr Vec2 bubbleOffset{0, 3};
constexpr Vec2 iconOffset{0, 2};

Emote emoteOf(const InputPlayer& player) {
    // Sideways wins over up and down: a stick at -0.5 across and 0.9 down gives Left. Negative
    // vertical values mean up.
    if (std::abs(player.horizontal()) > leaning) return player.horizontal() < 0 ? Emote::Left : Emote::Right;
    if (std::abs(player.vertical()) > leaning) return player.vertical() < 0 ? Emote::Up : Emote::Down;
    return Emote::Middle;
}

}  // namespace

REGISTER_COMPONENT(emoteScript, .frame = 100);
REGISTER_COMPONENT(PlayerSignals);

void emoteScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, emotes, subspriteobj); }

void emoteScript::onFirstFrame() { start(&emoteScript::startsizin); }

void emoteScript::onFrame() {
    if (!mytarget) return destroyObject();
    setPosition(mytarget->position() + bubbleOffset);
}

void emoteScript::settarget(Ref<Object> owner) {
    mytarget = owner;
    // Placing the bubble now keeps it from showing at its spawn point until the next frame.
    onFrame();
}

void emoteScript::doemote(int theemote) {
    subspriteobj->image = emotes[theemote];
    // The button can be let go while the bubble is still growing, and that routine would overwrite
    // the full size set here.
    stop(&emoteScript::startsizin);
    setScale(fullScale);
    // A second emote on the same bubble starts the pop and the time on show over again.
    restart(&emoteScript::size2);
}

Routine emoteScript::startsizin() {
    for (float size = 1; size <= fullScale; size += 0.5f) {
        setScale(size);
        co_await nextFrame();
    }
}

Routine emoteScript::size2() {
    // The picture swells to 3 in nine steps, then settles at 1.5 in seven and stays for eight
    // seconds.
    for (float size = 1; size <= 3; size += 0.25f) {
        subspriteobj->setScale(size);
        co_await wait(tick);
    }
    for (float size = 3; size >= 1.5f; size -= 0.25f) {
        subspriteobj->setScale(size);
        co_await wait(tick);
    }
    co_await wait(8);
    destroyObject();
}

void PlayerSignals::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, preemotebubble, preTeamSymbol, emoteboop, emotefart);
}

void PlayerSignals::onCreate() { director = get<GMscript>(); }

void PlayerSignals::readButtons() {
    for (int slot = 0; slot < slotCount; ++slot) {
        const InputPlayer& player = inputPlayer(slot);
        const Ref<Object> fighter = director->getPlayer(slot);
        if ((player.pressed(Action::L) || player.pressed(Action::L2)) && fighter && !emotelist[slot])
            emotelist[slot] = spawnBubble(fighter);
        // The bubble stays listed after the release. While it lasts, another press opens no new
        // one, but another release changes its emote.
        if ((player.released(Action::L) || player.released(Action::L2)) && emotelist[slot]) chooseEmote(slot);
        if ((player.pressed(Action::R) || player.pressed(Action::R2)) && fighter && !piconslist[slot])
            start(&PlayerSignals::finderIcon, slot);
    }
}

Ref<emoteScript> PlayerSignals::spawnBubble(Ref<Object> over) const {
    const Ref<emoteScript> bubble = spawn<emoteScript>(preemotebubble, over->position());
    bubble->settarget(over);
    return bubble;
}

void PlayerSignals::chooseEmote(int slot) {
    const Emote emote = emoteOf(inputPlayer(slot));
    director->addCheekyCount(slot);
    emotelist[slot]->doemote(code(emote));
    director->playSound(emote == Emote::Down ? emotefart : emoteboop);
}

Ref<Object> PlayerSignals::showEmote(Ref<Object> over, int emoteType) {
    // This bubble is not entered in emotelist, so it does not keep the player from opening one.
    const Ref<emoteScript> bubble = spawnBubble(over);
    bubble->doemote(emoteType);
    director->playSound(emoteboop);
    return bubble->object();
}

bool PlayerSignals::wantsFinder(int slot) const {
    const InputPlayer& player = inputPlayer(slot);
    return director->displayingplayer || player.held(Action::R) || player.held(Action::R2);
}

List<PlayerSignals::Marker> PlayerSignals::spawnMarkers(int slot) {
    const Vec2 panel = director->mycanref->playertxticons[slot]->position();
    List<Ref<Object>> targets = director->getBabiesList(slot);
    // Lost babies are dropped before the fighter is put in front, so markers[0] stands for the
    // fighter even if its reference is empty. finderIcon relies on that.
    std::erase(targets, nullptr);
    targets.insert(targets.begin(), director->getPlayer(slot));

    List<Marker> markers;
    for (const Ref<Object>& target : targets)
        markers.push_back({find<spawnManagerScript>()->spawnIcon(slot, panel), target});
    // Filling this entry keeps readButtons from starting a second finder for the slot.
    piconslist[slot] = markers[0].icon;
    if (director->teamson) {
        const Ref<Object> symbol = spawn(preTeamSymbol, panel);
        symbol->getInChildren<Sprite>()->image = director->teamindicators[director->teams[slot]];
        symbol->get<followTargetScript>()->settarget(piconslist[slot], true);
    }
    return markers;
}

Routine PlayerSignals::finderIcon(int slot) {
    constexpr int flightSteps = 20;
    constexpr int pulseSteps = 10;
    const List<Marker> markers = spawnMarkers(slot);
    director->playSound(emoteboop);

    // It flies out of the slot's panel, then pulses over the fighter.
    for (int step = 0; wantsFinder(slot) && markers[0].target; ++step) {
        // The pulse stays 0 during the flight, which gives a size of 4. From step 20 it counts 0
        // to 19, so the size falls to 2 at step 30 and is back at 4 at step 40.
        const int pulse = std::max(step - flightSteps, 0) % (2 * pulseSteps);
        for (const auto& [icon, target] : markers) {
            // An icon whose baby is gone stays where it is, while the loss of the fighter ends the
            // loop for all of them. At step 5 an icon covers a quarter of the distance left, and
            // at step 20 all of it.
            if (target)
                icon->setPosition(
                    lerp(icon->position(), target->position() + iconOffset, static_cast<float>(step) / flightSteps));
            icon->setScale(2 + 0.2f * static_cast<float>(std::abs(pulse - pulseSteps)));
        }
        co_await wait(tick);
    }
    for (const Marker& marker : markers) destroy(marker.icon);
}

}  // namespace game
