// Powers are unlocked for good by a feat (an unlock counter reaching its amount) or by the highest level unlocked.
// After each run the replay window asks for a check, which announces each newly unlocked power on a page of its own,
// one after another and in power order, before the replay window is ready.

#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/runner_shared/window_animation.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"

namespace game {

void SGmanagerScript::describePowerUnlocks(Fields& fields) {
    OPTIONAL_FIELDS(fields, unlockMessageWindow, replayOKbutton);
    fields.optional("unlockMessagePowers_Objects", unlockMessagePowers_Objects, forEachPowerOrNone);
    fields.handler("buttonpress_unlockMessageOk", &SGmanagerScript::buttonpress_unlockMessageOk);
}

bool SGmanagerScript::powerQualifies(int power) {
    const savedParametersScript2& save = savedParametersScript2::current();
    if (save.unlockedPowers[power]) return false;
    RunnerConfig::initializePowerUnlockScoreList();
    const SGmenuManagerScriptStatics& config = runnerConfig();
    return powersUnlockConditionsStats()[power] >= config.powersUnlockConditionsIntList[power] ||
           save.unlockedSubLevel >= config.powersUnlockConditionsLvlList[power];
}

Routine SGmanagerScript::checkForPowerUnlocking() {
    for (int power = 0; power < SGmenuManagerScriptStatics::maxUnlockablePowers; ++power) {
        if (!powerQualifies(power)) continue;
        savedParametersScript2::current().unlockedPowers[power] = true;
        SaveLoad::Save();
        restart(&SGmanagerScript::displayUnlockMessage, power);
        co_return;
    }
    // The counters are the record's own, so saving the record stores them.
    SaveLoad::Save();
    if (replayOKbutton) replayOKbutton->setActive(true);
    mainMenuState = RunWindow::ReplayIdle;
}

Routine SGmanagerScript::displayUnlockMessage(int thePower) {
    mainMenuState = RunWindow::UnlockMessageOpening;
    for (int page = 0; page < unlockMessagePowers_Objects.count(); ++page)
        if (unlockMessagePowers_Objects[page]) unlockMessagePowers_Objects[page]->setActive(page == thePower);
    co_await openWindow(unlockMessageWindow, asource, sfxWindowAppear);
    playOn(asource, sfxUnlock);
    mainMenuState = RunWindow::UnlockMessageIdle;
}

void SGmanagerScript::buttonpress_unlockMessageOk() {
    if (mainMenuState != RunWindow::UnlockMessageIdle) return;
    playOn(asource, sfxMenuOK);
    restart(&SGmanagerScript::closeUnlockMessageWindow);
}

Routine SGmanagerScript::closeUnlockMessageWindow() {
    mainMenuState = RunWindow::UnlockMessageClosing;
    co_await closeWindow(unlockMessageWindow, asource, sfxWindowClose);
    restart(&SGmanagerScript::checkForPowerUnlocking);
}

}  // namespace game
