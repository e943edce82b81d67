#pragma once

#include "engine/content/asset_handle.h"
#include "engine/content/value.h"
#include "engine/core/component.h"

namespace engine {

struct SoundData;

/// A sound effect, jingle or piece of music, such as "creatures/dragon/flap". An empty one plays nothing.
class Sound : public AssetHandle<SoundData> {
public:
    static Sound load(const Value& name);

    const SoundData* data() const { return data_; }
    /// In seconds.
    float length() const;
};

/// Plays one clip and any number of one-shots. It keeps its own time, in real seconds, so the game behaves the same
/// with or without a sound device. Its public members are its fields; volume and pitch act on all that it plays.
class SoundSource final : public Component {
public:
    struct Voice {
        std::uint64_t id;
        Sound sound;
        float volume;
        bool isClip;
        float seconds = 0;  ///< how far it has played
    };

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override { stop(); }

    /// Starts `clip` from its beginning, or goes on after `pause`.
    void play();
    void playOnce(Sound sound, float loudness = 1);
    /// Cuts the one-shots too.
    void stop();
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    /// Counts one-shots, and stays true under the listener's pause.
    bool isPlaying() const { return !isPaused_ && !voices_.empty(); }

    // For the engine.
    bool isHalted() const;
    const std::vector<Voice>& voices() const { return voices_; }
    void advance(float seconds);

    Sound clip;
    bool loop = false;
    bool playOnEnable = false;
    bool ignoresListenerPause = false;
    float volume = 1;  ///< heard as at most 1
    float pitch = 1;

private:
    void addVoice(Sound sound, float loudness, bool isClip);

    std::vector<Voice> voices_;
    bool isPaused_ = false;
};

/// Halts every source that does not ignore it. It outlives the scene.
void setListenerPaused(bool paused);
bool isListenerPaused();

}  // namespace engine
