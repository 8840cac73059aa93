#pragma once
// One large texture holding every small picture a frame needs (rounded-corner masks, rendered
// texts, small sprites), so that a whole screen draws in a handful of calls. Pictures are packed
// in shelves (rows of pictures of about one height, such as the texts of one size), and the atlas
// records the last frame that drew from each shelf. When it is full the owner first empties the
// least recently used shelf that the current frame has not drawn, then grows the atlas (up to its
// largest size), and only then clears it; the caches fill it again.
#include <SDL.h>

#include <array>
#include <vector>

namespace tilefall {

class TextureAtlas {
  public:
    // Masks of a disc of these radii (pixels) are kept for rounded corners.
    static constexpr std::array<int, 6> kMaskRadii = {4, 8, 16, 32, 64, 128};

    // Starts at `size` pixels square and may grow to `maxSize`.
    TextureAtlas(SDL_Renderer* renderer, int size, int maxSize);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    bool ok() const { return texture_ != nullptr; }
    SDL_Texture* texture() const { return texture_; }
    int size() const { return size_; }
    int maxSize() const { return maxSize_; }
    // Increases on every Clear; entries placed under an older generation are gone.
    int generation() const { return generation_; }

    // Copies the surface into free space; false when it does not fit. `shelf`, when given, gets
    // the shelf it went to (for Touch and EvictStaleShelf).
    bool Insert(SDL_Surface* surface, SDL_Rect& placed, int* shelf = nullptr);
    // Begins the next drawn frame in the record of use.
    void NextFrame() { ++frame_; }
    // Notes that the current frame draws a picture of the shelf.
    void Touch(int shelf) {
        if (shelf >= 0 && shelf < static_cast<int>(shelves_.size()))
            shelves_[static_cast<size_t>(shelf)].lastUse = frame_;
    }
    // Empties the least recently used shelf at least `height` pixels tall that this frame has not
    // drawn from (the built-in masks' shelves never), and returns it; -1 when there is none, or when
    // the last frame's shelves were emptied in the frame before too (the screen needs more room).
    // The owner forgets the pictures that were on it.
    int EvictStaleShelf(int height);
    int shelfCount() const { return static_cast<int>(shelves_.size()); }
    // Drops every picture except the built-in masks.
    void Clear();
    // Doubles the side (a new, cleared texture); false at the largest size or when it fails.
    bool Grow();

    // A white square whose centre samples as opaque white.
    SDL_Rect solid() const { return solid_; }
    // The disc mask best suited to a corner of `radiusPixels`: square of side 2 x radius.
    SDL_Rect DiscFor(float radiusPixels) const;

  private:
    struct Shelf {
        int y = 0, height = 0;
        int used = 0;  // pixels taken from the left
        int lastUse = 0;
        bool pinned = false;
    };
    // The shelf a picture of padded size pw x ph goes to (opening one when needed), or -1.
    int ShelfFor(int pw, int ph);
    bool Reserve(int w, int h, SDL_Rect& placed, int& shelf);
    bool Copy(SDL_Surface* surface, const SDL_Rect& placed);
    void AddBuiltIns();

    bool Create(int size);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int size_ = 0;
    int maxSize_;
    int generation_ = 0;
    int frame_ = 0;
    int recentEvictionFrame_ = -2;  // the last frame that emptied a shelf the frame before drew
    int freeY_ = 0;                 // the first row below every shelf
    std::vector<Shelf> shelves_;
    SDL_Rect solid_{};
    std::array<SDL_Rect, kMaskRadii.size()> discs_{};
};

}  // namespace tilefall
