/*
 * Plays the strike's sound and runs the bolt's short life. One routine stretches it in ramps and
 * then destroys the object, which bounds the endless flashing of the other.
 */
#include "game/stages/thunder/lightning.h"

#include "game/match/sound_player.h"
#include "game/shared/match_settings.h"

namespace game {

REGISTER_COMPONENT(lightningScript);

void lightningScript::describe(Fields& fields) {
    fields.required("sfxLightning", sfxLightning);
    OPTIONAL_FIELDS(fields, mymaxsize, framedelay);
}

void lightningScript::onFirstFrame() {
    mainSoundPlayerScript::playAtRandomPitch(sfxLightning);
    // A length of 0 counts as unset, and becomes ten times the vertical scale the bolt was spawned
    // with.
    if (mymaxsize == 0) mymaxsize = 10 * scale().y;
    start(&lightningScript::lightsize);
    if (!settings().epilepsyoff) start(&lightningScript::colorflash);
}

Routine lightningScript::lightsize() {
    /// In eighteenths of the full length: three lunges, with a flinch between them.
    struct Ramp {
        float from, to, step;
    };
    static constexpr auto ramps =
        arrayOf<Ramp>({{1, 7, 1}, {7, 5.5f, -0.5f}, {5.5f, 12.5f, 1}, {12.5f, 11, -0.5f}, {11, 18, 1}});
    for (const Ramp ramp : ramps) {
        // The end value is included: 7 down to 5.5 gives 7, 6.5, 6 and 5.5. Testing with != works
        // because halves are exact in a float; a step such as 0.1 could miss the end and run on.
        for (float length = ramp.from; length != ramp.to + ramp.step; length += ramp.step) {
            setScale({scale().x, mymaxsize / 18 * length});
            co_await wait(framedelay);
        }
    }
    co_await wait(0.1f);
    destroyObject();
}

Routine lightningScript::colorflash() {
    const auto mysprite = getInChildren<Sprite>();
    for (bool bright = true;; bright = !bright) {
        mysprite->flashAmount = bright ? 0.8f : 0.5f;
        co_await wait(0.05f);
    }
}

}  // namespace game
