/*
 * Freezes the match and runs a two-choice menu for the player who paused. toggle opens or closes
 * it, showPauseMenu animates it, and pausechoice then reads the stick and the button, moving
 * through select and acting through confirm. Time stands still meanwhile, so the animations wait
 * in real time. The routines belong to this component, and closing the menu or leaving the match
 * stops them together.
 */
#include "game/match/pause_menu.h"

#include "game/match/director.h"
#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(PauseMenu);

namespace {

/// The lines of the menu: a heading, then a choice above the other. Resume and Stay are above.
constexpr int headingLine = 0;
constexpr int upperLine = 1;
constexpr int lowerLine = 2;

}  // namespace

void PauseMenu::describe(Fields& fields) { REQUIRED_FIELDS(fields, pausemenu, pausemenutexts, menuok); }

void PauseMenu::onCreate() { director = get<GMscript>(); }

void PauseMenu::toggle(int slot) {
    // Only opening the menu sets who steers it; a toggle by another slot closes it.
    if (!director->gamePaused) pausedplayer = slot;
    showhidePauseMenu(!director->gamePaused);
}

void PauseMenu::showhidePauseMenu(bool pausingin) {
    if (director->cutscenePlaying) return;
    director->playSound(menuok);
    for (int slot = 0; slot < slotCount; ++slot)
        if (const Ref<playerscript> fighter = director->getFighter(slot)) fighter->setPaused(pausingin);
    director->gamePaused = pausingin;
    setListenerPaused(pausingin);
    pausemenu->setActive(pausingin);
    // This must come before select, which starts the pulse of the chosen line.
    stopAllRoutines();

    if (pausingin) {
        // The routine is stopped before the scale is read, so the saved value holds for the whole
        // pause. A match paused at 0.5 resumes at 0.5 with the routine started again. Pausing
        // twice in a row would save 0.
        director->stop(&GMscript::timeScaleCo);
        prevTimeScale = timeScale();
        setTimeScale(0);
        select(Choice::Resume);
        start(&PauseMenu::showPauseMenu);
    } else {
        setTimeScale(prevTimeScale);
        if (prevTimeScale != 1) director->start(&GMscript::timeScaleCo);
    }
}

Routine PauseMenu::showPauseMenu() {
    struct Phase {
        Vec2 scale;
        float weight, gain;
    };
    // Tall, wide, at rest.
    static constexpr Array<Phase, 3> phases{Phase{{0.6f, 1}, 0.3f, 0.2f}, Phase{{0.9f, 0.7f}, 0.3f, 0.2f},
                                            Phase{{0.8f, 0.8f}, 0.25f, 0.25f}};
    for (const Phase& phase : phases) {
        for (float weight = phase.weight; weight < 1; weight += phase.gain) {
            pausemenu->setScale(lerp(pausemenu->scale(), phase.scale, weight));
            co_await waitReal(tick);
        }
    }
    // The steps end short of their targets, so the resting size is set exactly. Input is read only
    // from here on, after the animation.
    pausemenu->setScale(phases.back().scale);
    start(&PauseMenu::pausechoice);
}

void PauseMenu::select(Choice choice) {
    selectedpauseopt = choice;
    const bool isAsking = choice >= Choice::Stay;
    pausemenutexts[headingLine]->text = isAsking ? "QUIT TO MAIN MENU?" : "";
    pausemenutexts[upperLine]->text = isAsking ? "NO" : "RESUME";
    pausemenutexts[lowerLine]->text = isAsking ? "YES" : "QUIT";
    for (const Ref<Text>& line : pausemenutexts) {
        line->setScale(1);
        line->color = Color::white;
    }
    // The order of Choice matters: even values are the upper line and odd ones the lower, and Stay
    // onwards is the quit question. Restarting leaves a single line pulsing.
    restart(&PauseMenu::pausemenuco, pausemenutexts[code(choice) % 2 == 0 ? upperLine : lowerLine]);
}

Routine PauseMenu::pausemenuco(Ref<Text> line) {
    constexpr int steps = 6;
    line->color = {1, 0.85f, 0.24f};
    for (int step = 0;; step = (step + 1) % (2 * steps)) {
        // The size rises and falls evenly: 1 at step 0, 1.3 at step 6, 1.05 at step 11, then 1
        // again.
        line->setScale(1 + 0.05f * static_cast<float>(steps - std::abs(step - steps)));
        co_await waitReal(tick);
    }
}

Routine PauseMenu::pausechoice() {
    for (bool isLeaning = false;;) {
        const InputPlayer& player = inputPlayer(pausedplayer);
        const bool wasLeaning = std::exchange(isLeaning, player.vertical() != 0);
        if (isLeaning && !wasLeaning) {
            director->playSound(director->menumove);
            // Flipping the lowest bit swaps 0 with 1 and 2 with 3, so up and down do the same and
            // the choice stays within its question. A held stick moves once.
            select(static_cast<Choice>(code(selectedpauseopt) ^ 1));
        } else if (player.pressed(Action::Jump)) {
            confirm();
        }
        co_await endOfFrame();
    }
}

void PauseMenu::confirm() {
    director->playSound(menuok);
    switch (selectedpauseopt) {
        case Choice::Resume: return showhidePauseMenu(false);
        // The question opens on NO, so pressing the button twice does not quit.
        case Choice::Quit: return select(Choice::Stay);
        case Choice::Stay: return select(Choice::Resume);
        case Choice::Leave:
            // This also ends the input loop, so the choice cannot be confirmed again during the
            // fade, which runs on the director.
            stopAllRoutines();
            pausemenutexts[lowerLine]->setScale(1);
            director->start(&GMscript::fadeout, GMscript::Fade::ToMainMenu);
    }
}

}  // namespace game
