/*
 * Finds pictures by name and caches the outcome, failures included, so a name is searched for on
 * disk once. Load fills an entry with either a decoded raster or the text of an SVG; Get then
 * returns the raster, or draws the SVG at the requested size. The store owns each surface and
 * frees it on replacement, in DropRaster or at destruction.
 */
#include "frontend/SpriteStore.h"

#include <fstream>
#include <sstream>

#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "frontend/ImageLibrary.h"

namespace tilefall {

namespace fs = std::filesystem;

namespace {
// Sprite names come from our scenes; anything that could leave the sprite folders is refused.
bool SafeName(std::string_view name) {
    // A leading slash matters because joining an absolute path to a folder discards the folder.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    return fs::path(name).lexically_normal().string().rfind("..", 0) != 0;
}
}  // namespace

SpriteStore::SpriteStore(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

SpriteStore::~SpriteStore() {
    for (auto& [name, e] : entries_)
        if (e.picture) SDL_FreeSurface(e.picture);
}

std::vector<fs::path> SpriteStore::DefaultFolders() {
    std::vector<fs::path> folders;
    if (const fs::path installed = engine::DataFolders::Installed(); !installed.empty()) {
        for (const char* kind : {"sprites", "backgrounds", "pictures"})
            folders.push_back(installed / "content" / kind);
        // An installed copy uses its own folders only.
        return folders;
    }
    if (char* base = SDL_GetBasePath()) {
        folders.push_back(fs::path(base) / "content" / "sprites");
        folders.push_back(fs::path(base) / "content" / "backgrounds");
        folders.push_back(fs::path(base) / "content" / "pictures");
        SDL_free(base);
    }
#ifdef TILEFALL_SOURCE_DIR
    folders.push_back(fs::path(TILEFALL_SOURCE_DIR) / "content" / "sprites");
    folders.push_back(fs::path(TILEFALL_SOURCE_DIR) / "content" / "backgrounds");
    // The daily levels' pictures ("twemoji/1f34e.svg").
    folders.push_back(fs::path(TILEFALL_SOURCE_DIR) / "content" / "pictures");
#endif
    return folders;
}

SpriteStore::Entry& SpriteStore::Load(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    Entry& e = entries_[std::string(name)];
    // Assumed missing until a file has been read, so each early return below leaves a cached
    // failure.
    e.missing = true;
    if (!SafeName(name)) {
        engine::Log::Warning("sprites: refused the name \"" + std::string(name) + "\"");
        return e;
    }
    // "name" finds name.svg or name.png; a name with its extension ("beach.png") is taken as is.
    std::vector<std::string> files = {std::string(name) + ".svg", std::string(name) + ".png"};
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".svg" || ext == ".png" || ext == ".jpg" || ext == ".jpeg")
        files.insert(files.begin(), std::string(name));
    std::error_code ec;
    // Folder order decides first: a png in an earlier folder wins over an svg in a later one.
    for (const fs::path& folder : folders_) {
        for (const std::string& file : files) {
            const fs::path path = folder / file;
            if (!fs::is_regular_file(path, ec)) continue;
            if (path.extension() == ".svg") {
                std::ifstream in(path, std::ios::binary);
                std::ostringstream data;
                data << in.rdbuf();
                // Only the text is kept here, as the size to draw at is known in Get.
                e.svgData = data.str();
                e.vector = true;
                e.missing = false;
                return e;
            }
            const ImageLibrary& images = ImageLibrary::Shared();
            e.picture = images.ok() ? images.Load(path.c_str()) : nullptr;
            if (!e.picture) {
                engine::Log::Warning("sprites: cannot read " + path.string() + ": " + IMG_GetError());
                // An unreadable file ends the search; later folders are not tried.
                return e;
            }
            e.missing = false;
            return e;
        }
    }
    engine::Log::Warning("sprites: no picture named \"" + std::string(name) + "\"");
    return e;
}

SDL_Surface* SpriteStore::Get(std::string_view name, int pixelWidth, int pixelHeight) {
    Entry& e = Load(name);
    if (e.missing) return nullptr;
    // A raster keeps its own size, whatever size was asked for.
    if (!e.vector) return e.picture;
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    // One size is kept per name, so asking for 32 and 64 pixels in turn redraws the SVG each time.
    if (e.picture && e.picture->w == pixelWidth && e.picture->h == pixelHeight) return e.picture;
    const ImageLibrary& images = ImageLibrary::Shared();
    SDL_Surface* s = nullptr;
    if (images.ok()) {
        // The stream reads svgData in place, so the text must stay unchanged until it is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(e.svgData.data(), static_cast<int>(e.svgData.size()));
        s = images.LoadSizedSVG_RW(rw, pixelWidth, pixelHeight);
        SDL_RWclose(rw);
    }
    if (!s) {
        engine::Log::Warning("sprites: cannot draw \"" + std::string(name) + "\": " + IMG_GetError());
        // A failed drawing is final for this name: later calls return null without another
        // warning.
        e.missing = true;
        return nullptr;
    }
    // The old drawing is freed only once its replacement exists.
    if (e.picture) SDL_FreeSurface(e.picture);
    e.picture = s;
    return s;
}

void SpriteStore::DropRaster(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.vector || !it->second.picture) return;
    SDL_FreeSurface(it->second.picture);
    // Cleared so that Get does not return the freed surface and the destructor does not free it
    // twice.
    it->second.picture = nullptr;
}

}  // namespace tilefall
