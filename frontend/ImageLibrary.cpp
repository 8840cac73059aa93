/*
 * Looks up four SDL_image functions at run time and keeps one process-wide copy; a failed load
 * leaves ok() false, which callers must test before calling through the pointers.
 */
#include "frontend/ImageLibrary.h"

#include "engine/Log.h"

namespace tilefall {

const ImageLibrary& ImageLibrary::Shared() {
    static const ImageLibrary library;
    return library;
}

ImageLibrary::ImageLibrary(const std::string& name) : library_(name) {
    auto& l = library_;
    ok_ = l.Find(Load, "IMG_Load") && l.Find(LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") &&
          l.Find(SavePNG, "IMG_SavePNG") && l.Find(SaveJPG, "IMG_SaveJPG");
    if (!ok_)
        engine::Log::Warning("images: cannot load the picture library: " + error() +
                             "; pictures are drawn as plain shapes and none is saved");
}

}  // namespace tilefall
