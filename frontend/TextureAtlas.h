#pragma once
// One large texture holding every small picture a frame needs (rounded-corner masks, rendered
// texts, small sprites), so that a whole screen draws in a handful of calls. Pictures are packed
// in shelves; when the atlas is full the owner grows it (up to its largest size) or clears it,
// and the caches fill it again.
#include <SDL.h>

#include <array>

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

    // Copies the surface into free space; false when it does not fit.
    bool Insert(SDL_Surface* surface, SDL_Rect& placed);
    // Drops every picture except the built-in masks.
    void Clear();
    // Doubles the side (a new, cleared texture); false at the largest size or when it fails.
    bool Grow();

    // A white square whose centre samples as opaque white.
    SDL_Rect solid() const { return solid_; }
    // The disc mask best suited to a corner of `radiusPixels`: square of side 2 x radius.
    SDL_Rect DiscFor(float radiusPixels) const;

  private:
    bool Reserve(int w, int h, SDL_Rect& placed);
    void AddBuiltIns();

    bool Create(int size);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int size_ = 0;
    int maxSize_;
    int generation_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    SDL_Rect solid_{};
    std::array<SDL_Rect, kMaskRadii.size()> discs_{};
};

}  // namespace tilefall
