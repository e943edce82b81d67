#include "game/stages/hazard_helpers.h"

namespace game {

/// A puff of foam that swells, spins and melts away.
class waterMoutonScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mysprite", mysprite); }
    void onFirstFrame() override { start(&waterMoutonScript::flufflife); }

private:
    void show(float size) {
        setScale(size);
        mysprite->rotate(3);
    }

    Routine flufflife() {
        for (float size = 1; size < 1.5f; size += 0.05f) {
            show(size);
            co_await wait(tick);
        }
        for (float size = 1.5f; size > 0; size -= 0.05f) {
            show(size);
            co_await wait(tick);
        }
        destroyObject();
    }

    Ref<Object> mysprite;
};

/// Keeps foam on the wave's face, and leaves a trail of it behind.
class waterWaveScript final : public Component {
public:
    void describe(Fields& fields) override { REQUIRED_FIELDS(fields, watermouton, myhead); }

    void onFirstFrame() override {
        start(&waterWaveScript::spawnmoutons);
        start(&waterWaveScript::spawnmoutons2);
    }

private:
    Routine spawnmoutons() {
        while (true) {
            const Vec2 foot = localPosition();
            const float band = (myhead->localPosition().y - foot.y) / 10;
            for (int i = 0; i <= 10; ++i) {
                const float height = band * (static_cast<float>(i) + randomFloat(0, 1));
                spawn(watermouton, position(), 0, object())->setLocalPosition(foot + Vec2{0, height});
            }
            co_await wait(0.25f);
        }
    }

    Routine spawnmoutons2() {
        while (true) {
            const Ref<Object> puff = spawn(watermouton, position(), 0, object());
            co_await wait(0.05f);
            if (puff) puff->setParent({});
        }
    }

    Template watermouton;
    Ref<Object> myhead;  ///< the crest
};

/// Sits at the centre of the air and swings a wave along its rim, from either side, all through the match.
class waveManScript final : public Component {
public:
    void describe(Fields& fields) override {
        REQUIRED_FIELDS(fields, spawnpoint, prewave, predrop, wavesound, wavecrashsound);
    }

    void onFirstFrame() override {
        asource = get<SoundSource>();
        start(&waveManScript::spawndroplets);
        start(&waveManScript::wavespawn);
    }

private:
    static constexpr float myradius = 31.3f;
    static constexpr int startDegrees = 92;

    Routine spawndroplets() {
        while (true) {
            const float radians = randomFloat(-70, 70);  // many turns, so anywhere on the rim
            spawn(predrop, position() + myradius * Vec2{std::cos(radians), std::sin(radians)}, 0);
            co_await wait(tick);
        }
    }

    Routine wavespawn() {
        co_await untilMatchIsOn();
        while (true) {
            const float wavedir = randomInt(0, 2) == 0 ? -1.f : 1.f;
            const Ref<Object> wave = raiseWave(wavedir);
            for (int degrees = startDegrees - 1; degrees >= -startDegrees; --degrees) {
                setAngle(wavedir * static_cast<float>(degrees));
                co_await wait(tick);
            }
            crash(wave);
            co_await wait(3);
        }
    }

    /// With `wavedir` +1 it starts on the right.
    Ref<Object> raiseWave(float wavedir) {
        setAngle(wavedir * startDegrees);
        asource->playOnce(wavesound);
        const Ref<Object> wave = spawn(prewave, spawnpoint->position(), 0, spawnpoint);
        wave->setLocalAngle(0);
        frameHazard(wave);
        if (wavedir < 0) wave->mirror();
        start(&waveManScript::wavesize, wave, wavedir);
        return wave;
    }

    /// It spreads and sinks as it runs; one that starts low ends up as a trough under the surface.
    Routine wavesize(Ref<Object> wave, float wavedir) {
        while (wave->scale().y > -5) {
            wave->setScale(wave->scale() + Vec2{wavedir * 0.02f, -0.05f});
            co_await wait(tick);
        }
    }

    void crash(Ref<Object> wave) {
        stop(&waveManScript::wavesize);
        for (const Ref<Object>& part : wave->children())
            if (part->has<waterMoutonScript>()) part->setParent({});
        unframeHazard(wave);
        wave->destroy();
        asource->stop();
        asource->playOnce(wavecrashsound);
    }

    Ref<Object> spawnpoint;  ///< a child, on the rim
    Template prewave;
    Template predrop;
    Sound wavesound;
    Sound wavecrashsound;
    Ref<SoundSource> asource;
};

REGISTER_COMPONENT(waterMoutonScript);
REGISTER_COMPONENT(waterWaveScript);
REGISTER_COMPONENT(waveManScript);

}  // namespace game
