// The revive offer of a lost run: watch an advertisement, pay a hundred gems (the run's own coins first), or give up
// and see the results. A revive brings the hero back where the camera is, rushing, with a quarter of the gauge.

#include "engine/services/services.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/effects/rainbow.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/window_animation.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"

namespace game {
namespace {

/// What a revive gives back of the gauge.
constexpr float reviveGaugeShare = 0.25f;
constexpr float closingPause = 0.5f;
constexpr float beforeAd = 0.5f;
constexpr float afterAd = 1;
constexpr float heroPoll = 0.1f;
constexpr float rushPoll = 0.5f;
/// An option that cannot be taken.
constexpr Color unavailableGrey{0.2f, 0.2f, 0.2f, 1};

/// A refusal's sound cuts off what the source was playing.
void playAlone(const Ref<SoundSource>& source, Sound sound) {
    if (!source || !sound) return;
    source->stop();
    source->playOnce(sound);
}

bool canAffordRevive(int runCoins) {
    return std::int64_t{runCoins} + savedParametersScript2::current().coins >= runState().reviveCoinCost;
}

/// An available option shows its own colour again, also after it was greyed at an earlier death of this run.
void showOption(const Ref<Picture>& background, Color ownColor, bool available) {
    if (background) background->color = available ? ownColor : unavailableGrey;
}

}  // namespace

Routine SGmanagerScript::openReviveWindow() {
    // A hit stop that a lingering power's blow began in this very frame would set the game going again under the
    // window when it ends; it has its way first, as it does before the pause window and a tip.
    while (timeScale() == 0) co_await nextFrame();
    setTimeScale(0);
    if (btn_pauseMenu) btn_pauseMenu->setActive(false);
    mainMenuState = RunWindow::ReviveOpening;
    endRBgaugeEmphasis();
    if (reviveWindow) reviveWindow->setActive(true);
    if (!std::exchange(reviveColorsKept, true)) {
        if (reviveAdBG) reviveAdBGogColor = reviveAdBG->color;
        if (reviveGemsBG) reviveGemsBGogColor = reviveGemsBG->color;
    }

    const bool adReady = isAdvertisementReady();
    if (adReady) {
        if (reviveAdImgFX) reviveAdImgFX->resetEffects();
        if (reviveAdFX) reviveAdFX->ResetEffect();
    } else if (reviveAdFX) {
        reviveAdFX->StopEffects();
    }
    showOption(reviveAdBG, reviveAdBGogColor, adReady);

    if (reviveGemsText) reviveGemsText->text = "x " + std::to_string(runState().reviveCoinCost);
    if (reviveGemsCounter) reviveGemsCounter->text = std::to_string(savedParametersScript2::current().coins);
    const bool affordable = canAffordRevive(currentCoins);
    if (reviveGemsFX) {
        if (affordable) {
            reviveGemsFX->ResetEffect();
        } else {
            reviveGemsFX->StopEffects();
        }
    }
    showOption(reviveGemsBG, reviveGemsBGogColor, affordable);

    co_await openUnaskedWindow(reviveWindow, asource, sfxWindowAppear);
    if (!runState().showedKeepExpExplanator) {
        if (reviveKeepExpExplanatorObj) reviveKeepExpExplanatorObj->setActive(true);
        runState().showedKeepExpExplanator = true;
    }
    mainMenuState = RunWindow::ReviveIdle;
}

void SGmanagerScript::buttonpress_revive_no() {
    if (mainMenuState != RunWindow::ReviveIdle) return;
    playOn(asource, sfxMenuCancel);
    start(&SGmanagerScript::closeReviveWindow, 0);
}

void SGmanagerScript::buttonpress_revive_ad() {
    if (mainMenuState != RunWindow::ReviveIdle) return;
    if (!isAdvertisementReady()) {
        playAlone(asource, sfx_menuError);
        return;
    }
    playOn(asource, sfxMenuOK);
    start(&SGmanagerScript::showAdForReviveCo);
}

bool SGmanagerScript::payRevive() {
    if (!canAffordRevive(currentCoins)) return false;
    savedParametersScript2& save = savedParametersScript2::current();
    const int price = runState().reviveCoinCost;
    if (currentCoins < price) {
        save.coins -= price - currentCoins;
        currentCoins = 0;
        SaveLoad::Save();
    } else {
        currentCoins -= price;
    }
    return true;
}

void SGmanagerScript::buttonpress_revive_gems() {
    if (mainMenuState != RunWindow::ReviveIdle) return;
    if (!payRevive()) {
        playAlone(asource, sfx_menuError);
        return;
    }
    playOn(asource, sfx_coin);
    if (coinHUD)
        if (const Ref<Text> shown = coinHUD->get<Text>()) shown->text = std::to_string(currentCoins);
    if (reviveGemsCounter) reviveGemsCounter->text = std::to_string(savedParametersScript2::current().coins);
    start(&SGmanagerScript::closeReviveWindow, 1);
}

Routine SGmanagerScript::showAdForReviveCo() {
    mainMenuState = RunWindow::ReviveAd;
    co_await waitReal(beforeAd);
    showAdvertisement();
    // The advertisement lies over everything, and the offer is gone when it ends: the player comes back from it to
    // the run, as from a real one, which outlasts the waits that follow. Nothing is left for the closing to show.
    show(reviveWindow, false);
    co_await waitReal(afterAd);
    start(&SGmanagerScript::closeReviveWindow, 1);
}

Routine SGmanagerScript::closeReviveWindow(int typeOfClose) {
    mainMenuState = RunWindow::ReviveClosing;
    co_await waitReal(closingPause);
    co_await closeWindow(reviveWindow, asource, sfxWindowClose);

    if (typeOfClose == 0) {
        setTimeScale(1);
        theGMscript->stop(&GMscript::rainbowGaugeCo);
        start(&SGmanagerScript::resultsScreen);
        co_return;
    }
    if (typeOfClose != 1) co_return;

    if (RBgaugeSlider) theGMscript->changeRainbowGauge(RBgaugeSlider->maximum() * reviveGaugeShare, false);
    reviveLevelProgressionCheck = true;
    setTimeScale(1);
    // The fallen hero is gone; the match director names the new one when it spawns it.
    runState().theHero = {};
    const Vec2 at = thecam ? thecam->position() : Vec2{0, 0};
    theGMscript->spawnPlayer(0, at);
    while (!runState().theHero) co_await waitReal(heroPoll);
    co_await nextFrame();

    setUnicornData();
    if (theHeroScript) theHeroScript->setSGmode();
    co_await waitReal(closingPause);

    while (true) {
        if (theHeroPscript && theHeroPscript->Getstate() == FighterState::Attack) {
            theGMscript->resetMusicPlayerVolume();
            if (btn_pauseMenu) btn_pauseMenu->setActive(true);
            mainMenuState = RunWindow::Playing;
            matchon = true;
            co_return;
        }
        if (theHeroScript) theHeroScript->startCharge();
        co_await wait(rushPoll);
    }
}

}  // namespace game
