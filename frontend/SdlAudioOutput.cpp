#include "frontend/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace tilefall {

namespace fs = std::filesystem;

namespace {
constexpr int kMinPitch = 25, kMaxPitch = 400;  // hundredths

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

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

}  // namespace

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

SdlAudioOutput::SdlAudioOutput(fs::path soundsFolder) : folder_(std::move(soundsFolder)) {
    PreferSoundServersWithoutHardware();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("audio: no audio device (") + SDL_GetError() +
                             "); the game runs silently");
        return;
    }
    sdlAudio_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Warning(std::string("audio: no audio device (") + Mix_GetError() +
                             "); the game runs silently");
        return;
    }
    open_ = true;
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kChannels);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (open_) {
        StopStream();
        Mix_HaltChannel(-1);
        for (auto& [name, clip] : clips_) {
            for (auto& [pitch, chunk] : clip.pitched) {
                SDL_free(chunk->abuf);
                SDL_free(chunk);
            }
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
        }
        Mix_CloseAudio();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::AudioStreamFormat SdlAudioOutput::streamFormat() const {
    if (!open_) return {};
    return {frequency_, channels_};
}

bool SdlAudioOutput::PlayStream(std::shared_ptr<engine::AudioStream> stream) {
    if (!open_ || !stream || format_ != AUDIO_S16SYS || channels_ <= 0) return false;
    StopStream();
    stream_ = std::move(stream);
    Mix_HookMusic(&SdlAudioOutput::StreamHook, this);
    return true;
}

void SdlAudioOutput::StopStream() {
    if (!stream_) return;
    Mix_HookMusic(nullptr, nullptr);  // under the device's lock: no read runs after it returns
    stream_.reset();
}

void SdlAudioOutput::StreamHook(void* output, Uint8* bytes, int length) {
    auto* self = static_cast<SdlAudioOutput*>(output);
    const int frames = length / (static_cast<int>(sizeof(std::int16_t)) * self->channels_);
    self->stream_->Read(reinterpret_cast<std::int16_t*>(bytes), frames);
}

SdlAudioOutput::Clip* SdlAudioOutput::Load(std::string_view name) {
    if (!open_) return nullptr;
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.chunk ? &it->second : nullptr;
    Clip& clip = clips_[std::string(name)];
    if (!SafeClipName(name)) {
        engine::Log::Warning("audio: refused the clip name \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The build writes Ogg Vorbis; a WAV of the same name serves as well.
    fs::path file = folder_ / (std::string(name) + ".ogg");
    if (std::error_code ec; !fs::exists(file, ec)) file.replace_extension(".wav");
    clip.chunk = Mix_LoadWAV(file.c_str());
    if (!clip.chunk) {
        engine::Log::Warning("audio: cannot load " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return &clip;
}

bool SdlAudioOutput::HasClip(std::string_view clip) {
    return Load(clip) != nullptr;
}

// Resamples the clip by linear interpolation so that it plays `pitch` times faster and higher.
Mix_Chunk* SdlAudioOutput::Pitched(Clip& clip, float pitch) {
    const int key = std::clamp(static_cast<int>(std::lround(pitch * 100.f)), kMinPitch, kMaxPitch);
    if (key == 100 || format_ != AUDIO_S16SYS || channels_ <= 0) return clip.chunk;
    if (auto it = clip.pitched.find(key); it != clip.pitched.end()) return it->second;
    const auto* src = reinterpret_cast<const Sint16*>(clip.chunk->abuf);
    const size_t frames = clip.chunk->alen / (sizeof(Sint16) * channels_);
    const double step = key / 100.0;
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(frames / step));
    auto* dst = static_cast<Sint16*>(SDL_malloc(outFrames * channels_ * sizeof(Sint16)));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!dst || !chunk) {
        SDL_free(dst);
        SDL_free(chunk);
        return clip.chunk;
    }
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = i * step;
        const size_t a = std::min(static_cast<size_t>(at), frames - 1), b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < channels_; ++c)
            dst[i * channels_ + c] =
                static_cast<Sint16>(src[a * channels_ + c] * (1.0 - t) + src[b * channels_ + c] * t);
    }
    chunk->allocated = 0;
    chunk->abuf = reinterpret_cast<Uint8*>(dst);
    chunk->alen = static_cast<Uint32>(outFrames * channels_ * sizeof(Sint16));
    chunk->volume = MIX_MAX_VOLUME;
    clip.pitched.emplace(key, chunk);
    return chunk;
}

int SdlAudioOutput::Channel(int voice) const {
    if (!open_ || voice <= 0) return -1;
    const int channel = voice % kChannels;
    return serial_[channel] == voice / kChannels ? channel : -1;
}

int SdlAudioOutput::Play(const engine::AudioClip& audioClip, float volume, float pitch, bool loop) {
    Clip* clip = Load(audioClip.name);
    if (!clip) return 0;
    Mix_Chunk* chunk = Pitched(*clip, pitch);
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(channel, MixVolume(volume));
    serial_[channel] = serial_[channel] % (1 << 20) + 1;
    return serial_[channel] * kChannels + channel;
}

void SdlAudioOutput::SetPitch(int, float) {}

void SdlAudioOutput::Stop(int voice) {
    if (const int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    if (const int channel = Channel(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioOutput::IsPlaying(int voice) const {
    const int channel = Channel(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioOutput::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace tilefall
