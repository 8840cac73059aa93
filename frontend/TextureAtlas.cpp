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
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    if (!texture_) return;
    // Blank in strips: a whole atlas of zeros would be as large as the texture.
    constexpr int kStripRows = 64;
    const int rows = std::min(kStripRows, size_);
    std::vector<Uint32> blank(static_cast<size_t>(size_) * rows, 0u);
    for (int y = 0; y < size_; y += rows) {
        const SDL_Rect strip{0, y, size_, std::min(rows, size_ - y)};
        SDL_UpdateTexture(texture_, &strip, blank.data(), size_ * 4);
    }
    AddBuiltIns();
}

void TextureAtlas::AddBuiltIns() {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
    Insert(white, solid_);
    SDL_FreeSurface(white);
    for (size_t i = 0; i < kMaskRadii.size(); ++i) {
        SDL_Surface* disc = MakeDisc(kMaskRadii[i]);
        Insert(disc, discs_[i]);
        SDL_FreeSurface(disc);
    }
}

SDL_Rect TextureAtlas::DiscFor(float radiusPixels) const {
    for (size_t i = 0; i < kMaskRadii.size(); ++i)
        if (kMaskRadii[i] >= radiusPixels) return discs_[i];
    return discs_.back();
}

bool TextureAtlas::Reserve(int w, int h, SDL_Rect& placed) {
    const int pw = w + kPadding, ph = h + kPadding;
    if (pw > size_ || ph > size_) return false;
    if (shelfX_ + pw > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + ph > size_) return false;
    placed = SDL_Rect{shelfX_ + kPadding / 2, shelfY_ + kPadding / 2, w, h};
    shelfX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return true;
}

bool TextureAtlas::Insert(SDL_Surface* surface, SDL_Rect& placed) {
    if (!texture_ || !surface) return false;
    if (!Reserve(surface->w, surface->h, placed)) return false;
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) return false;
    }
    SDL_UpdateTexture(texture_, &placed, converted->pixels, converted->pitch);
    if (converted != surface) SDL_FreeSurface(converted);
    return true;
}

}  // namespace tilefall
