// The results of a run: the rows of what was scored count up one by one, then the score, the rank title and the
// experience, which the score fills and which raises the player's level.

#include <climits>
#include <cstdint>

#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/match/music_player.h"
#include "game/match/sound_player.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/runner_shared/story.h"
#include "game/runner_shared/window_animation.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {

namespace {

/// The children of a results row, by index.
namespace RowPart {
inline constexpr int icon = 0;  ///< the category's icon in the first world
inline constexpr int times = 1;
inline constexpr int count = 2;
inline constexpr int equals = 3;
inline constexpr int points = 4;
/// The icons of the second and third worlds are children 5 and 6: the world + 4.
inline constexpr int worldIconOffset = 4;
}  // namespace RowPart

/// The parts that come before the count, and those that come with the points.
constexpr std::array<int, 2> partsBeforeCount{RowPart::times, RowPart::count};
constexpr std::array<int, 2> partsBeforePoints{RowPart::equals, RowPart::points};

/// The boss's own bonus, on top of what was scored.
constexpr int bossBonus = 2000;
/// With so long a combo the rank names the slaughter, unless the level was cleared thoroughly anyway.
constexpr int killerComboSteps = 16;

void setText(const Ref<Text>& text, long long value) {
    if (text) text->text = fmt::format("{}", value);
}

Ref<Object> objectOf(const Ref<Text>& text) { return text ? text->object() : Ref<Object>(); }

/// Rows of the enemies and the critters have a picture for each world.
bool hasWorldIcons(int row) { return row <= static_cast<int>(ScoreCategory::Enemy4) || row == 6; }

/// A count's next step toward its goal: big steps while far, single ones at the end. Either way round.
long long stepToward(long long shown, long long goal, long long big, long long bigFrom) {
    const long long left = goal - shown;
    const long long distance = left < 0 ? -left : left;
    long long step = 1;
    for (long long size = big, from = bigFrom; size > 1; size /= 10, from /= 10)
        if (distance >= from) {
            step = size;
            break;
        }
    return left < 0 ? -step : step;
}

}  // namespace

void SGmanagerScript::describeResults(Fields& fields) {
    PRESS_HANDLERS(fields, SGmanagerScript, buttonpress_scoreOK, buttonpress_scoreSkip);
    fields.optional("enemiesScoreList", enemiesScoreList, forEachScoreCategoryOrNone);
    OPTIONAL_FIELDS(fields, resultsWindow, results_txt_ScoreTitle, results_txt_Score, myHighScoreFX, scoreBossBonus,
                    rankObj, rankText, experienceParentObj, slider_exp_playerExperience, txt_exp_playerLevel,
                    txt_exp_rbGaugeMax, txt_previous_rbGaugeMax, txt_scoreCopy, btn_ScoreOK, btn_ScoreSkip,
                    powersWindowObj, unlockedLevelFX, sfxShowHighScore, sfxRankStamp, sfxMoveMenuItem, sfxBubblePop);
}

int SGmanagerScript::runScore() const { return GMscript::getSGscore(); }

void SGmanagerScript::playCountSound() { mainSoundPlayerScript::playAtRandomPitch(sfxMenuMove); }

bool SGmanagerScript::showsResultsRow(int row) const {
    const bool enemyRow = row <= static_cast<int>(ScoreCategory::Enemy4);
    if (enemyRow && (row >= enemyAppearRate.count() || enemyAppearRate[row] == 0)) return false;
    return !(bossLevel && row == static_cast<int>(ScoreCategory::ComboStep));
}

Routine SGmanagerScript::resultsScreen() {
    stop(&SGmanagerScript::clearLevelTimer);
    if (levelClearedRTB) levelClearedRTB->object()->destroy();
    levelOver = true;
    if (levelCleared)
        restart(&SGmanagerScript::resultsMusicDelayCo);
    else if (theGMscript)
        theGMscript->playMusic(Theme::Results);
    show(btn_pauseMenu, false);
    if (levelProgressSlider) show(levelProgressSlider->object()->parent(), false);
    mainMenuState = RunWindow::ResultsCounting;
    skipTaken = false;
    show(btn_ScoreSkip, true);
    co_await openUnaskedWindow(resultsWindow, asource, sfxWindowAppear);
    co_await waitReal(0.5f);
    show(SCOREparentOBJ, false);
    show(powersWindowObj, false);

    // The rows that are shown close up in the middle of the rows' places, so that no gap is left where a kind of
    // enemy that this level lacks would have been.
    List<Vec2> places;
    int shownRows = 0;
    for (int row = 0; row < enemiesScoreList.count(); ++row) {
        places.push_back(enemiesScoreList[row] ? enemiesScoreList[row]->localPosition() : Vec2{0, 0});
        if (showsResultsRow(row)) ++shownRows;
    }
    int placed = (enemiesScoreList.count() - shownRows) / 2;
    for (int row = 0; row < enemiesScoreList.count(); ++row) {
        if (!showsResultsRow(row)) continue;
        if (enemiesScoreList[row]) enemiesScoreList[row]->setLocalPosition(places[placed]);
        ++placed;
        co_await countResultsRow(row);
    }

    mainMenuState = RunWindow::ResultsScoring;
    show(btn_ScoreSkip, false);
    co_await waitReal(stepsDelay * 10);
    playOn(asource, sfxMenuMove);
    show(results_txt_ScoreTitle, true);
    co_await waitReal(stepsDelay * 5);
    playOn(asource, sfxMenuMove);
    show(objectOf(results_txt_Score), true);

    const int score = runScore();
    if (countDelay > 0) {
        co_await countScoreUp(score);
        recountScore(score);
    }
    setText(results_txt_Score, score);
    playOn(asource, sfxShowHighScore);
    co_await pulse(objectOf(results_txt_Score), 2, 0.1f);
    co_await waitReal(0.5f);

    if (levelCleared && bossLevel) {
        show(scoreBossBonus, true);
        playOn(asource, sfxShowHighScore);
        co_await wait(0.5f);
        playOn(asource, sfxShowHighScore);
        if (theGMscript) theGMscript->SGaddScoreWithoutFX(bossBonus);
        setText(results_txt_Score, runScore());
        co_await pulse(objectOf(results_txt_Score), 2, 0.2f);
        co_await waitReal(0.5f);
    }

    // The best score of any run, which the runner menu shows.
    if (savedParametersScript2& best = savedParametersScript2::current(); runScore() > best.highScore) {
        best.highScore = runScore();
        SaveLoad::Save();
    }

    if (myHighScoreFX) myHighScoreFX->ResetEffect();
    for (const Ref<Object>& row : enemiesScoreList) show(row, false);
    playOn(asource, sfxRankStamp ? sfxRankStamp : sfxShowHighScore);
    const float rank = rankValue();
    logDebug("% rank is {}", rank);
    rankTitle = rankTitleFor(rank, maxComboScore);
    if (rankText) rankText->text = rankTitle;
    show(rankObj, true);
    co_await wait(1);

    playOn(asource, sfxMenuMove);
    show(experienceParentObj, true);
    experienceToNextLevel = std::max(RunnerConfig::getExpToNextLevel(), 1);
    shownExperience =
        std::clamp<long long>(savedParametersScript2::current().playerExperience, 0, experienceToNextLevel);
    showExperience();
    co_await wait(stepsDelay * 5);

    co_await flyScoreToExperience();
    // What the screen showed last, the boss's bonus included.
    const long long experience = runScore();
    if (experience >= 1) co_await pourExperience(experience);

    // Written now, so that closing the game on the results keeps what the run earned: the experience, and the
    // coins, which the replay window then shows arriving.
    savedParametersScript2::current().playerExperience = static_cast<int>(shownExperience);
    bankRunCoins();
    SaveLoad::Save();
    co_await wait(stepsDelay * 10);
    show(btn_ScoreOK, true);
    mainMenuState = RunWindow::ResultsIdle;
    co_await waitReal(stepsDelay);
}

Routine SGmanagerScript::countResultsRow(int row) {
    const Ref<Object> line = enemiesScoreList[row];
    if (!line) co_return;
    const auto part = [&line](int index) { return index < line->childCount() ? line->child(index) : Ref<Object>(); };
    const auto partText = [&part](int index) {
        const Ref<Object> shown = part(index);
        return shown ? shown->get<Text>() : Ref<Text>();
    };

    playOn(asource, sfxMenuMove);
    show(line, true);
    const int world = runState().theLevel;
    if (hasWorldIcons(row) && world > code(RunnerWorld::SkyTerrace)) {
        show(part(RowPart::icon), false);
        show(part(world + RowPart::worldIconOffset), true);
    }
    co_await waitReal(stepsDelay);
    for (const int index : partsBeforeCount) {
        playOn(asource, sfxMenuMove);
        show(part(index), true);
        co_await waitReal(stepsDelay);
    }

    const int tally = enemiesKilledScore[row];
    const Ref<Text> count = partText(RowPart::count);
    if (countDelay > 0) {
        for (int shown = 0; shown <= tally; ++shown) {
            setText(count, shown);
            playCountSound();
            co_await waitReal(countDelay);
        }
    } else {
        setText(count, std::max(tally, 0));
        playCountSound();
    }
    co_await waitReal(stepsDelay);

    for (const int index : partsBeforePoints) {
        playOn(asource, sfxMenuMove);
        show(part(index), true);
        co_await waitReal(stepsDelay);
    }

    const Ref<Text> points = partText(RowPart::points);
    const long long each = enemiesPointsValue[row];
    for (long long counted = 0; counted < tally;) {
        counted += stepToward(counted, tally, 100, 200);
        setText(points, counted * each);
        playCountSound();
        if (countDelay > 0)
            co_await waitReal(countDelay);
        else
            co_await nextFrame();
    }
    co_await waitReal(stepsDelay);

    if (countDelay != 0)
        co_await waitReal(0.125f);
    else
        co_await wait(0.03f);
}

Routine SGmanagerScript::countScoreUp(int score) {
    for (long long shown = 0; shown != score;) {
        shown += stepToward(shown, score, 1000, 2000);
        setText(results_txt_Score, shown);
        playCountSound();
        co_await waitReal(countDelay);
    }
}

void SGmanagerScript::recountScore(int score) {
    long long counted = 0;
    for (int row = 0; row < enemiesScoreList.count(); ++row) {
        if (enemiesKilledScore[row] <= 0) continue;
        counted += static_cast<long long>(enemiesKilledScore[row]) * enemiesPointsValue[row];
        playCountSound();
    }
    if (counted != score) logDebug("WARNING: score not the same. Counted {} but was {}", counted, score);
}

Routine SGmanagerScript::pulse(Ref<Object> target, float growth, float step) {
    if (!target) co_return;
    const Vec2 resting = target->scale();
    const Vec2 swollen = resting * growth;
    const List<Ref<Object>> pulsing{target};
    co_await blendScale(pulsing, resting, swollen, step);
    co_await blendScale(pulsing, swollen, resting, step);
}

float SGmanagerScript::rankValue() const {
    if (rank_enemiesSpawned >= 1)
        return static_cast<float>(rank_enemiesKilled + rank_tenthsComboReached - rank_crittersHit) /
               (static_cast<float>(rank_enemiesSpawned) * 0.25f * 3);
    if (bossLevel) return 1.5f - 0.2f * static_cast<float>(rank_crittersHit);
    return 0;
}

std::string_view SGmanagerScript::rankTitleFor(float rank, int longestCombo) {
    if (rank < 1 && longestCombo >= killerComboSteps) {
        if (longestCombo < 30) return "Murderous Unicorn";
        if (longestCombo < 50) return "Serial Killer Unicorn";
        return "Berserker Unicorn";
    }
    if (rank <= 0.2f) return "Baby Unicorn";
    if (rank <= 0.4f) return "Little Pony";
    if (rank <= 0.7f) return "Steadfast Unicorn";
    if (rank <= 1.0f) return "Badass Unicorn";
    if (rank <= 1.2f) return "Royal Unicorn";
    if (rank <= 1.4f) return "Hero Unicorn";
    return "Legendary Unicorn";
}

void SGmanagerScript::showExperience() {
    const savedParametersScript2& saved = savedParametersScript2::current();
    if (slider_exp_playerExperience) {
        slider_exp_playerExperience->setMaximum(static_cast<float>(experienceToNextLevel));
        slider_exp_playerExperience->setValue(static_cast<float>(shownExperience));
    }
    setText(txt_exp_playerLevel, static_cast<long long>(saved.playerLevel) + 1);
    setText(txt_exp_rbGaugeMax, RunnerConfig::getMaxRBgauge());
}

Routine SGmanagerScript::flyScoreToExperience() {
    playOn(asource, sfxMoveMenuItem);
    const Ref<Object> copy = objectOf(txt_scoreCopy);
    if (copy && results_txt_Score && slider_exp_playerExperience) {
        txt_scoreCopy->text = results_txt_Score->text;
        copy->setActive(true);
        const Vec2 from = copy->position();
        const Vec2 fromScale = copy->scale();
        const Vec2 to = slider_exp_playerExperience->object()->position();
        const Vec2 toScale{0.2f, 0.2f};
        float step = 0.028f;
        for (float travelled = 0; travelled < 1 && copy; travelled += step, step += 0.008f) {
            copy->setPosition(lerp(from, to, travelled));
            copy->setScale(lerp(fromScale, toScale, travelled));
            co_await wait(tick);
        }
        if (copy) {
            copy->setActive(false);
            copy->setPosition(from);
            copy->setScale(fromScale);
        }
    }
    if (asource) {
        asource->stop();
        asource->playOnce(sfxBubblePop);
    }
}

Routine SGmanagerScript::pourExperience(long long experience) {
    while (experience > 0) {
        // A gauge that is already full, from a saved record that says so, levels up before it takes more.
        if (shownExperience >= experienceToNextLevel) {
            levelUp();
            co_await nextFrame();
            continue;
        }
        const long long poured = experience >= 200 ? 100 : experience >= 20 ? 10 : experience;
        playOn(asource, sfxMenuMove);
        // What goes beyond the gauge's end is lost, as the gauge stops there.
        shownExperience = std::min(shownExperience + poured, experienceToNextLevel);
        experience -= poured;
        showExperience();
        if (stepsDelay != 0)
            co_await wait(0.05f);
        else
            co_await wait(0.02f);
        if (shownExperience >= experienceToNextLevel) {
            levelUp();
            co_await nextFrame();
        }
    }
}

void SGmanagerScript::levelUp() {
    setText(txt_previous_rbGaugeMax, RunnerConfig::getMaxRBgauge());
    show(objectOf(txt_previous_rbGaugeMax), true);
    savedParametersScript2& saved = savedParametersScript2::current();
    raiseCount(saved.playerLevel);
    // The new level starts from none; the file must not pair it with the experience of the level before.
    saved.playerExperience = 0;
    SaveLoad::Save();
    // The gauge keeps its length: the rest of this score fills toward the same end, not the new level's.
    shownExperience = 0;
    showExperience();
    restart(&SGmanagerScript::animateLevelUpCo);
}

Routine SGmanagerScript::animateLevelUpCo() {
    if (asource) {
        asource->playOnce(sfxUnlock2);
        asource->playOnce(sfxBubblePop);
    }
    const Ref<Object> level = objectOf(txt_exp_playerLevel);
    if (level && unlockedLevelFX) spawn(unlockedLevelFX, level->position(), 0, resultsWindow);
    const List<Ref<Object>> growing{level, objectOf(txt_exp_rbGaugeMax)};
    const Vec2 resting{1, 1};
    const Vec2 swollen{2, 2};
    co_await blendScale(growing, resting, swollen, 0.1f);
    co_await wait(0.7f);
    co_await blendScale(growing, swollen, resting, 0.1f);
}

// The victory tune of a cleared level plays to its end before the results theme takes over.
Routine SGmanagerScript::resultsMusicDelayCo() {
    const Ref<SoundSource> music = theGMscript ? theGMscript->getMusicPlayer() : Ref<SoundSource>();
    if (!music) co_return;
    music->loop = false;
    while (music && music->isPlaying()) co_await wait(0.1f);
    if (theGMscript) theGMscript->playMusic(Theme::Results);
    if (music) music->loop = true;
}

void SGmanagerScript::buttonpress_scoreOK() {
    if (mainMenuState != RunWindow::ResultsIdle) return;
    // Only the last boss beaten leads to the ending; clearing the level before it unlocks that boss like any level.
    const bool lastBossBeaten =
        levelCleared && bossLevel && runState().selectedSubLevel == SGmenuManagerScriptStatics::maxUnlockableLevels;
    if (lastBossBeaten && sceneExists("IntroScene")) {
        mainMenuState = RunWindow::ReplayOpening;
        // The results have saved the run's coins; one that landed on the display after them is saved here.
        if (currentCoins > 0) {
            bankRunCoins();
            SaveLoad::Save();
        }
        storyState().cutscene = 1;
        loadScene("IntroScene");
        return;
    }
    restart(&SGmanagerScript::scoreOKCo);
}

void SGmanagerScript::bankRunCoins() {
    if (currentCoins <= 0) return;
    savedParametersScript2::addCoins(currentCoins);
    paidRunCoins = static_cast<int>(std::min<std::int64_t>(std::int64_t{paidRunCoins} + currentCoins, INT_MAX));
    currentCoins = 0;
}

Routine SGmanagerScript::scoreOKCo() {
    mainMenuState = RunWindow::ReplayOpening;
    playOn(asource, sfxMenuOK);
    co_await closeWindow(resultsWindow, asource, sfxWindowClose);
    restart(&SGmanagerScript::openReplayWindow);
}

void SGmanagerScript::buttonpress_scoreSkip() {
    // Once, and only while the rows count: the skip lowers the delays that the rest of the results read.
    if (mainMenuState != RunWindow::ResultsCounting || skipTaken) return;
    skipTaken = true;
    show(btn_ScoreSkip, false);
    restart(&SGmanagerScript::scoreSkip);
}

Routine SGmanagerScript::scoreSkip() {
    logDebug("SKIP SCORE");
    if (asource) {
        skippedVolume = asource->volume;
        asource->volume = skippedVolume * 0.75f;
    }
    stepsDelay = 0.02f;
    countDelay = 0;
    while (mainMenuState == RunWindow::ResultsCounting || mainMenuState == RunWindow::ResultsScoring)
        co_await nextFrame();
    stepsDelay = 0.1f;
    countDelay = 0.02f;
    if (asource) asource->volume = skippedVolume;
}

}  // namespace game
