#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

namespace engine {
namespace {

constexpr int mixRate = 44100;
/// Further effects are dropped; music and loops always get a voice.
constexpr std::size_t mostEffects = 40;
/// Of one effect at once. A hail of the same short sound adds up to a louder one, and soon to clipping, while a few
/// copies already sound like many.
constexpr std::ptrdiff_t mostCopies = 3;
constexpr int streamBuffers = 6;
constexpr int streamBufferFrames = 8192;
/// Leaves room for a pile of effects: seven fighters against the Hydra peak about 2 dB below full scale. OpenAL's
/// limiter catches the rest.
constexpr float masterGain = 0.6f;

/// Why the file is not one to read a sound from, or nothing if it is.
std::string notAPlainFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    switch (type) {
        case fs::file_type::regular: return "";
        case fs::file_type::fifo: return "it is a named pipe, not a file";
        case fs::file_type::directory: return "it is a folder, not a file";
        case fs::file_type::character:
        case fs::file_type::block: return "it is a device, not a file";
        default: return error ? error.message() : "it is not a plain file";
    }
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
/// libsndfile loses a few kilobytes on each damaged Ogg file that it fails to open. The speaker tries each such file
/// once, so the sanitizers' leak check lets that pass.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }
#endif

struct Speaker::Output {
    /// Null if the device is, or cannot be used.
    static std::unique_ptr<Output> open(ALCdevice* device, std::vector<int> attributes) {
        if (!device) return nullptr;
        auto output = std::make_unique<Output>();
        output->device.reset(device);
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        output->context.reset(alcCreateContext(device, attributes.data()));
        if (!output->context) return nullptr;
        alcMakeContextCurrent(output->context.get());
        alListenerf(AL_GAIN, masterGain);
        return output;
    }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, alcDestroyContext};
};

struct Speaker::File {
    /// Opens a sound to read; `error` says why it cannot be read, if so. Only a plain file is opened, also through
    /// links: a named pipe would hold the game until something wrote into it, and a device may never end.
    explicit File(const SoundData& sound) : handle(nullptr, sf_close), length(sound.seconds) {
        error = notAPlainFile(sound.file);
        if (!error.empty()) return;
        handle.reset(sf_open(sound.file.c_str(), SFM_READ, &info));
        if (!handle) error = sf_strerror(nullptr);
    }

    /// Opens a recording. Throws if it cannot.
    File(const std::filesystem::path& path, SF_INFO format)
        : info(format), handle(sf_open(path.c_str(), SFM_WRITE, &info), sf_close) {
        if (!handle) throw std::runtime_error(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    }

    /// Adds up to `frames` frames to `samples`, fewer at the end, and says how many. A sound that cannot be decoded,
    /// or ends before its length, is given an `error`: it adds nothing then, and reads no more.
    sf_count_t readOnto(std::vector<short>& samples, sf_count_t frames) {
        if (!error.empty()) return 0;
        const std::size_t start = samples.size();
        samples.resize(start + frames * info.channels);
        const sf_count_t read = sf_readf_short(handle.get(), samples.data() + start, frames);
        samples.resize(start + read * info.channels);
        framesRead += read;
        if (sf_error(handle.get()) != SF_ERR_NO_ERROR) {
            error = sf_strerror(handle.get());
        } else if (read < frames && static_cast<double>(framesRead) / info.samplerate < length - lengthSlack) {
            error = fmt::format("it ends after {:.2f} of its {:.2f} seconds",
                                static_cast<double>(framesRead) / info.samplerate, length);
        }
        if (error.empty()) return read;
        samples.resize(start);
        return 0;
    }

    bool rewind() {
        framesRead = 0;
        return sf_seek(handle.get(), 0, SEEK_SET) >= 0;
    }

    void fill(ALuint buffer, const std::vector<short>& samples) const {
        alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), info.samplerate);
    }

    /// In seconds; the index of lengths rounds them.
    static constexpr double lengthSlack = 0.001;

    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle;
    float length = 0;  ///< seconds, as the game times the sound
    sf_count_t framesRead = 0;
    std::string error;
};

struct Speaker::Channel {
    Channel() { alGenSources(1, &source); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        alDeleteSources(1, &source);
        if (stream) alDeleteBuffers(streamBuffers, buffers.data());
    }

    ALuint source = 0;
    const SoundData* sound = nullptr;
    std::unique_ptr<File> stream;
    std::array<ALuint, streamBuffers> buffers{};
    std::vector<ALuint> emptyBuffers;
    bool isWanted = true;
};

Speaker::Speaker() : output_(Output::open(alcOpenDevice(nullptr), {})) {
    if (!output_) logWarning("There is no sound device; the game runs without sound.");
}

Speaker::Speaker(const std::filesystem::path& recording)
    : recording_(std::make_unique<File>(
          recording, SF_INFO{.samplerate = mixRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16})) {
    output_ = Output::open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, mixRate});
    if (!output_) throw std::runtime_error("OpenAL cannot mix into memory");
}

Speaker::~Speaker() { close(); }

void Speaker::close() {
    channels_.clear();
    for (const auto& [sound, buffer] : std::exchange(buffers_, {})) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    output_.reset();
}

void Speaker::update() {
    if (!output_) return;
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(output_->device.get(), ALC_CONNECTED, 1, &isConnected);
    if (!isConnected) {
        logWarning("The sound device has gone; the game runs on without sound.");
        return close();
    }

    loadNewSounds();
    begunThisFrame_.clear();
    forEachLive<SoundSource>([&](const SoundSource& source) {
        for (const SoundSource::Voice& voice : source.voices()) follow(source, voice);
    });
    firstNewVoice_ = service<Audio>().nextVoiceId;
    std::erase_if(channels_, [](const auto& entry) { return !std::exchange(entry.second->isWanted, false); });
    if (recording_) record();
}

void Speaker::loadNewSounds() {
    const std::vector<const SoundData*>& sounds = service<Audio>().sounds();
    for (; soundsLoaded_ < sounds.size(); ++soundsLoaded_) {
        const SoundData* sound = sounds[soundsLoaded_];
        if (sound->isStreamed) continue;
        File file(*sound);
        std::vector<short> samples;
        while (file.readOnto(samples, streamBufferFrames) == streamBufferFrames) continue;
        if (!file.error.empty()) {
            silence(*sound, file.error);
            continue;
        }
        alGenBuffers(1, &buffers_[sound]);
        file.fill(buffers_[sound], samples);
    }
}

void Speaker::silence(const SoundData& sound, std::string_view why) {
    if (silent_.insert(&sound).second)
        logWarning("The sound {} cannot be played, and stays silent: {}", sound.file.string(), why);
}

Speaker::Channel* Speaker::begin(const SoundSource::Voice& voice) {
    const SoundData* sound = voice.sound.data();
    if (voice.id < firstNewVoice_ || silent_.contains(sound)) return nullptr;
    // Copies that start together add up to one sound, only much louder.
    const auto copies =
        std::ranges::count_if(channels_, [&](const auto& entry) { return entry.second->sound == sound; });
    if (!voice.isClip && (channels_.size() >= mostEffects || copies >= mostCopies ||
                          std::ranges::count(begunThisFrame_, voice.sound) > 0))
        return nullptr;

    std::unique_ptr<File> stream;
    if (sound->isStreamed) {
        stream = std::make_unique<File>(*sound);
        if (!stream->error.empty()) {
            silence(*sound, stream->error);
            return nullptr;
        }
    }
    begunThisFrame_.push_back(voice.sound);
    Channel& channel = *(channels_[voice.id] = std::make_unique<Channel>());
    channel.sound = sound;
    if (stream) {
        channel.stream = std::move(stream);
        alGenBuffers(streamBuffers, channel.buffers.data());
        channel.emptyBuffers.assign(channel.buffers.begin(), channel.buffers.end());
    } else {
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffers_.at(sound)));
    }
    return &channel;
}

void Speaker::follow(const SoundSource& source, const SoundSource::Voice& voice) {
    const auto known = channels_.find(voice.id);
    Channel* channel = known != channels_.end() ? known->second.get() : begin(voice);
    if (!channel) return;
    channel->isWanted = true;
    alSourcef(channel->source, AL_GAIN, clamp01(source.volume) * clamp01(voice.volume));
    alSourcef(channel->source, AL_PITCH, audiblePitch(source.pitch));
    const bool loops = voice.isClip && source.loop;
    if (channel->stream) {
        if (!feed(*channel, loops)) {
            // What it has queued is cut too.
            silence(*channel->sound, channel->stream->error);
            channels_.erase(voice.id);
            return;
        }
    } else {
        alSourcei(channel->source, AL_LOOPING, loops);
    }

    ALint state = 0;
    alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
    if (source.isHalted()) {
        alSourcePause(channel->source);
    } else if (state != AL_PLAYING && (state != AL_STOPPED || channel->stream)) {
        alSourcePlay(channel->source);
    }
}

bool Speaker::feed(Channel& channel, bool loops) {
    ALint played = 0;
    alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(channel.source, 1, &channel.emptyBuffers.emplace_back());

    std::vector<short> samples;
    for (; !channel.emptyBuffers.empty(); channel.emptyBuffers.pop_back()) {
        File& stream = *channel.stream;
        samples.clear();
        if (stream.readOnto(samples, streamBufferFrames) == 0) {
            if (!stream.error.empty()) return false;
            if (!loops || !stream.rewind()) return true;
            stream.readOnto(samples, streamBufferFrames);
            if (!stream.error.empty()) return false;
        }
        const ALuint buffer = channel.emptyBuffers.back();
        stream.fill(buffer, samples);
        alSourceQueueBuffers(channel.source, 1, &buffer);
    }
    return true;
}

void Speaker::record() {
    constexpr int frames = mixRate / 50;
    std::array<short, std::size_t{frames} * 2> samples{};
    alcRenderSamplesSOFT(output_->device.get(), samples.data(), frames);
    sf_writef_short(recording_->handle.get(), samples.data(), frames);
}

}  // namespace engine
