#include "frontend/MixerLibrary.h"

#include <dlfcn.h>

namespace tilefall {

MixerLibrary::MixerLibrary(const std::string& name) : name_(name) {
    // Never unmapped: the mixer's decoders may have registered what outlives the device.
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        const char* why = dlerror();
        error_ = name + " (" + (why ? why : "not found") + ")";
        return;
    }
    ok_ = Find(OpenAudioDevice, "Mix_OpenAudioDevice") && Find(CloseAudio, "Mix_CloseAudio") &&
          Find(QuerySpec, "Mix_QuerySpec") && Find(AllocateChannels, "Mix_AllocateChannels") &&
          Find(LoadWAV_RW, "Mix_LoadWAV_RW") && Find(FreeChunk, "Mix_FreeChunk") &&
          Find(PlayChannelTimed, "Mix_PlayChannelTimed") && Find(Volume, "Mix_Volume") &&
          Find(HaltChannel, "Mix_HaltChannel") && Find(Playing, "Mix_Playing") &&
          Find(HookMusic, "Mix_HookMusic");
}

MixerLibrary::~MixerLibrary() {
    if (handle_) dlclose(handle_);
}

template <typename Function>
bool MixerLibrary::Find(Function& function, const char* symbol) {
    function = reinterpret_cast<Function>(dlsym(handle_, symbol));
    if (!function) error_ = std::string(symbol) + " in " + name_;
    return function != nullptr;
}

}  // namespace tilefall
