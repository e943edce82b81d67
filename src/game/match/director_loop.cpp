/*
 * Drives the running match: onFrame handles the pause and emote buttons, while routines run the
 * clock, slow motion, sudden death and the return of strays. Flags such as matchon and gamePaused
 * can change while a routine sleeps, so they are tested again after waits. The clock ends the
 * match through matchenddelay, whereas sdtimer reloads the scene for the survivors.
 */
#include "game/match/director.h"
#include "game/match/heads_up.h"
#include "game/match/pause_menu.h"
#include "game/match/player_signals.h"
#include "game/player/fighter.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"

namespace game {

void GMscript::onFrame() {
    // A run has a pause of its own, and nobody to emote at.
    if (controlsblocked || outcome().quittingScene || thegamemode == GameMode::Runner) return;
    // The first slot found pressing Start ends the frame's work, so two presses at once cannot
    // toggle the pause twice.
    for (int slot = 0; slot < slotCount; ++slot)
        if (matchon && inputPlayer(slot).pressed(Action::Start) && isUsed(slot)) return pauseMenu->toggle(slot);
    if (!gamePaused) signals->readButtons();
}

Ref<Object> GMscript::babyEmote(Ref<Object> over, int emoteType) { return signals->showEmote(over, emoteType); }

Routine GMscript::untilMatchOn() const {
    while (!matchon) co_await nextFrame();
}

Routine GMscript::timerclock() {
    constexpr int secondsPerUnit = 30;
    constexpr float introductionSeconds = 5;
    constexpr int warningSeconds = 10;
    // The lives setting counts half minutes here: 4 gives 120 seconds.
    int timeleft = settings().lives * secondsPerUnit;
    mycanref->showTime(timeleft);
    co_await wait(introductionSeconds);
    while (timeleft > 0) {
        co_await wait(1);
        mycanref->showTime(--timeleft);
        if (timeleft > warningSeconds) continue;
        playSound(menumove);
        mycanref->restart(&canvasRefManScript::timersize);
    }
    if (matchon) start(&GMscript::matchenddelay);
}

void GMscript::changeTimeScale(float scale, float duration) {
    // During a slow-down to 0.2, a request for 0.5 or 1 is refused and one for 0.1 is accepted.
    const bool weakensSlowDown = timeScale() != 1 && scale > timeScale();
    if (gamePaused || cutscenePlaying || weakensSlowDown) return;
    // An earlier timer left running would end the new slow-down too soon.
    stop(&GMscript::timeScaleCo);
    setTimeScale(scale);
    if (duration <= 0) return;
    timeScaleChangeDuration = duration;
    start(&GMscript::timeScaleCo);
}

Routine GMscript::timeScaleCo() {
    // Real time, because a wait in game time would be stretched by the slow-down itself. A pause
    // or cutscene that has begun meanwhile keeps its own scale.
    co_await waitReal(timeScaleChangeDuration);
    if (!gamePaused && !cutscenePlaying) setTimeScale(1);
}

Routine GMscript::bugPrevCheckOutOfBounds(Ref<Object> watched) {
    constexpr float putBackInside = 2;
    // How far out, in units, a thing may stray before it is put back; a prison keeps closer to the stage.
    constexpr float prisonGrace = 1;
    constexpr float usualGrace = 5;
    const float grace = watched->hasTag(Tag::prison) ? prisonGrace : usualGrace;
    const Ref<playerscript> fighter = watched->get<playerscript>();
    const Bounds stage = stageBounds();
    // What enters from outside, as a prison does, is left alone until it has arrived.
    while (thegamemode != GameMode::Babysitting && watched && !stage.contains(watched->position())) co_await wait(tick);

    while (watched) {
        // A stunned fighter that is being dragged is left where its dragger takes it.
        if (fighter && fighter->mystate == FighterState::Stunned && fighter->getDragger()) {
            co_await wait(tick);
            continue;
        }
        Vec2 place = watched->position();
        for (int axis = 0; axis < 2; ++axis) {
            if (place[axis] < stage.min[axis] - grace) place[axis] = stage.min[axis] + putBackInside;
            // With the edge at 10 and a grace of 5, a thing at 14 is left alone and one at 16 is
            // put back at 8.
            if (place[axis] > stage.max[axis] + grace) place[axis] = stage.max[axis] - putBackInside;
        }
        if (place != watched->position()) watched->setPosition(place);
        co_await wait(0.12f);
    }
}

Routine GMscript::sdtimer() {
    co_await wait(static_cast<float>(settings().suddendeathtimer * 60));
    if (!matchon) co_return;
    mycanref->announce("STOP FOOLING AROUND!");
    co_await wait(4);
    if (!matchon) co_return;
    PerSlot<bool> survivors{};
    for (const int slot : usedSlots()) survivors[slot] = playerlives[slot] >= 1;
    // Stored before the reload, which discards this director and its lives.
    outcome().setSDplayers(survivors);
    loadScene(sceneName());
}

Routine GMscript::sdflames() {
    constexpr float dropHeight = 5;
    constexpr float quickening = 0.2f;
    float delay = 3;
    co_await wait(delay);
    while (matchon) {
        const Bounds stage = stageBounds();
        spawn(preSDfireball, {randomFloat(stage.min.x, stage.max.x), stage.max.y + dropHeight})->destroyAfter(10);
        co_await wait(delay);
        // The gaps shrink from 3 seconds by 0.2 after each flame and settle at about 0.2.
        if (delay > 0.3f) delay -= quickening;
    }
}

}  // namespace game
