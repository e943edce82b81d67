#pragma once

#include <map>

#include "engine/audio/sound_source.h"
#include "engine/core/world.h"

namespace engine {

struct SoundData {
    std::filesystem::path file;
    float seconds = 0;
    bool isStreamed = false;
};

/// The sounds that content has named so far, and the sources' clock. Hearing them is the `Speaker`'s job.
class Audio final : public Service {
public:
    void beginFrame() override;

    const SoundData& sound(const Value& name);
    /// In the order in which they were first named.
    const std::vector<const SoundData*>& sounds() const { return named_; }

    bool listenerIsPaused = false;
    std::uint64_t nextVoiceId = 1;

private:
    std::map<std::string, SoundData> byName_;
    std::vector<const SoundData*> named_;
};

/// Pitch is heard, and timed, within these limits.
inline float audiblePitch(float pitch) { return std::clamp(pitch, 0.05f, 4.f); }

}  // namespace engine
