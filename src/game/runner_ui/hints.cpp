// The loading screen's hint.

#include "game/runner_ui/hints.h"

#include "game/runner_shared/run_state.h"
#include "game/save/save_record.h"

namespace game {
namespace {

// Redraws after the first draw, so at most five draws in all.
constexpr int redraws = 4;

}  // namespace

REGISTER_COMPONENT(hintsScript);

void hintsScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, genericParentObj, genericHintTxtList, pupParentObj, txtDescription);
    OPTIONAL_FIELDS(fields, powerImagesObj, unlockDescriptionParentObj, unlockMethodImagesObj, txtUnlockMethod,
                    txtLevel, unlockInfoCurrent, unlockInfoMax);
    // `drawAvoiding` needs at least one entry to choose from.
    fields.check(!genericHintTxtList.empty(), "a hint panel needs a general hint");
}

// The bound on the loop guarantees an end even when `count` is 1 and `last` is 0, where every draw
// hits. With six powers and even odds, a repeat needs five hits in a row: 1 in 7776. A `last` of
// -1 matches nothing, so the first panel takes its first draw.
int hintsScript::drawAvoiding(int count, int last) {
    int drawn = randomInt(0, count);
    for (int again = 0; again < redraws && drawn == last; ++again) drawn = randomInt(0, count);
    return drawn;
}

void hintsScript::onFirstFrame() {
    Statics& shown = statics();
    // The upper bound is left out, so the draw is 0 or 1: 1 shows a general hint, 0 a power.
    if (randomInt(0, 2) == 1) {
        show(genericParentObj, true);
        const int hint = drawAvoiding(genericHintTxtList.count(), shown.lastDisplayedGeneric);
        shown.lastDisplayedGeneric = hint;
        if (const Ref<Text> text = genericHintTxtList.valueOr(hint)) text->object()->setActive(true);
    } else {
        show(pupParentObj, true);
        powerDisplayed = drawAvoiding(SGmenuManagerScriptStatics::maxUnlockablePowers, shown.lastDisplayedPower);
        // Kept in app state rather than in the component, which goes with its scene.
        shown.lastDisplayedPower = powerDisplayed;
        setupHint();
    }
}

// `powerDisplayed` must be set before this runs, and must be a valid power index, since the
// constant text tables are read with it unchecked.
void hintsScript::setupHint() {
    const int power = powerDisplayed;
    show(powerImagesObj.valueOr(power), true);
    txtDescription->text = std::string(SGmenuManagerScriptStatics::powerDescriptionString[power]);
    const std::vector<bool>& unlocked = savedParametersScript2::current().unlockedPowers;
    // A record whose list is too short for this power counts it as locked.
    if (power < static_cast<int>(unlocked.size()) && unlocked[power]) {
        show(unlockDescriptionParentObj, false);
        return;
    }
    show(unlockDescriptionParentObj, true);
    show(unlockMethodImagesObj.valueOr(power), true);
    if (txtUnlockMethod)
        txtUnlockMethod->text = std::string(SGmenuManagerScriptStatics::powerUnlockMethodString[power]);
    if (txtLevel) txtLevel->text = std::string(SGmenuManagerScriptStatics::powerUnlockLevelString[power]);
    const std::vector<int>& counters = powersUnlockConditionsStats();
    // A counter that does not exist yet shows as 0.
    if (unlockInfoCurrent)
        unlockInfoCurrent->text = fmt::format("{}", power < static_cast<int>(counters.size()) ? counters[power] : 0);
    // A run scene opened without the menu has not built the amounts yet.
    RunnerConfig::initializePowerUnlockScoreList();
    // Power 2, for example, shows its progress against 40.
    if (unlockInfoMax) unlockInfoMax->text = fmt::format("{}", runnerConfig().powersUnlockConditionsIntList[power]);
}

}  // namespace game
