#pragma once
// Draws rounded rectangles, sprites and texts placed on the reference canvas into any SDL
// renderer (a window or an offscreen surface), scaled to fit with bars. Shapes, texts and small
// sprites share one atlas texture, so a frame is a handful of SDL_RenderGeometry calls. Texts
// are rasterised once per (text, weight, pixel size, wrap, alignment) in white and tinted.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/DrawTypes.h"
#include "frontend/FrameQuads.h"
#include "frontend/QuadBatch.h"
#include "frontend/TextureAtlas.h"
#include "frontend/Viewport.h"

namespace tilefall {

class SdlFontService;
class SpriteStore;

class CanvasRenderer {
  public:
    // The atlas starts at the first size. When it is full, the least recently used shelf of
    // pictures that this frame has not drawn is emptied first (unless that keeps happening to the
    // last frame's shelves: then the screen needs more); else the atlas doubles, up to the largest
    // size; only a full atlas of the largest size is cleared.
    static constexpr int kAtlasSize = 2048;
    static constexpr int kFirstAtlasSize = 1024;

    CanvasRenderer(SDL_Renderer* renderer, SdlFontService& fonts, SpriteStore* sprites,
                   int atlasSize = kAtlasSize, int firstAtlasSize = kFirstAtlasSize);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Clears the output (bars in `barColor`) and fills the canvas with `background` (no second
    // fill when both are the same colour).
    void Begin(SDL_Color background, SDL_Color barColor = {0, 0, 0, 255});
    void Rect(const Placement& p, SDL_Color color, float cornerRadius, const Fill& fill = {});
    // A disc filling the rectangle (an ellipse when it is not square).
    void Ellipse(const Placement& p, SDL_Color color, const Fill& fill = {});
    // Falls back to a plain rectangle of the tint when the sprite is missing.
    void Sprite(const Placement& p, std::string_view name, SDL_Color tint, const Fill& fill = {});
    void Text(const Placement& p, std::string_view text, const TextStyle& style, SDL_Color color);
    // The whole of a texture of its own (a video picture), tinted.
    void Texture(const Placement& p, SDL_Texture* texture, int width, int height, SDL_Color tint);
    // Limits drawing to a canvas rectangle (y down) until the next call; off draws everywhere.
    void SetClip(bool on, float x = 0, float y = 0, float w = 0, float h = 0);
    // Submits what is left; the figures of the frame are then in stats().
    void End();

    const Viewport& viewport() const { return viewport_; }
    const FrameStats& stats() const { return stats_; }
    int atlasSize() const { return atlas_.size(); }
    SdlFontService& fonts() { return fonts_; }

  private:
    struct Key {
        std::string name;
        int a, b, c, d;
    };
    struct KeyView {
        std::string_view name;
        int a, b, c, d;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.name, k.a, k.b, k.c, k.d}); }
    };
    struct KeyEq {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.name, k.a, k.b, k.c, k.d}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& x, const B& y) const {
            const KeyView l = View(x), r = View(y);
            return l.name == r.name && l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d;
        }
    };
    // A picture in the atlas, or in a texture of its own when too large for it.
    struct Picture {
        SDL_Rect rect{};
        SDL_Texture* own = nullptr;
        int generation = 0;
        int shelf = -1;  // the atlas shelf holding it
        // Rows of a text's picture that its glyphs cover (inkTop > inkBottom: none).
        int inkTop = 0, inkBottom = -1;
    };
    using PictureMap = std::unordered_map<Key, Picture, KeyHash, KeyEq>;

    // Copies the surface (the caller keeps it) into the atlas, making room when it is full (a stale
    // shelf emptied, else a growth, else one clear), or into a texture of its own when too large.
    Picture Store(SDL_Surface* surface);
    const Picture* Find(PictureMap& map, const KeyView& key) const;
    // A text rasterised at a pixel size, from the cache or made now; null when nothing draws.
    const Picture* TextPicture(std::string_view text, const TextStyle& style, int pixelSize, int wrap);
    void ClearAtlas();
    // Drops the cache entries of pictures in the atlas (after a clear or a growth).
    void ForgetAtlasPictures();
    // Drops the cache entries of pictures on an emptied atlas shelf.
    void ForgetShelf(int shelf);
    void Quad(SDL_Texture* texture, int texW, int texH, const Placement& p, float x0, float y0, float x1,
              float y1, float u0, float v0, float u1, float v1, SDL_Color c, const Fill& fill,
              FrameQuads::Sampling sampling = FrameQuads::Sampling::AsSet);
    void RadialQuads(SDL_Texture* texture, int texW, int texH, const Placement& p, float u0, float v0,
                     float u1, float v1, SDL_Color c, const Fill& fill);
    void PictureQuad(const Picture& pic, const Placement& p, float x0, float y0, float w, float h,
                     SDL_Color c, const Fill& fill);
    SDL_FPoint ToPixels(SDL_FPoint canvas) const;
    SDL_Rect CanvasPixels() const;

    SDL_Renderer* renderer_;
    SdlFontService& fonts_;
    SpriteStore* sprites_;
    TextureAtlas atlas_;
    QuadBatch batch_;
    FrameQuads quads_;
    Viewport viewport_;
    FrameStats stats_;
    FrameStats current_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    PictureMap texts_;
    PictureMap spritePictures_;
};

}  // namespace tilefall
