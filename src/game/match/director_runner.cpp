// The match director's share of a run: the run score, the rainbow gauge that is the hero's fuel, and the music that
// the runner asks for by number.

#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/music_player.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"

namespace game {
namespace {

/// A loss is shown in this, a gain in the template's own colour.
constexpr Color lossColor{1, 0.24f, 0.3f, 1};
/// Keeps a floating number beside the running camera for a moment while it drops away.
constexpr Vec2 numberDrift{25, 0};
constexpr float numberSeconds = 0.75f;
/// Numbers that come in a burst, as when one blow takes several enemies, take the places of a small grid below where
/// they leave, row by row, rather than pile up on one spot. The steps are in the display's units: a column is wider
/// than "+200" and a row taller than its letters, and two columns keep the score's numbers clear of the gauge's. Eight
/// rows hold the sixteen numbers of a wave that takes eight enemies with their combo steps.
constexpr int burstColumns = 2;
constexpr int burstRows = 8;
constexpr Vec2 burstStep{100, -44};
/// Each wave blast leans this far, in degrees, to one side of the line to its reference.
constexpr float waveBlastSpread = 25;

}  // namespace

void GMscript::describeRunner(Fields& fields) {
    OPTIONAL_FIELDS(fields, ost_results, ost_victory, SGscoreTxt, rainbowGaugeSlider, numbersFXparent, prescoreFX,
                    prerbGaugeFX, prewaveBlastFX, testRBgaugeDelay);
}

void GMscript::setUpRunnerDelays() {
    // The runner menus always play at the usual pace; a tool stands in for the editor's test set-up.
    if (runState().notTesting) {
        testRBgaugeDelay = 0;
    } else if (runTestSetup().active && runTestSetup().gaugeDelay > 0) {
        testRBgaugeDelay = runTestSetup().gaugeDelay;
    }
    if (testRBgaugeDelay != 0) rbGaugeDelay = testRBgaugeDelay;
}

// Music

void GMscript::playMusic(Theme music) {
    logDebug("play music {} vol is {}", code(music), musicSource->volume);
    musicSource->ignoresListenerPause = true;
    mymusicplayer->resetVolume();
    musicSource->stop();
    switch (music) {
        case Theme::Boss:
        case Theme::DeathWave:
        case Theme::DeathWaveBoss: return mymusicplayer->PlayMusic(music);
        case Theme::Results:
            musicSource->clip = ost_results;
            musicSource->loop = true;
            return musicSource->play();
        case Theme::Victory:
            musicSource->clip = ost_victory;
            musicSource->play();
            restart(&GMscript::victoryMusicDelay);
            return;
        case Theme::HeedPause: musicSource->ignoresListenerPause = false; return;
        default: return;
    }
}

Routine GMscript::victoryMusicDelay() {
    musicSource->loop = false;
    while (musicSource->isPlaying()) co_await waitReal(0.1f);
    musicSource->loop = true;
    musicSource->clip = ost_results;
    musicSource->play();
}

void GMscript::resetMusicPlayerVolume() { musicSource->volume = ogMusicPlayerVolume; }

Routine GMscript::fadeoutmusic() { co_await mymusicplayer->fadeoutmusic(); }

// The run score

int GMscript::getSGscore() { return runState().SGscore; }

void GMscript::SGscoreModstatic(ScoreCategory category) {
    const Ref<GMscript> director = mainInstance();
    const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance();
    if (!director || !run) return;
    director->SGscoreMod(run->getScoreForEnemy(code(category)));
    run->modifyKilledScore(code(category));
}

void GMscript::SGscoreMod(int scoreMod) {
    runState().SGscore += scoreMod;
    SGscoreTxt->text = fmt::format("{}", runState().SGscore);
    spawnScoreFX(scoreMod);
}

void GMscript::SGaddScoreWithoutFX(int scoreMod) { runState().SGscore += scoreMod; }

void GMscript::spawnScoreFX(int scoreMod) {
    const Ref<Object> number = spawn(prescoreFX, SGscoreTxt->position(), 0, numbersFXparent);
    const Ref<Text> text = number->getInChildren<Text>();
    if (scoreMod >= 0) {
        text->text = fmt::format("+{}", scoreMod);
    } else {
        // Written as the magnitude after one minus sign, so that a loss never reads "--25".
        text->text = fmt::format("-{}", -static_cast<long long>(scoreMod));
        text->color = lossColor.withAlpha(text->color.a);
    }
    placeInBurst(number, scoreBurst);
    textFX(number);
}

void GMscript::textFX(Ref<Object> number) const {
    // The push is in the display's own units, which the canvas scales to the view.
    if (const Ref<Body> body = number->get<Body>()) body->addImpulse(numberDrift * number->worldScale().x);
    number->destroyAfter(numberSeconds);
}

void GMscript::placeInBurst(const Ref<Object>& number, NumberBurst& burst) {
    // A number that leaves once the last one has gone starts the grid again, at the place of its own.
    if (!burst.latest) burst.next = 0;
    const int place = burst.next % (burstColumns * burstRows);
    const int column = place % burstColumns;
    const int row = place / burstColumns;
    const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
    number->translate(Vec2{burstStep.x * cell.x, burstStep.y * cell.y} * number->worldScale().x);
    burst.latest = number;
    ++burst.next;
}

// The rainbow gauge

Routine GMscript::rainbowGaugeCo() {
    const auto most = static_cast<float>(RunnerConfig::getMaxRBgauge());
    rainbowGauge = most;
    rainbowGaugeSlider->setMaximum(most);
    rainbowGaugeSlider->setValue(most);
    while (!matchon && !(runner() && runner()->getMatchOn())) co_await wait(0.1f);

    while (true) {
        if (rainbowGauge > 0) changeRainbowGauge(-1, true);
        co_await wait(rbGaugeDelay);
    }
}

void GMscript::changeRainbowGauge(float amount, bool lossOverTime) {
    rainbowGauge = std::clamp(rainbowGauge + amount, 0.f, rainbowGaugeSlider->maximum());
    // The runner director ignores a request while one is already under way.
    if (rainbowGauge <= 0)
        if (const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance()) run->start(&SGmanagerScript::stopGame, 0);
    rainbowGaugeSlider->setValue(rainbowGauge);
    if (!lossOverTime) spawnRBgaugeFX(amount);
}

void GMscript::changeRainbowGaugeStatic(float amount) {
    if (const Ref<GMscript> director = mainInstance()) director->changeRainbowGauge(amount, false);
}

void GMscript::playerDamageRB() {
    constexpr int shareOfGauge = 10;
    changeRainbowGauge(-static_cast<float>(static_cast<int>(rainbowGaugeSlider->maximum() / shareOfGauge)), false);
}

void GMscript::spawnRBgaugeFX(float amount) {
    const Ref<Object> number = spawn(prerbGaugeFX, rainbowGaugeSlider->position(), 0, numbersFXparent);
    number->getInChildren<Text>()->text = fmt::format("{}{:.7g}", amount >= 0 ? "+" : "-", std::abs(amount));
    placeInBurst(number, gaugeBurst);
    textFX(number);
}

// Effects of the powers

void GMscript::spawnWaveBlastFX(Vec2 originPos, Vec2 referencePosition) const {
    if (!prewaveBlastFX) return;
    for (const float lean : {waveBlastSpread, -waveBlastSpread}) {
        const Ref<Object> blast = spawn(prewaveBlastFX, originPos);
        blast->setUp(referencePosition - originPos);
        blast->setAngle(blast->angle() + lean);
    }
}

}  // namespace game
