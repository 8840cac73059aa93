/*
 * Looks up the SDL_mixer functions one by one in a library opened by name; the && chain stops at
 * the first one missing, so the pointers after it stay null.
 */
#include "frontend/MixerLibrary.h"

namespace tilefall {

MixerLibrary::MixerLibrary(const std::string& name) : library_(name) {
    auto& l = library_;
    ok_ = l.Find(OpenAudioDevice, "Mix_OpenAudioDevice") && l.Find(CloseAudio, "Mix_CloseAudio") &&
          l.Find(QuerySpec, "Mix_QuerySpec") && l.Find(AllocateChannels, "Mix_AllocateChannels") &&
          l.Find(LoadWAV_RW, "Mix_LoadWAV_RW") && l.Find(FreeChunk, "Mix_FreeChunk") &&
          l.Find(PlayChannelTimed, "Mix_PlayChannelTimed") && l.Find(Volume, "Mix_Volume") &&
          l.Find(HaltChannel, "Mix_HaltChannel") && l.Find(Playing, "Mix_Playing") &&
          l.Find(HookMusic, "Mix_HookMusic");
}

}  // namespace tilefall
