#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio.h"

namespace engine {

/// Makes the world's sound sources heard, through OpenAL. It only follows them, and never changes the game.
class Speaker {
public:
    /// Plays on the default device; with none it says so and stays silent.
    Speaker();
    /// Mixes into a WAV file instead, a frame's worth at each update. Throws if it cannot.
    explicit Speaker(const std::filesystem::path& recording);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// After each frame.
    void update();

private:
    struct Output;
    struct File;
    struct Channel;

    void close();
    void loadNewSounds();
    /// Names the sound in the log, once, and plays it no more.
    void silence(const SoundData& sound, std::string_view why);
    void follow(const SoundSource& source, const SoundSource::Voice& voice);
    Channel* begin(const SoundSource::Voice& voice);
    /// Says whether the stream still reads.
    static bool feed(Channel& channel, bool loops);
    void record();

    std::unique_ptr<Output> output_;  ///< null while there is no sound
    std::unique_ptr<File> recording_;
    std::unordered_map<const SoundData*, unsigned> buffers_;
    /// Those that cannot be read.
    std::unordered_set<const SoundData*> silent_;
    std::size_t soundsLoaded_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<Channel>> channels_;  ///< by voice
    std::uint64_t firstNewVoice_ = 0;
    std::vector<Sound> begunThisFrame_;
};

}  // namespace engine
