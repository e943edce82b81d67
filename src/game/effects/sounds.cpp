/*
 * Plays sounds so that they do not depend on the object that asks for them. Death sounds share one
 * source kept in the application state, carried by whichever component first needed it and made
 * anew once that is gone. Other sounds get a new object each, which is destroyed after the clip's
 * length.
 */
#include "game/effects/sounds.h"

namespace game {

REGISTER_COMPONENT(dieSFXobjScript);
REGISTER_COMPONENT(playSoundScript);

namespace {
struct DeathSounds {
    Ref<SoundSource> asource;
    Sound lastPlayedClip;  ///< only for a moment after it began
};
}  // namespace

Ref<SoundSource> dieSFXobjScript::asource() { return appState<DeathSounds>().asource; }

Ref<SoundSource> dieSFXobjScript::sharedSource() {
    if (!asource()) appState<DeathSounds>().asource = object()->add<SoundSource>();
    return asource();
}

void dieSFXobjScript::playSound(Sound theClip) {
    const Ref<SoundSource> source = sharedSource();
    // The remembered clip is soon cleared, so only a repeat of the same clip within that short
    // time skips the stop.
    if (appState<DeathSounds>().lastPlayedClip != theClip) source->stop();
    source->clip = theClip;
    source->play();
    start(&dieSFXobjScript::clipDelay, theClip.length() - 0.05f);
}

Routine dieSFXobjScript::clipDelay(float delayLength) {
    appState<DeathSounds>().lastPlayedClip = asource()->clip;
    // A clip of 1 second is remembered for 0.15, one of 0.12 for 0.07, and one under 0.05 for no
    // time.
    co_await wait(std::clamp(delayLength, 0.f, 0.15f));
    appState<DeathSounds>().lastPlayedClip = {};
}

void playSoundScript::describe(Fields& fields) {
    fields.required("theSound", theSound);
    OPTIONAL_FIELDS(fields, rdmPitch, customVolume, awaitActivation);
}

void playSoundScript::onFirstFrame() {
    if (!awaitActivation) playthesound();
}

void playSoundScript::playthesound() const {
    const Ref<SoundSource> source = createObject("sound")->add<SoundSource>();
    if (customVolume != 0) source->volume = customVolume;
    if (rdmPitch != 0) source->pitch += randomFloat(-rdmPitch, rdmPitch);
    source->playOnce(theSound);
    source->destroyObjectAfter(theSound.length());
}

}  // namespace game
