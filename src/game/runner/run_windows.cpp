// The run's windows. For now the opening, the advertisement break, the revive offer and the replay window are short
// stand-ins: the opening announces the level, no advertisement is shown, a lost run is not revived, and the replay
// window only pays the run's coins in and has the new powers announced.

#include "game/effects/rainbow.h"
#include "game/match/director.h"
#include "game/runner/runner_director.h"
#include "game/runner_ui/runner_config.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

/// The canvas shows before the start word, and the level's name a second after it.
constexpr float canvasDelay = 2.5f;
constexpr float announcementDelay = 1;
constexpr float announcementSeconds = 2.5f;

}  // namespace

void SGmanagerScript::describeWindows(Fields& fields) {
    fields.optional("levelAnnounceTitleRotBox", levelAnnounceTitleRotBox);
    fields.optional("levelAnnounceTextRotBox", levelAnnounceTextRotBox);
}

void SGmanagerScript::rainbowFade(int fadeType) {
    myRainbowFadeFX->setActive(true);
    myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(static_cast<rainbowFadeFXscript::Motion>(fadeType));
}

Routine SGmanagerScript::showAd() {
    rainbowFade(code(Cover::Open));
    start(&SGmanagerScript::tipsCoroutine, 0);
    co_return;
}

Routine SGmanagerScript::tipsCoroutine(int /*tipNumber*/) {
    co_await wait(canvasDelay);
    thecanvas->setActive(true);
    runState().fadeinDone = true;
    co_await wait(announcementDelay);

    const float width = getCanvasRealWidth();
    const int world = runState().theLevel;
    if (levelAnnounceTitleRotBox) {
        levelAnnounceTitleRotBox->setvalues("Level " + RunnerConfig::getLevelName(runState().selectedSubLevel),
                                            width / 15, 0.5f, 0.05f);
        levelAnnounceTitleRotBox->activate();
    }
    if (levelAnnounceTextRotBox) {
        levelAnnounceTextRotBox->setvalues(std::string(worldNames[world]), width / 35, 0.5f, 0.05f);
        levelAnnounceTextRotBox->activate();
    }
    co_await wait(announcementSeconds);

    if (levelAnnounceTitleRotBox) levelAnnounceTitleRotBox->destroyObject();
    if (levelAnnounceTextRotBox) levelAnnounceTextRotBox->destroyObject();
    if (SCOREparentOBJ) SCOREparentOBJ->setActive(true);
}

// Declines: the run goes on to its results as if the offer had been turned down.
Routine SGmanagerScript::openReviveWindow() {
    theGMscript->stop(&GMscript::rainbowGaugeCo);
    start(&SGmanagerScript::resultsScreen);
    co_return;
}

// Pays the run's coins in and announces the powers that the run unlocked, as the replay window will; the check ends
// in the window's idle state, which tools take for the end of a run.
Routine SGmanagerScript::openReplayWindow() {
    savedParametersScript2::modifyCoins(currentCoins);
    currentCoins = 0;
    RunnerConfig::initializePowerUnlockScoreList();
    restart(&SGmanagerScript::checkForPowerUnlocking);
    co_return;
}

}  // namespace game
