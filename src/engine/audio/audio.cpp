/*
 * Resolves sound names to files and lengths, once for each name, and keeps the time of what is
 * playing. A source holds its playing sounds as voices: `play` and `playOnce` add them, and
 * `advance` moves them on at each `beginFrame` and drops those that have ended. No audio file is
 * opened here, since the lengths come from baked indexes; the `Speaker` reads the voices and the
 * list of named sounds to make them heard.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/content/baked_index.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"

namespace engine {

REGISTER_COMPONENT(SoundSource, .early = true);

void Audio::beginFrame() {
    for (Component* source : instancesOf(*classOf<SoundSource>))
        static_cast<SoundSource*>(source)->advance(frameSeconds);
}

const SoundData& Audio::sound(const Value& name) {
    const std::string& text = name.text();
    if (const auto known = byName_.find(text); known != byName_.end()) return known->second;

    // Each baked source file has an index of the lengths of what it made.
    const bool isScore = text.starts_with("music/") || text.starts_with("jingles/");
    // A score has an index to itself, while other sounds share their folder's: "music/theme" is
    // looked up in music/theme.clips and lies at music/theme.ogg, but "creatures/dragon/flap" is
    // looked up in sounds/creatures/dragon.clips and lies at sounds/creatures/dragon/flap.flac.
    const std::filesystem::path path = isScore ? text : "sounds/" + text;
    if (const auto index =
            World::current().library().locate((isScore ? path : path.parent_path()).string() + ".clips")) {
        // Read whole, so that a line that was edited is named as it is, and not taken for a sound that is missing.
        std::optional<SoundData> found;
        for (const IndexLine& line : readIndex(*index, 1)) {
            const float seconds = line.numbers[0];
            if (seconds < 0)
                line.fail(fmt::format("the length of \"{}\" is {}, and it cannot be below 0", line.name, seconds));
            if (line.name != path.filename()) continue;
            found = SoundData{.file = isScore ? index->parent_path() / (line.name + ".ogg")
                                              : index->parent_path() / index->stem() / (line.name + ".flac"),
                              .seconds = seconds,
                              .isStreamed = text.starts_with("music/")};
        }
        // Entries of a `std::map` never move, so the pointers in `named_` and in the handles hold
        // as more sounds are added.
        if (found) return *named_.emplace_back(&(byName_[text] = *found));
    }
    name.fail(fmt::format("there is no sound \"{}\"", text));
}

Sound Sound::load(const Value& name) {
    Sound sound;
    sound.data_ = &service<Audio>().sound(name);
    return sound;
}

float Sound::length() const { return data_ ? data_->seconds : 0; }

void setListenerPaused(bool paused) { service<Audio>().listenerIsPaused = paused; }
bool isListenerPaused() { return service<Audio>().listenerIsPaused; }

void SoundSource::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, clip, loop, playOnEnable, ignoresListenerPause, volume, pitch);
}

void SoundSource::onEnable() {
    if (playOnEnable) play();
}

void SoundSource::play() {
    // At most one voice is the clip's. It goes on only if the source was paused and `clip` is
    // still the sound it began with; otherwise it is cut and the clip starts anew. The pause is
    // lifted either way.
    const auto running = std::ranges::find(voices_, true, &Voice::isClip);
    if (std::exchange(isPaused_, false) && running != voices_.end() && running->sound == clip) return;
    if (running != voices_.end()) voices_.erase(running);
    addVoice(clip, 1, true);
}

void SoundSource::playOnce(Sound sound, float loudness) { addVoice(sound, loudness, false); }

void SoundSource::addVoice(Sound sound, float loudness, bool isClip) {
    // Ids must keep rising: the `Speaker` begins no voice whose id is below the limit it noted at
    // its last update.
    if (sound && isLive()) voices_.push_back({service<Audio>().nextVoiceId++, sound, loudness, isClip});
}

void SoundSource::stop() {
    voices_.clear();
    isPaused_ = false;
}

bool SoundSource::isHalted() const { return isPaused_ || (!ignoresListenerPause && isListenerPaused()); }

void SoundSource::advance(float seconds) {
    if (voices_.empty() || isHalted()) return;
    for (Voice& voice : voices_) {
        voice.seconds += seconds * audiblePitch(pitch);
        // Wrapping keeps a looping clip below its length, and so out of the erasure below: at 1.99
        // of 2 seconds, a step of 0.02 leaves it at 0.01. One-shots never wrap.
        if (voice.isClip && loop) voice.seconds = std::fmod(voice.seconds, voice.sound.length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.seconds >= voice.sound.length(); });
}

}  // namespace engine
