#pragma once
// Pictures by name, loaded with SDL_image from the game's sprite folders: "<name>.svg" is
// rasterised at the size it is drawn at, "<name>.png" is loaded once. A missing name logs one
// warning and reads as absent from then on.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tilefall {

class SpriteStore {
  public:
    explicit SpriteStore(std::vector<std::filesystem::path> folders = DefaultFolders());
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    // content/sprites and content/backgrounds beside the executable and in the source tree.
    static std::vector<std::filesystem::path> DefaultFolders();

    // The picture for drawing at about pixelWidth x pixelHeight; owned by the store and valid until
    // the next call with the same name. Null when the sprite does not exist.
    SDL_Surface* Get(std::string_view name, int pixelWidth, int pixelHeight);
    // Frees the rasterisation of a vector sprite once its pixels are copied elsewhere (the next Get
    // draws it again); loaded rasters are kept.
    void DropRaster(std::string_view name);

  private:
    struct Entry {
        bool missing = false;
        bool vector = false;
        std::string svgData;
        SDL_Surface* picture = nullptr;  // raster, or the SVG at the last size asked for
    };
    Entry& Load(std::string_view name);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tilefall
