#include "frontend/ImageLibrary.h"

#include <dlfcn.h>

#include "engine/Log.h"

namespace tilefall {

const ImageLibrary& ImageLibrary::Shared() {
    static const ImageLibrary library;
    return library;
}

ImageLibrary::ImageLibrary(const std::string& name) : name_(name) {
    // Never unmapped: surfaces it made may be freed after it would be.
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        const char* why = dlerror();
        error_ = name + " (" + (why ? why : "not found") + ")";
    } else {
        ok_ = Find(Load, "IMG_Load") && Find(LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") &&
              Find(SavePNG, "IMG_SavePNG") && Find(SaveJPG, "IMG_SaveJPG");
    }
    if (!ok_)
        engine::Log::Warning("images: cannot load the picture library: " + error_ +
                             "; pictures are drawn as plain shapes and none is saved");
}

ImageLibrary::~ImageLibrary() {
    if (handle_) dlclose(handle_);
}

template <typename Function>
bool ImageLibrary::Find(Function& function, const char* symbol) {
    function = reinterpret_cast<Function>(dlsym(handle_, symbol));
    if (!function) error_ = std::string(symbol) + " in " + name_;
    return function != nullptr;
}

}  // namespace tilefall
