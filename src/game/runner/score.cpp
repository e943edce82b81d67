// The run's score by category, the kill combo with its draining gauge and its rewards, and the coins that fly to the
// coin display. The run score itself and its floating numbers are the match director's.

#include "game/effects/bounce.h"
#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/match/sound_player.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_record.h"

namespace game {

namespace {

constexpr int bigComboStep = 10;
constexpr int rainbowComboStep = 5;
constexpr float comboRainbowGain = 20;
constexpr float comboPitchBase = 0.5f;
constexpr float comboPitchPerStep = 0.05f;
/// A longer spree drains the gauge faster: by one more per tick for every 25 of it.
constexpr float spreeDrainDivisor = 25;
constexpr float totalShownSeconds = 3;

constexpr float pulseScale = 1.7f;
constexpr float pulseStep = 0.2f;
/// The lerp value stops short of 1: the number swells to 1.56 before it shrinks.
constexpr int pulseSteps = 5;

/// A coin is counted once it is this near the display, or after 50 moves at most.
constexpr float coinArrival = 1;
constexpr float coinLerpStep = 0.02f;

/// The blob bursts a little lower than a bubble.
constexpr float blobPopPitch = 0.8f;

}  // namespace

void SGmanagerScript::describeScore(Fields& fields) {
    OPTIONAL_FIELDS(fields, comboSlider, txt_currentComboSpree, txt_currentComboSpreeParent, txt_totalComboScore,
                    coinHUD, comboasource, Coinasource, sfxCombo, sfxBigCombo, sfxComboResult, sfxGetRainbow, sfxFart2);
}

int SGmanagerScript::getScoreForEnemy(int category) const {
    if (category < 0 || category >= enemiesPointsValue.count()) return 0;
    return enemiesPointsValue[category];
}

void SGmanagerScript::modifyKilledScore(int category) {
    if (category < 0 || category >= enemiesKilledScore.count()) return;
    ++enemiesKilledScore[category];
    const auto c = static_cast<ScoreCategory>(category);
    if (c != ScoreCategory::ComboStep && c != ScoreCategory::CritterHit && c != ScoreCategory::HeroHurt &&
        c != ScoreCategory::Coin)
        addToCombo();
    std::vector<int>& counters = powersUnlockConditionsStats();
    if (c == ScoreCategory::Enemy1 && runState().theLevel == code(RunnerWorld::SkyTerrace))
        raiseCount(counters[code(RunnerPower::ZapCloud)]);
    if (c == ScoreCategory::Enemy3) raiseCount(counters[code(RunnerPower::Blob)]);
}

void SGmanagerScript::addToCombo() {
    ++currentComboSpree;
    resetComboTimer();
    const int spree = currentComboSpree;
    if (spree < 2) return;

    if (!comboing && comboSlider) {
        comboSlider->object()->setActive(true);
        if (const Ref<bounceFXscript> bounce = comboSlider->get<bounceFXscript>())
            bounce->bounceSprite(Bounce::TallThenWide, 0);
    }
    comboing = true;
    if (txt_currentComboSpree) {
        txt_currentComboSpree->text = fmt::format("{}", spree);
        if (const Ref<effectsScript> effect = txt_currentComboSpree->get<effectsScript>()) effect->ResetEffect();
    }
    if (comboasource) {
        if (spree % bigComboStep != 0) {
            comboasource->stop();
            comboasource->pitch = static_cast<float>(spree) * comboPitchPerStep + comboPitchBase;
            comboasource->playOnce(sfxCombo);
        } else {
            comboasource->playOnce(sfxBigCombo);
        }
    }
    if (spree % bigComboStep == 0) restart(&SGmanagerScript::comboSpreeParentSizeCo);

    GMscript::SGscoreModstatic(ScoreCategory::ComboStep);

    if (spree % rainbowComboStep == 0) {
        playOn(asource, sfxGetRainbow);
        changeRainbowGauge(comboRainbowGain, false);
    }

    // A combo that reaches a locked power's amount unlocks it after the run.
    const std::vector<bool>& unlocked = savedParametersScript2::current().unlockedPowers;
    std::vector<int>& counters = powersUnlockConditionsStats();
    for (const RunnerPower power : {RunnerPower::Wings, RunnerPower::DeathWave}) {
        const int p = code(power);
        const int amount = SGmenuManagerScriptStatics::powerUnlockConditionInt[p];
        if (!unlocked[p] && counters[p] < amount && spree >= amount) counters[p] = spree;
    }

    if (spree % bigComboStep == 0) ++rank_tenthsComboReached;
}

void SGmanagerScript::resetComboTimer() {
    changeComboGauge(maxComboGaugeValue);
    restart(&SGmanagerScript::countdownComboGauge);
}

Routine SGmanagerScript::countdownComboGauge() {
    co_await wait(tick);
    while (comboGaugeValue > 0) {
        const float drain =
            fasterComboTimerWithNumber ? 1 + static_cast<float>(currentComboSpree) / spreeDrainDivisor : 1.f;
        changeComboGauge(-drain);
        co_await wait(tick);
    }
}

void SGmanagerScript::changeComboGauge(float newValue) {
    comboGaugeValue = std::clamp(comboGaugeValue + newValue, 0.f, maxComboGaugeValue);
    if (comboSlider) comboSlider->setValue(comboGaugeValue);
    if (comboGaugeValue > 0) return;

    --currentComboSpree;
    const int steps = std::max(currentComboSpree, 0);
    if (comboing) {
        mainSoundPlayerScript::play(sfxComboResult);
        if (txt_totalComboScore) {
            txt_totalComboScore->text = fmt::format("Combo + {}", steps * comboScoreValue);
            txt_totalComboScore->object()->setActive(true);
        }
        restart(&SGmanagerScript::totalComboScoreDisplayDelayCo);
        if (comboSlider) comboSlider->object()->setActive(false);
        comboing = false;
    }
    maxComboScore = std::max(maxComboScore, steps);
    currentComboSpree = 0;
}

Routine SGmanagerScript::endCombo() {
    if (!comboing) co_return;
    stop(&SGmanagerScript::countdownComboGauge);
    changeComboGauge(-maxComboGaugeValue);
    co_await wait(1);
}

Routine SGmanagerScript::totalComboScoreDisplayDelayCo() {
    co_await wait(totalShownSeconds);
    if (txt_totalComboScore) txt_totalComboScore->object()->setActive(false);
}

/// The spree number swells by half and more, and shrinks back, in a tenth of a second each way.
Routine SGmanagerScript::comboSpreeParentSizeCo() {
    if (!txt_currentComboSpreeParent) co_return;
    const Ref<Object> number = txt_currentComboSpreeParent;
    const Vec2 resting{1, 1};
    const Vec2 big{pulseScale, pulseScale};
    number->setScale(resting);
    for (int step = 0; step < pulseSteps; ++step) {
        if (!number) co_return;
        number->setScale(lerp(resting, big, pulseStep * static_cast<float>(step)));
        co_await waitReal(tick);
    }
    if (!number) co_return;
    const Vec2 reached = number->scale();
    for (int step = 0; step < pulseSteps; ++step) {
        if (!number) co_return;
        number->setScale(lerp(reached, resting, pulseStep * static_cast<float>(step)));
        co_await waitReal(tick);
    }
    if (number) number->setScale(resting);
}

void SGmanagerScript::getCoin(int value, Ref<Object> coin) {
    if (coin) start(&SGmanagerScript::coinFlight, value, coin);
    GMscript::SGscoreModstatic(ScoreCategory::Coin);
}

Routine SGmanagerScript::coinFlight(int coinValue, Ref<Object> theCoin) {
    if (Coinasource) {
        Coinasource->stop();
        Coinasource->playOnce(sfx_coin);
    }
    // The fighter hands over what it touched, the collectible under the coin's root; the whole coin flies.
    const Ref<Object> coin = theCoin->parent() ? theCoin->parent() : theCoin;
    // A removed collider is switched off at once, so a second one of this coin that touches the hero in the same step,
    // after another pick-up, cannot have it counted twice.
    for (const Ref<Collider>& collider : coin->getAllInChildren<Collider>()) collider->remove();
    for (float t = 0; coin && coinHUD && t < 1; t += coinLerpStep) {
        coin->setPosition(lerp(coin->position(), coinHUD->position(), t));
        if (distance(coin->position(), coinHUD->position()) < coinArrival) break;
        co_await wait(tick);
    }
    playOn(asource, sfxMenuMove);
    if (coin) coin->destroy();
    currentCoins += coinValue;
    if (coinHUD)
        if (const Ref<Text> text = coinHUD->getInChildren<Text>()) text->text = fmt::format("{}", currentCoins);
}

void SGmanagerScript::getHurt() {
    if (bossLevel) ++rank_crittersHit;
    GMscript::SGscoreModstatic(ScoreCategory::HeroHurt);
    // A blow to the Butt Unicorn squeezes one out.
    if (currentUnicorn == code(UnicornType::Butt) && buttVAO) fart();
}

void SGmanagerScript::enemydeath(Vec2 deathPos) {
    ++rank_enemiesKilled;
    trySpawnPower(deathPos);
}

void SGmanagerScript::deathSound() {
    if (blobProj) mainSoundPlayerScript::playAtPitch(sfxBubblePop, blobPopPitch);
    if (currentUnicorn == code(UnicornType::Butt) && asource) asource->playOnce(sfxFart2);
}

}  // namespace game
