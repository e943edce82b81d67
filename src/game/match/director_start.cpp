/*
 * Takes a match from a covered screen into play, and out of it again. After the fade in,
 * showplayers points out the fighters and goes on to the boss show or to startMessage, which
 * reaches startMatch directly or through the race's countdown. The routines hand over by starting
 * the next one, and matchon is set in startMatch. The same fadeout, given another Fade, leaves for
 * the results or the menu.
 */
#include "game/match/director.h"
#include "game/match/heads_up.h"
#include "game/match/modes/boss_show.h"
#include "game/match/music_player.h"
#include "game/match/player_signals.h"
#include "game/player/fighter.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/shared/runner_director.h"

namespace game {

// The steps wait in real time, so a slowed time scale does not stretch them. Fading in ends with a
// cover of 1/25 = 0.04; fading out takes 51 steps, from 0 to 1.
Routine GMscript::fadeout(Fade fadetype) {
    constexpr int fadeInSteps = 25;
    constexpr int fadeOutSteps = 50;
    const Ref<Picture> cover = mycanref->fadeOutImage;
    outcome().quittingScene = fadetype != Fade::In;
    if (fadetype == Fade::In) {
        // It stops one step short of clear, which leaves the stage faintly shaded.
        for (int left = fadeInSteps; left > 0; --left) {
            cover->setAlpha(static_cast<float>(left) / fadeInSteps);
            co_await waitReal(tick);
        }
        if (thegamemode != GameMode::ScriptedScene) start(&GMscript::showplayers);
    } else {
        for (int step = 0; step <= fadeOutSteps; ++step) {
            cover->setAlpha(static_cast<float>(step) / fadeOutSteps);
            co_await waitReal(tick);
        }
        // onFirstFrame reads this flag, so leaving it set would make the next match a sudden death
        // as well.
        outcome().suddenDeath = false;
        setListenerPaused(false);
        loadScene(fadetype == Fade::ToResults ? "WinScreen" : "MainMenu");
    }
    // Stopped first, so that it cannot change the scale again after the reset.
    stop(&GMscript::timeScaleCo);
    setTimeScale(1);

    // After a fade in, or on the way to the results, midmatch and the totals have to stay as they
    // are.
    if (fadetype != Fade::ToMainMenu) co_return;
    settings().midmatch = false;
    if (thegamemode <= GameMode::CaptureTheFrog) totals() = {};
}

// Four fighters shown take 1 + 4 * 0.25 + 0.5 = 2.5 seconds. displayingplayer stays true beyond
// this routine, until startMatch clears it.
Routine GMscript::showplayers() {
    co_await wait(1);
    if (!testskip) {
        displayingplayer = true;
        for (int slot = 0; slot < slotCount; ++slot) {
            if (!listofplayers[slot] || isBossSlot(slot)) continue;
            signals->start(&PlayerSignals::finderIcon, slot);
            co_await wait(0.25f);
        }
        co_await wait(0.5f);
    }
    if (thegamemode == GameMode::Boss) {
        bossShow->start(&BossShow::showAppearingBoss);
    } else {
        start(&GMscript::startMessage);
    }
}

Routine GMscript::startMessage() {
    if (thegamemode == GameMode::ScriptedScene) co_return;
    while (runner() && !runner()->fadeinDone()) co_await wait(0.1f);
    if (playingCutscene) co_return;

    // FirstCoop and Boss match neither branch, so no music is started for them here.
    if (thegamemode > GameMode::FirstCoop) {
        mymusicplayer->PlayMusic(Theme::Boss);
    } else if (thegamemode != GameMode::FirstCoop && thegamemode != GameMode::Boss &&
               !(runner() && runner()->getDeathMusicOn())) {
        mymusicplayer->PlayMusic(Theme::Battle);
    }

    if (testskip) {
        startMatch();
    } else if (thegamemode == GameMode::RainbowRace) {
        start(&GMscript::countDownRace);
    } else {
        if (outcome().suddenDeath) mycanref->announce("SUDDEN DEATH!");
        // Either kind of start lasts 2.5 seconds: sudden death has its words at once, the usual
        // start after 1.5 seconds.
        co_await wait(1.5f);
        if (!outcome().suddenDeath) mycanref->announce("SURGE!");
        co_await wait(1);
        startMatch();
    }
}

Routine GMscript::countDownRace() {
    static constexpr Array<const char*, 4> words{"Ready...", "3...", "2...", "1..."};
    // Racers have their controls during the countdown, although matchon stays false until its end.
    setcontrolsblock(false);
    for (const char* word : words) {
        playSound(menumove);
        mycanref->announce(word);
        co_await wait(1);
    }
    playSound(menumove);
    asource->pitch = 1.5f;
    mycanref->announce("GO!!!");
    startMatch();
    while (asource->isPlaying()) co_await wait(tick);
    // The pitch belongs to the source, so it is put back once the sound is over; otherwise later
    // sounds there would be high too.
    asource->pitch = 1;
}

void GMscript::startMatch() {
    setcontrolsblock(false);
    matchon = true;
    displayingplayer = false;
    // This also moves a runner fighter marked as a computer player off the scripted control that
    // spawnPlayer gave it.
    for (int slot = 0; slot < slotCount; ++slot)
        if (const Ref<playerscript> fighter = getFighter(slot); fighter && playerIsAI[slot])
            fighter->settypeofctrl(ControlType::Computer, playerAIdiff[slot]);

    if (thegamemode == GameMode::Boss) bossShow->release();
    if (challenge) challenge->onMatchStart();
    // Tested first, because sudden death is also a Deathmatch and could otherwise start the timer
    // instead of the flames.
    if (outcome().suddenDeath) {
        start(&GMscript::sdflames);
    } else if (thegamemode == GameMode::Deathmatch && settings().suddendeathtimer > 0) {
        start(&GMscript::sdtimer);
    }
}

void GMscript::setcontrolsblock(bool blocked) {
    controlsblocked = blocked;
    for (int slot = 0; slot < slotCount; ++slot)
        if (const Ref<playerscript> fighter = getFighter(slot)) fighter->setCTRLenabled(!blocked);
}

Routine GMscript::testskipbutton() {
    while (!matchon) {
        for (int slot = 0; slot < slotCount; ++slot) testskip = testskip || inputPlayer(slot).held(Action::Jump);
        testskip = testskip || (!touches().empty() && touches()[0].phase == Touch::Phase::Ended);
        co_await wait(0.1f);
    }
}

}  // namespace game
