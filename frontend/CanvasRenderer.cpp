/*
 * Turns drawing calls in canvas units into textured pixel quads, caching rasterised texts and
 * sprites in a shared atlas or in textures of their own. A frame runs from Begin through the
 * drawing calls to End, which submits the queued quads and publishes the frame's counts. Shapes,
 * texts and sprites all end in Quad or RadialQuads, which map local points through the placement
 * and the viewport. Queued quads sample the atlas, so they are submitted before it is cleared or
 * replaced, and the cached pictures that lived in it are then forgotten.
 */
#include "frontend/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"

namespace tilefall {

namespace {
float Length(SDL_FPoint v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Whether every pixel of the surface is fully opaque.
bool Opaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    // Only four-byte pixels can be scanned below. Other alpha formats and a failed lock answer
    // false, which makes Store keep blending on.
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    const Uint32 alpha = surface->format->Amask;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] & alpha) == alpha;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}
}  // namespace

// Hashes the view form of a key, so a stored Key and a lookup with equal fields agree. Multiplying
// before each xor makes the order of the numbers count, which tells 64 by 32 from 32 by 64.
size_t CanvasRenderer::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.name);
    for (int v : {k.a, k.b, k.c, k.d}) h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, SdlFontService& fonts, SpriteStore* sprites,
                               int atlasSize, int firstAtlasSize)
    : renderer_(renderer),
      fonts_(fonts),
      sprites_(sprites),
      atlas_(renderer, std::min(firstAtlasSize, atlasSize), atlasSize),
      batch_(renderer),
      quads_(renderer, batch_) {
    // OpenGL interpolates texture coordinates finely enough for a rectangle cut into pieces to
    // look as it did whole, and a software rasteriser behind it fills a plain colour for less
    // than a sampled texel.
    SDL_RendererInfo info{};
    // A null renderer or a failed query leaves these settings as quads_ was built with.
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
        std::string_view(info.name).starts_with("opengl")) {
        quads_.SetUntexturedFills(true);
        quads_.SetCutRectangles(true);
        quads_.SetFoldDims(true);
    }
    texts_.reserve(512);
    spritePictures_.reserve(64);
}

// Only pictures with `own` set hold a texture to destroy. The Forget functions leave those entries
// alone, so their textures live until here.
CanvasRenderer::~CanvasRenderer() {
    for (PictureMap* map : {&texts_, &spritePictures_})
        for (auto& [key, pic] : *map)
            if (pic.own) SDL_DestroyTexture(pic.own);
}

SDL_FPoint CanvasRenderer::ToPixels(SDL_FPoint c) const {
    return {viewport_.PixelX(c.x), viewport_.PixelY(c.y)};
}

void CanvasRenderer::Begin(SDL_Color background, SDL_Color barColor) {
    int w = 0, h = 0;
    // Asked again each frame, so a resized output gets a new viewport before anything is mapped to
    // pixels.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    viewport_ = Viewport::Fit(w, h);
    current_ = FrameStats{};
    batch_.ResetCount();
    quads_.ResetFigures();
    atlas_.NextFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, barColor.r, barColor.g, barColor.b, barColor.a);
    SDL_RenderClear(renderer_);
    // The clear does not go through batch_, so it is counted by hand, after ResetCount has zeroed
    // the counter.
    batch_.NoteDrawCall();
    // Quads without a texture blend as the textured ones do.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Rect canvas = CanvasPixels();
    // Every frame starts clipped to the canvas, which keeps overhanging quads off the bars.
    quads_.SetClip(canvas);
    clip_ = canvas;
    clipped_ = false;
    // The clear has painted the canvas already when it is the bars' colour.
    const bool painted = background.r == barColor.r && background.g == barColor.g &&
                         background.b == barColor.b && background.a == barColor.a;
    if (!painted)
        Rect(Placement::Box(0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight), background, 0.f);
}

SDL_Rect CanvasRenderer::CanvasPixels() const {
    return SDL_Rect{viewport_.canvasLeft(), viewport_.canvasTop(), viewport_.canvasPixelWidth(),
                    viewport_.canvasPixelHeight()};
}

void CanvasRenderer::SetClip(bool on, float x, float y, float w, float h) {
    SDL_Rect wanted = CanvasPixels();
    if (on) {
        // Rounds outwards so that partly covered pixels stay visible: edges at 10.4 and 20.2 give
        // a clip from 10 to 21, 11 pixels wide.
        const int left = int(std::floor(viewport_.PixelX(x))), top = int(std::floor(viewport_.PixelY(y)));
        const int right = int(std::ceil(viewport_.PixelX(x + w))),
                  bottom = int(std::ceil(viewport_.PixelY(y + h)));
        const SDL_Rect box{left, top, std::max(0, right - left), std::max(0, bottom - top)};
        const SDL_Rect canvas = wanted;
        // Without an overlap the clip becomes an empty rectangle at the canvas corner, replacing
        // whatever the intersection wrote.
        if (!SDL_IntersectRect(&canvas, &box, &wanted)) wanted = SDL_Rect{canvas.x, canvas.y, 0, 0};
    }
    // An unchanged clip is not passed on. When clipping is off and stays off there is nothing to
    // compare, since the canvas rectangle changes only in Begin.
    if (on == clipped_ && (!on || SDL_RectEquals(&wanted, &clip_))) return;
    clipped_ = on;
    clip_ = wanted;
    quads_.SetClip(wanted);
}

void CanvasRenderer::End() {
    // Submitting comes before the counts are read, so that the draw calls it makes are included.
    quads_.Submit();
    SDL_RenderSetClipRect(renderer_, nullptr);
    current_.drawCalls = batch_.drawCalls();
    current_.pixelsFilled = quads_.pixelsFilled();
    current_.quadsHidden = quads_.quadsHidden();
    // stats_ changes only here, so during a frame it still describes the last finished one.
    stats_ = current_;
}

// Draws one piece of a placement: x0 to y1 are canvas units inside the placement, u0 to v1 are
// texels. A partial fill cuts the positions and the texels together, so the picture is cropped and
// not squeezed.
void CanvasRenderer::Quad(SDL_Texture* texture, int texW, int texH, const Placement& p, float x0, float y0,
                          float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color c,
                          const Fill& fill, FrameQuads::Sampling sampling) {
    // The visible window is measured on the whole placement, not on this piece, so the nine pieces
    // of a rounded rectangle fill as one shape.
    float cx0 = 0, cy0 = 0, cx1 = p.width, cy1 = p.height;
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (amount < 1.f) {
        switch (fill.origin) {
            case FillOrigin::Left:
                cx1 = p.width * amount;
                break;
            case FillOrigin::Right:
                cx0 = p.width * (1.f - amount);
                break;
            case FillOrigin::Top:
                cy1 = p.height * amount;
                break;
            case FillOrigin::Bottom:
                cy0 = p.height * (1.f - amount);
                break;
        }
        // Trims one axis to the window and moves the texel ends in proportion: a piece from 0 to
        // 100 with texels 0 to 50, cut at 25, ends at texel 12.5. An empty overlap returns false
        // before the division, which also covers a piece of zero width.
        auto clip = [](float& a0, float& a1, float& t0, float& t1, float lo, float hi) {
            const float n0 = std::max(a0, lo), n1 = std::min(a1, hi);
            if (n1 <= n0) return false;
            const float span = a1 - a0;
            // Both new texel ends are worked out before anything is assigned, because each needs
            // the old positions and texels.
            const float nt0 = t0 + (t1 - t0) * (n0 - a0) / span, nt1 = t0 + (t1 - t0) * (n1 - a0) / span;
            a0 = n0, a1 = n1, t0 = nt0, t1 = nt1;
            return true;
        };
        if (!clip(x0, x1, u0, u1, cx0, cx1) || !clip(y0, y1, v0, v1, cy0, cy1)) return;
    }
    SDL_FPoint corners[4] = {ToPixels(p.At(x0, y0)), ToPixels(p.At(x1, y0)), ToPixels(p.At(x1, y1)),
                             ToPixels(p.At(x0, y1))};
    // Unrotated quads snap to whole pixels: neighbouring pieces then share their edges exactly
    // and no seam shows between them.
    if (p.axisAligned())
        for (SDL_FPoint& corner : corners) corner = {std::round(corner.x), std::round(corner.y)};
    const float iw = 1.f / texW, ih = 1.f / texH;
    const SDL_FPoint uv[4] = {{u0 * iw, v0 * ih}, {u1 * iw, v0 * ih}, {u1 * iw, v1 * ih}, {u0 * iw, v1 * ih}};
    // The atlas sampled at one point is its white square or a mask's centre: one opaque texel.
    const bool opaqueTexel = texture == atlas_.texture() && u0 == u1 && v0 == v1;
    quads_.Add(texture, corners, uv, c, p.axisAligned(), opaqueTexel, sampling);
    ++current_.quads;
}

// Draws a pie slice of the rectangle as a fan of triangles around its centre, starting at the
// fill's origin and sweeping clockwise.
void CanvasRenderer::RadialQuads(SDL_Texture* texture, int texW, int texH, const Placement& p, float u0,
                                 float v0, float u1, float v1, SDL_Color c, const Fill& fill) {
    constexpr float kPi = 3.14159265f;
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (amount <= 0.f) return;
    // Canvas y grows downwards, so a positive quarter turn points to the bottom and a negative one
    // to the top; the last case is Left.
    const float start = fill.origin == FillOrigin::Bottom  ? kPi * 0.5f
                        : fill.origin == FillOrigin::Right ? 0.f
                        : fill.origin == FillOrigin::Top   ? -kPi * 0.5f
                                                           : kPi;
    const float hw = p.width * 0.5f, hh = p.height * 0.5f;
    // The boundary point of the rectangle in direction `a` (clockwise on screen as a grows).
    auto edge = [&](float a) {
        const float dx = std::cos(a), dy = std::sin(a);
        // The nearer of the two side distances is where the ray leaves the rectangle; 1e30 rules
        // out sides the ray runs parallel to. In a 200 by 100 box at 45 degrees the distances are
        // about 141 and 71, so it leaves at (150, 100).
        const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f,
                                 std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
        return SDL_FPoint{hw + dx * t, hh + dy * t};
    };
    // A full turn takes 48 steps: an amount of 0.25 makes 12 triangles of 7.5 degrees each, and a
    // tiny amount still makes one.
    const int steps = std::max(1, int(std::ceil(amount * 48.f)));
    const float sweep = amount * 2.f * kPi;
    SDL_FPoint previous = edge(start);
    for (int i = 1; i <= steps; ++i) {
        const SDL_FPoint next = edge(start + sweep * i / steps);
        // quads_ takes four corners, so the triangle repeats its last one.
        const SDL_FPoint local[4] = {{hw, hh}, previous, next, next};
        SDL_FPoint corners[4], uv[4];
        for (int k = 0; k < 4; ++k) {
            corners[k] = ToPixels(p.At(local[k].x, local[k].y));
            // Texels follow the position within the rectangle, so the slice shows the same part of
            // the picture as the whole would. With u0 equal to u1 and v0 equal to v1 it stays one
            // plain texel.
            uv[k] = {(u0 + (u1 - u0) * local[k].x / p.width) / texW,
                     (v0 + (v1 - v0) * local[k].y / p.height) / texH};
        }
        quads_.Add(texture, corners, uv, c, false, false);
        ++current_.quads;
        previous = next;
    }
}

void CanvasRenderer::Ellipse(const Placement& p, SDL_Color color, const Fill& fill) {
    if (color.a == 0 || p.width <= 0.f || p.height <= 0.f || !atlas_.ok()) return;
    // The longer side on screen decides which disc is asked for: 100 by 60 units at scale 2 with
    // unit axes asks for a radius of 100 pixels. The shorter side then squeezes the same disc.
    const float pixels = std::max(p.width * Length(p.axisX), p.height * Length(p.axisY)) * viewport_.scale();
    const SDL_Rect d = atlas_.DiscFor(pixels * 0.5f);
    const int size = atlas_.size();
    if (fill.radial && fill.amount < 1.f) {
        RadialQuads(atlas_.texture(), size, size, p, float(d.x), float(d.y), float(d.x + d.w),
                    float(d.y + d.h), color, fill);
        return;
    }
    Quad(atlas_.texture(), size, size, p, 0, 0, p.width, p.height, float(d.x), float(d.y), float(d.x + d.w),
         float(d.y + d.h), color, fill);
}

// Draws sharp rectangles from the atlas's solid patch and rounded ones as up to nine pieces around
// a disc mask.
void CanvasRenderer::Rect(const Placement& p, SDL_Color color, float cornerRadius, const Fill& fill) {
    if (color.a == 0 || p.width <= 0.f || p.height <= 0.f || !atlas_.ok()) return;
    const int size = atlas_.size();
    // The radius cannot pass half the shorter side: a 40 by 20 rectangle asked for 15 gets 10.
    const float r = std::clamp(cornerRadius, 0.f, std::min(p.width, p.height) * 0.5f);
    const float radiusPixels = r * viewport_.scale() * std::max(Length(p.axisX), Length(p.axisY));
    if (radiusPixels < 0.5f) {
        const SDL_Rect s = atlas_.solid();
        // Both texel ends are the middle of the solid patch, so stretching never reaches a
        // neighbouring picture in the atlas.
        const float u = s.x + s.w * 0.5f, v = s.y + s.h * 0.5f;
        if (fill.radial && fill.amount < 1.f)
            RadialQuads(atlas_.texture(), size, size, p, u, v, u, v, color, fill);
        else
            Quad(atlas_.texture(), size, size, p, 0, 0, p.width, p.height, u, v, u, v, color, fill);
        return;
    }
    // Radial fills of rounded rectangles are drawn whole.
    const Fill straight = fill.radial ? Fill{} : fill;
    const SDL_Rect d = atlas_.DiscFor(radiusPixels);
    // The four corners take the quarters of the disc. The middle column and row have equal texel
    // ends at the disc's centre, so they stretch its opaque middle without distorting the curve.
    const float half = d.w * 0.5f;
    const float xs[4] = {0, r, p.width - r, p.width}, ys[4] = {0, r, p.height - r, p.height};
    const float us[4] = {float(d.x), d.x + half, d.x + half, float(d.x + d.w)};
    const float vs[4] = {float(d.y), d.y + half, d.y + half, float(d.y + d.h)};
    for (int j = 0; j < 3; ++j) {
        // With the radius at half a side the middle strip has no extent, and it is skipped here or
        // in the inner loop.
        if (ys[j + 1] <= ys[j]) continue;
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i]) continue;
            Quad(atlas_.texture(), size, size, p, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1],
                 vs[j + 1], color, straight);
        }
    }
}

const CanvasRenderer::Picture* CanvasRenderer::Find(PictureMap& map, const KeyView& key) const {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The queued quads still sample the old contents, so they go out first. The cached pictures must
// go too, or they would point at places that later insertions reuse.
void CanvasRenderer::ClearAtlas() {
    quads_.Submit();
    atlas_.Clear();
    ForgetAtlasPictures();
}

// Drops the pictures of one evicted shelf. Those with a texture of their own stay, as they take no
// room in the atlas.
void CanvasRenderer::ForgetShelf(int shelf) {
    for (PictureMap* map : {&texts_, &spritePictures_})
        std::erase_if(
            *map, [shelf](const auto& entry) { return !entry.second.own && entry.second.shelf == shelf; });
}

void CanvasRenderer::ForgetAtlasPictures() {
    for (PictureMap* map : {&texts_, &spritePictures_})
        std::erase_if(*map, [](const auto& entry) { return entry.second.own == nullptr; });
}

// Finds room for a picture by ever costlier steps: a plain insertion, evicting a stale shelf,
// growing the atlas, emptying it, and last a texture of its own. Several steps erase entries from
// both picture maps, so no pointer into them may be kept across a call. The surface is not freed
// here.
CanvasRenderer::Picture CanvasRenderer::Store(SDL_Surface* surface) {
    Picture pic;
    // Large pictures skip the atlas so that they do not crowd out the small ones: with a maximum
    // size of 2048 the largest admitted is 1024 by 512.
    const bool fitsAtlas = surface->w <= atlas_.maxSize() / 2 && surface->h <= atlas_.maxSize() / 4;
    if (fitsAtlas && atlas_.ok()) {
        if (atlas_.Insert(surface, pic.rect, &pic.shelf)) return pic;
        // Texts no recent frame drew make room before the atlas grows.
        if (const int stale = atlas_.EvictStaleShelf(surface->h); stale >= 0) {
            ForgetShelf(stale);
            ++current_.shelvesEvicted;
            if (atlas_.Insert(surface, pic.rect, &pic.shelf)) return pic;
        }
        // One growth may still leave too little room, so this repeats until the picture fits or
        // the atlas refuses to grow.
        while (true) {
            // A growth replaces the texture that the quads so far sample.
            quads_.Submit();
            if (!atlas_.Grow()) break;
            ForgetAtlasPictures();
            if (atlas_.Insert(surface, pic.rect, &pic.shelf)) return pic;
        }
        // At full size the only room left is what the other pictures hold. Those are made again
        // when next drawn.
        ClearAtlas();
        if (atlas_.Insert(surface, pic.rect, &pic.shelf)) return pic;
    }
    pic.own = SDL_CreateTextureFromSurface(renderer_, surface);
    if (pic.own) {
        // A picture without a transparent pixel (a background) covers what is below it blended or
        // not; unblended, what is below is not read.
        SDL_SetTextureBlendMode(pic.own, Opaque(surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(pic.own, SDL_ScaleModeLinear);
    }
    pic.rect = SDL_Rect{0, 0, surface->w, surface->h};
    return pic;
}

void CanvasRenderer::PictureQuad(const Picture& pic, const Placement& p, float x0, float y0, float w, float h,
                                 SDL_Color c, const Fill& fill) {
    SDL_Texture* texture = pic.own ? pic.own : atlas_.texture();
    if (!texture) return;
    // Marks the shelf as in use, so that the eviction in Store looks elsewhere.
    if (!pic.own) atlas_.Touch(pic.shelf);
    const int texW = pic.own ? pic.rect.w : atlas_.size(), texH = pic.own ? pic.rect.h : atlas_.size();
    const SDL_Rect& r = pic.rect;
    if (fill.radial && fill.amount < 1.f) {
        // The radial path covers the whole placement and ignores x0, y0, w and h. That suits the
        // callers: Sprite passes the full box and Text a default Fill.
        RadialQuads(texture, texW, texH, p, float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h), c,
                    fill);
        return;
    }
    // A texture of its own landing texel for pixel samples the same with either filter.
    FrameQuads::Sampling sampling = FrameQuads::Sampling::AsSet;
    if (pic.own) {
        const SDL_FPoint a = ToPixels(p.At(x0, y0)), b = ToPixels(p.At(x0 + w, y0 + h));
        // Uses the same rounding as Quad's snapping, so the comparison is with the size that
        // really reaches the screen. A partial fill is left to linear filtering.
        const bool texelPerPixel = p.axisAligned() && fill.amount >= 1.f &&
                                   std::round(b.x) - std::round(a.x) == float(r.w) &&
                                   std::round(b.y) - std::round(a.y) == float(r.h);
        sampling = texelPerPixel ? FrameQuads::Sampling::Nearest : FrameQuads::Sampling::Linear;
    }
    Quad(texture, texW, texH, p, x0, y0, x0 + w, y0 + h, float(r.x), float(r.y), float(r.x + r.w),
         float(r.y + r.h), c, fill, sampling);
}

void CanvasRenderer::Texture(const Placement& p, SDL_Texture* texture, int width, int height,
                             SDL_Color tint) {
    // The texture stays the caller's. The quad is only queued, so the texture has to live until
    // the quads are submitted.
    if (!texture || tint.a == 0 || width <= 0 || height <= 0) return;
    Quad(texture, width, height, p, 0, 0, p.width, p.height, 0, 0, float(width), float(height), tint, Fill{});
}

void CanvasRenderer::Sprite(const Placement& p, std::string_view name, SDL_Color tint, const Fill& fill) {
    if (tint.a == 0 || p.width <= 0.f || p.height <= 0.f) return;
    // Sprites are cached by their size on screen, so each size gets its own raster: 50 units at
    // scale 2 on an axis of length 1.5 asks for 150 pixels. The minimum of 1 covers sizes that
    // round to zero.
    const int pw = std::max(1, int(std::lround(p.width * viewport_.scale() * Length(p.axisX))));
    const int ph = std::max(1, int(std::lround(p.height * viewport_.scale() * Length(p.axisY))));
    const KeyView key{name, pw, ph, 0, 0};
    const Picture* pic = Find(spritePictures_, key);
    if (!pic) {
        SDL_Surface* surface = sprites_ ? sprites_->Get(name, pw, ph) : nullptr;
        if (!surface) {
            // A sprite that cannot be had shows as a plain rectangle in its tint. Nothing is
            // cached, so the next draw asks the store again.
            Rect(p, tint, 0.f, fill);
            return;
        }
        // Stored before the emplace below, because Store may erase entries from this very map.
        const Picture stored = Store(surface);
        // The texture holds the pixels now; an SVG's raster need not stay in memory too.
        sprites_->DropRaster(name);
        pic = &spritePictures_.emplace(Key{std::string(name), pw, ph, 0, 0}, stored).first->second;
    }
    PictureQuad(*pic, p, 0, 0, p.width, p.height, tint, fill);
}

namespace {
// The rows of an ARGB surface with any visible pixel.
void InkRows(SDL_Surface* surface, int& top, int& bottom) {
    top = 0;
    // A bottom above the top means no ink, and it makes the inked height that Text computes zero.
    // A failed lock leaves it so.
    bottom = -1;
    if (SDL_LockSurface(surface) != 0) return;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        bool inked = false;
        // Alpha has to exceed 24 of 255, so the faintest edge pixels do not count as ink.
        for (int x = 0; x < surface->w && !inked; ++x) inked = (row[x] >> 24) > 24;
        if (!inked) continue;
        // True only until the first inked row is found; from then on just the bottom moves.
        if (bottom < top) top = y;
        bottom = y;
    }
    SDL_UnlockSurface(surface);
}

// The share of a rectangle's height that fitted glyphs may cover.
constexpr float kInkRoom = 0.84f;
}  // namespace

const CanvasRenderer::Picture* CanvasRenderer::TextPicture(std::string_view text, const TextStyle& style,
                                                           int pixelSize, int wrap) {
    // The colour is not part of the key: texts are rasterised white and tinted when drawn, so one
    // picture serves every colour.
    const KeyView key{text, int(style.weight), pixelSize, wrap, int(style.alignX)};
    if (const Picture* pic = Find(texts_, key)) return pic;
    SDL_Surface* surface = fonts_.RenderWhite(text, style.weight, pixelSize, wrap, style.alignX);
    if (!surface) return nullptr;
    Picture stored = Store(surface);
    // Rows are measured on the surface, so they count from the picture's own top wherever it sits
    // in the atlas, and this has to happen before the surface is freed.
    InkRows(surface, stored.inkTop, stored.inkBottom);
    SDL_FreeSurface(surface);
    ++current_.textsRasterised;
    // The returned pointer holds only until another picture is stored, since that may erase this
    // entry.
    return &texts_.emplace(Key{std::string(text), key.a, key.b, key.c, key.d}, stored).first->second;
}

void CanvasRenderer::Text(const Placement& p, std::string_view text, const TextStyle& style,
                          SDL_Color color) {
    if (text.empty() || color.a == 0) return;
    const float scale = viewport_.scale();
    // Glyphs are rasterised at their final pixel size, so the picture is not rescaled by the
    // viewport.
    const int pixelSize = std::max(1, int(std::lround(style.size * scale)));
    const int wrap = style.wrap ? std::max(1, int(std::floor(p.width * scale))) : 0;
    const Picture* pic = TextPicture(text, style, pixelSize, wrap);
    if (!pic) return;
    const int inked = pic->inkBottom - pic->inkTop + 1;
    const float room = kInkRoom * p.height * scale;
    const float wide = kInkRoom * p.width * scale;
    // With a height of 50 at scale 2 the room is 84 pixels; ink 100 pixels tall gives a shrink of
    // 0.84, and a pixel size of 60 becomes 50. The tighter of the height and width limits wins.
    if (style.fitInk && (inked > room || pic->rect.w > wide)) {
        // Glyphs taller (or wider) than the rectangle allows are drawn at a smaller size.
        const float shrink = std::min(inked > room ? room / float(inked) : 1.f,
                                      pic->rect.w > wide ? wide / float(pic->rect.w) : 1.f);
        // Rounded down so as not to overshoot the room again. This call may erase the first
        // picture, so `pic` is replaced and everything needed from it was read before.
        pic = TextPicture(text, style, std::max(1, int(std::floor(pixelSize * shrink))), wrap);
        if (!pic) return;
    }
    // Back from pixels to canvas units, since the placement and the alignment below work in those.
    const float w = pic->rect.w / scale, h = pic->rect.h / scale;
    float x = style.alignX == TextAlignX::Left    ? 0.f
              : style.alignX == TextAlignX::Right ? p.width - w
                                                  : (p.width - w) * 0.5f;
    float y = style.alignY == TextAlignY::Top      ? 0.f
              : style.alignY == TextAlignY::Bottom ? p.height - h
                                                   : (p.height - h) * 0.5f;
    // Fitted glyphs have their ink, not their line box, in the middle.
    if (style.fitInk && pic->inkBottom >= pic->inkTop)
        y = p.height * 0.5f - (pic->inkTop + pic->inkBottom + 1) * 0.5f / scale;
    // Unrotated, unscaled text lands on whole pixels so that it stays sharp.
    if (p.axisX.x == 1.f && p.axisX.y == 0.f && p.axisY.x == 0.f && p.axisY.y == 1.f) {
        // Rounding happens in output pixels, where sharpness is decided. The origin is then taken
        // off again, because PictureQuad adds it through the placement.
        x = viewport_.CanvasX(std::round(viewport_.PixelX(p.origin.x + x))) - p.origin.x;
        y = viewport_.CanvasY(std::round(viewport_.PixelY(p.origin.y + y))) - p.origin.y;
    }
    PictureQuad(*pic, p, x, y, w, h, color, Fill{});
}

}  // namespace tilefall
