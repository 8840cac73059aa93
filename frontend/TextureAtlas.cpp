#include "frontend/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tilefall {

namespace {
constexpr int kPadding = 2;

SDL_Surface* MakeDisc(int radius) {
    const int side = radius * 2;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < side; ++x) {
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
            row[x] = (static_cast<Uint32>(std::lround(coverage * 255.f)) << 24) | 0x00FFFFFFu;
        }
    }
    return s;
}
}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int size, int maxSize)
    : renderer_(renderer), maxSize_(std::max(size, maxSize)) {
    if (Create(size)) Clear();
}

TextureAtlas::~TextureAtlas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool TextureAtlas::Create(int size) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!texture) {
        engine::Log::Error(std::string("renderer: cannot create the texture atlas: ") + SDL_GetError());
        return false;
    }
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = texture;
    size_ = size;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return true;
}

bool TextureAtlas::Grow() {
    if (!texture_ || size_ * 2 > maxSize_ || !Create(size_ * 2)) return false;
    Clear();
    return true;
}

void TextureAtlas::Clear() {
    ++generation_;
    shelves_.clear();
    freeY_ = 0;
    if (!texture_) return;
    // Nothing is blanked: every picture is written with a transparent border of its own, and
    // nothing samples the atlas outside a picture and its border.
    AddBuiltIns();
}

void TextureAtlas::AddBuiltIns() {
    // The masks fill shelves of their own that are never emptied (one, unless the atlas is narrow);
    // a mask too large for the atlas is left out.
    solid_ = {};
    discs_ = {};
    auto place = [this](SDL_Surface* surface, SDL_Rect& placed) {
        if (!surface) return;
        const int pw = surface->w + kPadding, ph = surface->h + kPadding;
        if (shelves_.empty() || shelves_.back().used + pw > size_) {
            if (!shelves_.empty()) freeY_ += shelves_.back().height;
            shelves_.push_back(Shelf{freeY_, 0, 0, frame_, true});
        }
        Shelf& shelf = shelves_.back();
        if (pw <= size_ && shelf.y + ph <= size_) {
            placed = SDL_Rect{shelf.used + kPadding / 2, shelf.y + kPadding / 2, surface->w, surface->h};
            shelf.used += pw;
            shelf.height = std::max(shelf.height, ph);
            Copy(surface, placed);
        }
        SDL_FreeSurface(surface);
    };
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (white) SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
    place(white, solid_);
    for (size_t i = 0; i < kMaskRadii.size(); ++i) place(MakeDisc(kMaskRadii[i]), discs_[i]);
    if (!shelves_.empty()) freeY_ += shelves_.back().height;
}

SDL_Rect TextureAtlas::DiscFor(float radiusPixels) const {
    for (size_t i = 0; i < kMaskRadii.size(); ++i)
        if (kMaskRadii[i] >= radiusPixels) return discs_[i];
    return discs_.back();
}

int TextureAtlas::ShelfFor(int pw, int ph) {
    if (pw > size_ || ph > size_) return -1;
    // The snuggest shelf with room, else a new shelf, else any shelf with room that is tall enough.
    int best = -1, loose = -1;
    for (size_t i = 0; i < shelves_.size(); ++i) {
        const Shelf& s = shelves_[i];
        if (s.height < ph || s.used + pw > size_) continue;
        const int index = static_cast<int>(i);
        if (s.height <= ph + ph / 2 + kPadding) {
            if (best < 0 || s.height < shelves_[static_cast<size_t>(best)].height) best = index;
        } else if (loose < 0 || s.height < shelves_[static_cast<size_t>(loose)].height) {
            loose = index;
        }
    }
    if (best >= 0) return best;
    if (freeY_ + ph <= size_) {
        shelves_.push_back(Shelf{freeY_, ph, 0, frame_, false});
        freeY_ += ph;
        return static_cast<int>(shelves_.size()) - 1;
    }
    return loose;
}

bool TextureAtlas::Reserve(int w, int h, SDL_Rect& placed, int& shelf) {
    const int pw = w + kPadding, ph = h + kPadding;
    shelf = ShelfFor(pw, ph);
    if (shelf < 0) return false;
    Shelf& s = shelves_[static_cast<size_t>(shelf)];
    placed = SDL_Rect{s.used + kPadding / 2, s.y + kPadding / 2, w, h};
    s.used += pw;
    s.lastUse = frame_;
    return true;
}

int TextureAtlas::EvictStaleShelf(int height) {
    int chosen = -1;
    for (size_t i = 0; i < shelves_.size(); ++i) {
        const Shelf& s = shelves_[i];
        if (s.pinned || s.used == 0 || s.height < height + kPadding || s.lastUse >= frame_) continue;
        const Shelf* c = chosen < 0 ? nullptr : &shelves_[static_cast<size_t>(chosen)];
        if (!c || s.lastUse < c->lastUse || (s.lastUse == c->lastUse && s.height < c->height))
            chosen = static_cast<int>(i);
    }
    if (chosen < 0) return -1;
    // Emptying shelves the last frame drew is right once, when the screen changes; in two frames
    // running it means the screen's texts do not fit, and the atlas should grow instead.
    if (shelves_[static_cast<size_t>(chosen)].lastUse == frame_ - 1) {
        if (recentEvictionFrame_ == frame_ - 1) return -1;
        recentEvictionFrame_ = frame_;
    }
    if (!texture_) return -1;
    // Old ink stays in its rows; the pictures placed next bring their own transparent borders.
    Shelf& s = shelves_[static_cast<size_t>(chosen)];
    s.used = 0;
    s.lastUse = frame_;
    return chosen;
}

bool TextureAtlas::Insert(SDL_Surface* surface, SDL_Rect& placed, int* shelf) {
    if (!texture_ || !surface) return false;
    int into = -1;
    if (!Reserve(surface->w, surface->h, placed, into)) return false;
    if (shelf) *shelf = into;
    return Copy(surface, placed);
}

bool TextureAtlas::Copy(SDL_Surface* surface, const SDL_Rect& placed) {
    // The picture inside a transparent border of kPadding / 2, which linear filtering at its edges
    // reads: whatever was in the atlas around it before never bleeds in.
    constexpr int kBorder = kPadding / 2;
    SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(
        0, surface->w + 2 * kBorder, surface->h + 2 * kBorder, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!framed) return false;
    SDL_FillRect(framed, nullptr, 0u);
    // Copied as it is, alpha included; the caller's surface keeps its own blend mode.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &mode);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect inside{kBorder, kBorder, surface->w, surface->h};
    const bool copied = SDL_BlitSurface(surface, nullptr, framed, &inside) == 0;
    SDL_SetSurfaceBlendMode(surface, mode);
    if (copied) {
        const SDL_Rect area{placed.x - kBorder, placed.y - kBorder, framed->w, framed->h};
        SDL_UpdateTexture(texture_, &area, framed->pixels, framed->pitch);
    }
    SDL_FreeSurface(framed);
    return copied;
}

}  // namespace tilefall
