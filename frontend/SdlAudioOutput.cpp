/*
 * Plays named sound clips and one stream through SDL_mixer, with the slow work on a worker thread.
 * The worker opens the device, then decodes clips in the order they were first wanted. Play starts
 * a ready clip at once and otherwise queues the request, which the worker starts or drops when the
 * clip is settled. mutex_ guards what the threads share; wake_ tells the worker of new work or of
 * the end, and settled_ announces an opened or failed device and each finished clip. Callers hold
 * voice numbers, which voiceOn_ ties to mixer channels.
 */
#include "frontend/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace tilefall {

namespace fs = std::filesystem;

namespace {
constexpr int kMinPitch = 25, kMaxPitch = 400;  // hundredths
// The device is opened in exactly this format (SDL converts for the hardware), so a stream made
// for streamFormat() before the device opened still fits it.
constexpr int kRate = 44100, kStereo = 2, kSamples = 1024;

// Values outside 0 to 1 are clamped; 0.5 gives 64 of SDL_mixer's 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The name becomes a file name inside the sound folder, so the empty name, path separators and
// ".." are refused; "a..b" is refused too.
bool SafeClipName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}
// Without sound hardware only a sound server can play; the drivers that talk to hardware (ALSA,
// sndio, OSS) would just print screenfuls of their own errors before failing. A driver named in
// SDL_AUDIODRIVER is used as asked.
void PreferSoundServersWithoutHardware() {
    std::error_code ec;
    if (SDL_getenv("SDL_AUDIODRIVER") || fs::exists("/dev/snd", ec)) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "pulseaudio" || name == "pipewire" || name == "jack")
            drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

void Silent(const std::string& why) {
    engine::Log::Warning("audio: " + why + "; the game runs silently");
}

}  // namespace

// Tries the installed data first, then the folder beside the executable; the path relative to the
// working directory remains only when SDL cannot tell the executable's place.
fs::path SdlAudioOutput::DefaultFolder() {
    if (const fs::path installed = engine::DataFolders::Installed(); !installed.empty())
        return installed / "content" / "sounds";
    fs::path folder = "content/sounds";
    if (char* base = SDL_GetBasePath()) {
        folder = fs::path(base) / "content" / "sounds";
        SDL_free(base);
    }
    return folder;
}

SdlAudioOutput::SdlAudioOutput() : SdlAudioOutput(Options{}) {}

SdlAudioOutput::SdlAudioOutput(Options options)
    : options_([&] {
          if (options.folder.empty()) options.folder = DefaultFolder();
          return std::move(options);
      }()),
      created_(std::chrono::steady_clock::now()) {
    // The hint is set here, on the thread that owns SDL's other hints; the rest is the worker's.
    PreferSoundServersWithoutHardware();
    queued_.reserve(kChannels);
    wanted_.reserve(kChannels);
    // Started last, because Run uses the other members and opens the audio subsystem, which reads
    // the driver hint.
    worker_ = std::thread([this] {
        Run();
        SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) for threads it did not start
    });
}

// The flag is set under the lock so the worker cannot miss it between testing its condition and
// sleeping. A device being opened or a clip being decoded is finished before join returns; after
// that no worker is left to share the state with. The stream hook and the channels are stopped
// before the clips are freed, since the mixer reads those samples while playing.
SdlAudioOutput::~SdlAudioOutput() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
        wanted_.clear();
    }
    wake_.notify_all();
    worker_.join();
    if (device_ == Device::Open) {
        StopStream();
        mixer_->HaltChannel(-1);
        FreeClips();
        mixer_->CloseAudio();
    }
    // Kept apart from the device state: the subsystem may have started although the mixer then
    // failed to open the device.
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (device_ == Device::Open)
        engine::Log::Info("audio: " + std::to_string(counts_.started) + " sounds started, " +
                          std::to_string(counts_.decoded) + " clips loaded, " +
                          std::to_string(counts_.dropped) + " late sounds dropped");
}

void SdlAudioOutput::FreeClips() {
    for (auto& [name, clip] : clips_) {
        // Pitched copies were allocated with SDL_malloc by Pitched and are freed the same way,
        // while the decoded chunk goes back to the mixer. Pitched never stores the decoded chunk
        // in this map, so nothing is freed twice.
        for (auto& [pitch, chunk] : clip.pitched) {
            SDL_free(chunk->abuf);
            SDL_free(chunk);
        }
        clip.pitched.clear();
        if (clip.chunk) mixer_->FreeChunk(clip.chunk);
        clip.chunk = nullptr;
    }
}

void SdlAudioOutput::Run() {
    // Opened without the lock, so Play can queue sounds meanwhile instead of waiting.
    const bool open = OpenDevice();
    std::unique_lock lock(mutex_);
    if (!open) {
        device_ = Device::Silent;
        // Nothing queued can ever start now; clearing it makes IsPlaying false for those voices,
        // and the notification releases a waiting HasClip.
        queued_.clear();
        wanted_.clear();
        settled_.notify_all();
        return;
    }
    device_ = Device::Open;
    settled_.notify_all();
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - created_);
    engine::Log::Info("audio: sound device open after " + std::to_string(took.count()) + " ms");
    for (;;) {
        // The condition is tested before sleeping, so clips wanted while the device was opening
        // are picked up although their wake-up found nobody waiting.
        wake_.wait(lock, [this] { return stopping_ || !wanted_.empty(); });
        if (stopping_) return;
        const std::string_view name = wanted_.front();
        wanted_.erase(wanted_.begin());
        // This reference is used again after the lock was released, and queued entries point at
        // clips too, so clips_ must keep its elements in place when others are added.
        Clip& clip = clips_.find(name)->second;
        lock.unlock();
        // Runs on the worker without the lock. Waiting in HasClip for an undecoded clip from here
        // would never end, as this thread does the decoding.
        if (options_.decoding) options_.decoding(name);
        Mix_Chunk* chunk = Decode(name);  // the long part, without the lock
        lock.lock();
        // Chunk and state change under one lock, so Play sees either a clip still wanted, and
        // queues, or one it can start.
        clip.chunk = chunk;
        clip.state = chunk ? ClipState::Ready : ClipState::Failed;
        if (chunk) ++counts_.decoded;
        StartQueued(clip);
        settled_.notify_all();
    }
}

bool SdlAudioOutput::OpenDevice() {
    auto mixer = std::make_unique<MixerLibrary>(options_.library);
    if (!mixer->ok()) {
        Silent("cannot load the sound mixer " + mixer->error());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Silent(std::string("no audio device (") + SDL_GetError() + ")");
        return false;
    }
    // Set before the device is tried, so that the destructor also shuts the subsystem down when
    // the next step fails.
    sdlAudio_ = true;
    if (mixer->OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kSamples, nullptr, 0) != 0) {
        Silent(std::string("no audio device (") + Mix_GetError() + ")");
        return false;
    }
    // Stream reading and pitch changes work from the values the mixer reports, not from those
    // asked for.
    mixer->QuerySpec(&frequency_, &format_, &channels_);
    mixer->AllocateChannels(kChannels);
    // Handed over only after every step succeeded; Run then sets Device::Open under the lock, so a
    // thread that sees Open under it also sees the mixer and its format.
    mixer_ = std::move(mixer);
    return true;
}

Mix_Chunk* SdlAudioOutput::Decode(std::string_view name) const {
    // The build writes Ogg Vorbis; a WAV of the same name serves as well.
    fs::path file = options_.folder / (std::string(name) + ".ogg");
    // When neither file exists, the warning below names the .wav.
    if (std::error_code ec; !fs::exists(file, ec)) file.replace_extension(".wav");
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 makes the mixer close the source, on failure too. The samples are converted to the
    // device's format, so the device must already be open.
    Mix_Chunk* chunk = source ? mixer_->LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) engine::Log::Warning("audio: cannot load " + file.string() + ": " + Mix_GetError());
    return chunk;
}

SdlAudioOutput::Device SdlAudioOutput::device() const {
    std::lock_guard lock(mutex_);
    return device_;
}

SdlAudioOutput::Counts SdlAudioOutput::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

// Call with mutex_ held. A name is put on the worker's list only when first seen; a failed or
// refused clip stays in the map, so it is neither tried nor warned about again.
SdlAudioOutput::Clip& SdlAudioOutput::Want(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto& [key, clip] = *clips_.emplace(std::string(name), Clip{}).first;
    if (!SafeClipName(name)) {
        clip.state = ClipState::Failed;
        engine::Log::Warning("audio: refused the clip name \"" + key + "\"");
        return clip;
    }
    wanted_.push_back(key);
    wake_.notify_one();
    return clip;
}

// Blocks twice: until the device is settled, then until the worker has loaded or failed the clip.
// Both waits release the lock, which the worker needs to get on.
bool SdlAudioOutput::HasClip(std::string_view name) {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return device_ != Device::Opening; });
    if (device_ != Device::Open) return false;
    Clip& clip = Want(name);
    settled_.wait(lock, [&] { return clip.state != ClipState::Wanted; });
    return clip.state == ClipState::Ready;
}

engine::AudioStreamFormat SdlAudioOutput::streamFormat() const {
    std::lock_guard lock(mutex_);
    if (device_ != Device::Open) return {kRate, kStereo};
    return {frequency_, channels_};
}

bool SdlAudioOutput::PlayStream(std::shared_ptr<engine::AudioStream> stream) {
    // StreamHook writes 16-bit samples and divides by the channel count, so any other format is
    // turned down here.
    if (!available() || !stream || format_ != AUDIO_S16SYS || channels_ <= 0) return false;
    // The old hook must be off before stream_ is replaced, and the new stream in place before the
    // hook is set: the audio thread reads stream_ without a null check.
    StopStream();
    stream_ = std::move(stream);
    mixer_->HookMusic(&SdlAudioOutput::StreamHook, this);
    return true;
}

void SdlAudioOutput::StopStream() {
    if (!stream_) return;
    mixer_->HookMusic(nullptr, nullptr);  // under the device's lock: no read runs after it returns
    stream_.reset();
}

void SdlAudioOutput::StreamHook(void* output, Uint8* bytes, int length) {
    auto* self = static_cast<SdlAudioOutput*>(output);
    // The mixer asks in bytes, the stream counts frames: 4096 bytes of 16-bit stereo are 1024
    // frames.
    const int frames = length / (static_cast<int>(sizeof(std::int16_t)) * self->channels_);
    self->stream_->Read(reinterpret_cast<std::int16_t*>(bytes), frames);
}

// Resamples the clip by linear interpolation so that it plays `pitch` times faster and higher.
Mix_Chunk* SdlAudioOutput::Pitched(Clip& clip, float pitch) {
    // Rounding to hundredths lets close pitches share one cached copy: 1.004 becomes 100 and plays
    // the original, 5.0 is held to 400.
    const int key = std::clamp(static_cast<int>(std::lround(pitch * 100.f)), kMinPitch, kMaxPitch);
    if (key == 100 || format_ != AUDIO_S16SYS || channels_ <= 0) return clip.chunk;
    if (auto it = clip.pitched.find(key); it != clip.pitched.end()) return it->second;
    const auto* src = reinterpret_cast<const Sint16*>(clip.chunk->abuf);
    const size_t frames = clip.chunk->alen / (sizeof(Sint16) * channels_);
    if (frames == 0) return clip.chunk;
    const double step = key / 100.0;
    // At pitch 2 the step is 2, so 1000 frames become 500; a very short clip still keeps one
    // frame.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(frames / step));
    auto* dst = static_cast<Sint16*>(SDL_malloc(outFrames * channels_ * sizeof(Sint16)));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Out of memory, the clip plays at its normal pitch rather than not at all.
    if (!dst || !chunk) {
        SDL_free(dst);
        SDL_free(chunk);
        return clip.chunk;
    }
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = i * step;
        // At pitch 1.5, output frame 1 lies at 1.5 and mixes source frames 1 and 2 half and half.
        // b stops at the last frame, so the end of the clip is not overrun.
        const size_t a = std::min(static_cast<size_t>(at), frames - 1), b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < channels_; ++c)
            dst[i * channels_ + c] =
                static_cast<Sint16>(src[a * channels_ + c] * (1.0 - t) + src[b * channels_ + c] * t);
    }
    // Marks the samples as not allocated by the mixer; both blocks belong to the clip until
    // FreeClips.
    chunk->allocated = 0;
    chunk->abuf = reinterpret_cast<Uint8*>(dst);
    chunk->alen = static_cast<Uint32>(outFrames * channels_ * sizeof(Sint16));
    chunk->volume = MIX_MAX_VOLUME;
    clip.pitched.emplace(key, chunk);
    return chunk;
}

bool SdlAudioOutput::Start(Clip& clip, float volume, float pitch, bool loop, int voice) {
    Mix_Chunk* chunk = Pitched(clip, pitch);
    // The first -1 asks for any free channel, loop count -1 repeats without end, and the last -1
    // sets no time limit.
    const int channel = mixer_->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels) return false;  // every channel busy: the sound is dropped
    // The channel is known only once the sound has started, and it would otherwise keep the volume
    // of the sound before. Overwriting voiceOn_ likewise retires the old voice, whose number no
    // longer finds a channel.
    mixer_->Volume(channel, MixVolume(volume));
    voiceOn_[channel] = voice;
    ++counts_.started;
    return true;
}

// The voices waiting for this clip start now, or are dropped when it failed or came too late.
void SdlAudioOutput::StartQueued(Clip& clip) {
    const auto now = std::chrono::steady_clock::now();
    // Each entry for this clip leaves the queue, started or not. The late limit spares loops,
    // which are worth starting at any time, while a one-shot sound would come too long after its
    // cause.
    std::erase_if(queued_, [&](const Queued& queued) {
        if (queued.clip != &clip) return false;
        if (clip.state != ClipState::Ready) return true;
        if (!queued.loop && now - queued.asked >= options_.lateLimit) {
            ++counts_.dropped;
            return true;
        }
        Start(clip, queued.volume, queued.pitch, queued.loop, queued.voice);
        return true;
    });
}

// The pointer holds only while the lock is kept and queued_ is unchanged.
SdlAudioOutput::Queued* SdlAudioOutput::FindQueued(int voice) {
    auto it =
        std::find_if(queued_.begin(), queued_.end(), [voice](const Queued& q) { return q.voice == voice; });
    return it == queued_.end() ? nullptr : &*it;
}

const SdlAudioOutput::Queued* SdlAudioOutput::FindQueued(int voice) const {
    return const_cast<SdlAudioOutput*>(this)->FindQueued(voice);
}

// A voice stays listed after its sound ends, until the channel is reused, so a result of 0 or more
// does not prove it is still playing. Voice 0, Play's answer for no sound, is turned away at once.
int SdlAudioOutput::Channel(int voice) const {
    if (device_ != Device::Open || voice <= 0) return -1;
    const int* channel = std::find(std::begin(voiceOn_), std::end(voiceOn_), voice);
    return channel == std::end(voiceOn_) ? -1 : static_cast<int>(channel - std::begin(voiceOn_));
}

int SdlAudioOutput::Play(const engine::AudioClip& audioClip, float volume, float pitch, bool loop) {
    std::lock_guard lock(mutex_);
    if (device_ == Device::Silent) return 0;
    Clip& clip = Want(audioClip.name);
    if (clip.state == ClipState::Failed) return 0;
    // Numbers run from 1 to INT_MAX - 1 and then start over: INT_MAX - 1 leaves remainder 0 and
    // gives 1, so there is no overflow and never a 0.
    const int voice = lastVoice_ = lastVoice_ % (INT_MAX - 1) + 1;
    if (device_ == Device::Open && clip.state == ClipState::Ready)
        return Start(clip, volume, pitch, loop, voice) ? voice : 0;
    // Also reached while the device is still opening; the time noted here is what the late limit
    // is measured from.
    queued_.push_back({voice, &clip, volume, pitch, loop, std::chrono::steady_clock::now()});
    return voice;
}

void SdlAudioOutput::SetPitch(int voice, float pitch) {
    std::lock_guard lock(mutex_);
    // Reaches only voices still queued, since pitch is built into the samples when a sound starts.
    if (Queued* queued = FindQueued(voice)) queued->pitch = pitch;
}

void SdlAudioOutput::Stop(int voice) {
    std::lock_guard lock(mutex_);
    // Without this a sound stopped while its clip was loading would start afterwards.
    std::erase_if(queued_, [voice](const Queued& q) { return q.voice == voice; });
    if (const int channel = Channel(voice); channel >= 0) mixer_->HaltChannel(channel);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Queued* queued = FindQueued(voice)) queued->volume = volume;
    if (const int channel = Channel(voice); channel >= 0) mixer_->Volume(channel, MixVolume(volume));
}

bool SdlAudioOutput::IsPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    // A queued voice counts as playing, so a caller does not take a sound that is still loading
    // for one that has ended.
    if (FindQueued(voice)) return true;
    const int channel = Channel(voice);
    return channel >= 0 && mixer_->Playing(channel) != 0;
}

bool SdlAudioOutput::IsQueued(int voice) const {
    std::lock_guard lock(mutex_);
    return FindQueued(voice) != nullptr;
}

void SdlAudioOutput::StopAll() {
    std::lock_guard lock(mutex_);
    // Clips still on the worker's list are decoded all the same, ready for a later Play. The
    // stream runs through the music hook, not a channel, so it plays on.
    queued_.clear();
    if (device_ == Device::Open) mixer_->HaltChannel(-1);
}

}  // namespace tilefall
