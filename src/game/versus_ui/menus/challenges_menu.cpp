/*
 * One screen serves two lists, versus challenges and co-op fights, and settings().coopmode decides
 * which of them every method reads. A change of mode redraws labels, difficulty and points
 * together, whereas a change of difficulty redraws only its name and the cleared marks. Moving the
 * highlight updates the description and picture. Starting a challenge stores the row for the next
 * visit and writes the rules into the shared match settings.
 */
#include "game/versus_ui/menus/challenges_menu.h"

#include "game/shared/match_outcome.h"
#include "game/versus_ui/select/character_select.h"
#include "game/versus_ui/text_effects.h"

namespace game {

REGISTER_COMPONENT(ChallengesMenu);

namespace {
/// The players come back to the challenge that they played.
struct ChallengeMemory {
    // A row of the menu, not a challenge index, so it is checked against the current list when the
    // menu opens.
    int prevActiveArrayInt = 0;
};

// The index is the stored difficulty level, which is also used to look up cleared fights, so
// reordering the names would relabel saved progress.
constexpr Array<const char*, savedParametersScript2::difficultyCount> difficultyNames{
    "Very easy", "Easy", "Medium", "Hard", "Very Hard", "Brutal"};
}  // namespace

void ChallengesMenu::describe(Fields& fields) {
    MenuScreen::describe(fields);
    REQUIRED_FIELDS(fields, pageNames, challengeModeSprites, challengeModeImage, pageArrow, difficultyText,
                    challDescBoxArrow, challDescText, challDescImg, challDescSpriteList, challDescCOOPSpriteList,
                    lockedChallengeSprite, challCOOPclearedIndicator, ppointsObjList);
}

int ChallengesMenu::menumax() const {
    // The last valid row itself, not one past it.
    return firstChallengeRow + (settings().coopmode ? coopFightCount : versusChallengeCount) - 1;
}

bool ChallengesMenu::isLocked(int challenge) {
    // Co-op rows that are neither a creature nor the Hydra count as locked, and the test spares
    // them the lookup in the save, where they may have no entry. Versus challenges are never
    // locked.
    const bool exists = challenge < creatureCount || challenge == hydraFightIndex;
    return settings().coopmode && !(exists && savedParametersScript2::current().challengesUnlocked.at(challenge));
}

ChallengeText ChallengesMenu::textOf(int challenge) {
    return settings().coopmode ? coopFight(challenge, !isLocked(challenge)) : versusChallenge(challenge);
}

int ChallengesMenu::onOpen() {
    CHALLdisplayModeOpt();
    const int remembered = appState<ChallengeMemory>().prevActiveArrayInt;
    // The lists can differ in length, so a row that the current one lacks falls back to the first
    // challenge.
    return remembered <= menumax() ? remembered : firstChallengeRow;
}

void ChallengesMenu::change(int step) {
    MatchSettings& match = settings();
    // Only this row uses the direction of `step`; on any other row, either direction switches
    // between versus and co-op.
    if (activearrayint == difficultyRow) {
        match.difflvl = cycled(match.difflvl, step, 0, difficultyNames.count() - 1);
        return CHALLdisplayDiffOpt();
    }
    match.coopmode = !match.coopmode;
    // The same row means another challenge in the other list, or none at all.
    if (isOnChallenge()) highlight(firstChallengeRow);
    CHALLdisplayModeOpt();
}

void ChallengesMenu::startChallenge() const {
    // Stores the row, while the setup functions get the index from chosen().
    appState<ChallengeMemory>().prevActiveArrayInt = activearrayint;
    (settings().coopmode ? setUpCoopFight : setUpVersusChallenge)(settings(), chosen());
}

void ChallengesMenu::onHighlight() {
    challDescBoxArrow->setActive(isOnChallenge());
    challDescImg->object()->setActive(isOnChallenge());
    challDescText->text = isOnChallenge() ? textOf(chosen()).description : "";
    // The rest needs a challenge index, which the rows above the list do not have.
    if (!isOnChallenge()) return;
    alignWithRow(challDescBoxArrow);
    if (!settings().coopmode) {
        challDescImg->image = challDescSpriteList[chosen()];
    } else {
        // The padlock picture stands for creatures that can still be won. Other locked rows, the
        // Hydra's included, show their own co-op picture.
        const bool canBeUnlocked = isLocked() && chosen() < creatureCount;
        challDescImg->image = canBeUnlocked ? lockedChallengeSprite : challDescCOOPSpriteList[chosen()];
    }
    // The pictures come in all sizes and shapes.
    const Vec2 shape = challDescImg->image.size();
    // The height stays and the width follows the image: one of 200 by 100 in a box 50 high becomes
    // 100 by 50. As the height is kept each time, the size does not drift from picture to picture.
    challDescImg->size = shape * (challDescImg->size.value().y / shape.y);
}

void ChallengesMenu::CHALLdisplayModeOpt() {
    const int page = settings().coopmode ? 1 : 0;
    pageNames[page]->color = Color::white;
    pageNames[1 - page]->color = {0.6f, 0.6f, 0.6f};
    pageArrow->text = settings().coopmode ? ">" : "<";
    challengeModeImage->image = challengeModeSprites[page];
    // Rows past the end are blanked, or labels of a longer list would remain when the mode
    // changes.
    for (int row = firstChallengeRow; row < rows.count(); ++row)
        rows[row]->text = row <= menumax() ? textOf(row - firstChallengeRow).label : "";
    CHALLdisplayDiffOpt();
    CHALLdisplayPPoints();
}

void ChallengesMenu::CHALLdisplayDiffOpt() {
    difficultyText->text = difficultyNames[settings().difflvl];
    // The marks are recoloured even while hidden in versus mode. Red means cleared at the
    // difficulty now chosen, which is why each change of difficulty has to come through here.
    for (int fight = 0; fight < coopFightCount; ++fight) {
        const Ref<Picture> mark = challCOOPclearedIndicator[fight];
        mark->object()->setActive(settings().coopmode);
        const bool isCleared = savedParametersScript2::current().isCleared(fight, settings().difflvl);
        mark->color = isCleared ? Color{1, 0, 0} : Color{0.5f, 0.5f, 0.5f};
    }
}

void ChallengesMenu::CHALLdisplayPPoints() {
    for (int slot = 0; slot < slotCount; ++slot) {
        const int value = settings().playerslist[slot];
        const bool shows = !settings().coopmode && value != emptySlotValue;
        ppointsObjList[slot]->setActive(shows);
        // An empty slot holds no player value, so there is no colour number to take from it.
        if (!shows) continue;
        const Ref<Text> name = ppointsObjList[slot]->findChild("name")->get<Text>();
        name->color = pselectScript::getcolorbycolornum(colorNumberOf(value));
        name->outlineColor = outlineFor(name->color);
        ppointsObjList[slot]->findChild("points")->get<Text>()->text = std::to_string(totals().playerpoints[slot]);
    }
}

}  // namespace game
