#pragma once

// Sounds that outlast the object that causes them.

#include "game/shared/prelude.h"

namespace game {

/// Plays the last sound of a broken thing. All of them share one source, so a chain of breaks is not deafening.
class dieSFXobjScript final : public Component {
public:
    /// The shared source. It is empty once the object that carries it has gone, and keeps its last pitch and volume.
    static Ref<SoundSource> asource();

    void onCreate() override { sharedSource(); }
    /// The same, made on this object if need be.
    Ref<SoundSource> sharedSource();
    void playSound(Sound theClip);

private:
    Routine clipDelay(float delayLength);
};

/// Plays a sound once, on an object of its own.
class playSoundScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void playthesound() const;

private:
    Sound theSound;
    float rdmPitch = 0;      ///< the pitch strays by up to this much
    float customVolume = 0;  ///< 0 is full volume
    bool awaitActivation = false;
};

}  // namespace game
