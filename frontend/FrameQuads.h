#pragma once
// The quads of a frame, held until it ends so that nothing is filled that a later opaque,
// axis-aligned rectangle hides: a quad wholly under one is dropped, and a large rectangle partly
// under one is cut into the pieces that still show (the background under the boards' panels).
// Large rectangles of one opaque texel can be drawn without a texture, which a software
// rasteriser fills for less. Then the quads go to the batch in their order, each under the clip
// rectangle it was added with. A translucent black rectangle (the dim behind a dialog or a
// tutorial's hint) can be folded into the colours of what it covers: each quad under it is drawn
// darker by its alpha, cut at its edge where it crosses it, and the dim itself is not filled.
// The storage is reused from frame to frame.
#include <SDL.h>

#include <vector>

#include "frontend/QuadBatch.h"

namespace tilefall {

class FrameQuads {
  public:
    // Quads over fewer output pixels than this hide no others.
    static constexpr float kMinOccluderArea = 1024.f;
    // Only plain rectangles over this many pixels go without a texture: each change of texture
    // ends a batch, and small ones are not worth a draw call.
    static constexpr float kMinUntexturedArea = 16384.f;
    // Only rectangles over this many pixels are cut around the opaque ones above them.
    static constexpr float kMinCutArea = 16384.f;
    // Folding dims stops where the frame would grow past this many quads.
    static constexpr size_t kMaxFoldedQuads = 4096;

    FrameQuads(SDL_Renderer* renderer, QuadBatch& batch);

    // How a quad's texture is sampled: as it is set, or with one of the two filters (a texture of
    // its own, drawn texel for pixel, samples the same nearest as linear, for less).
    enum class Sampling { AsSet, Nearest, Linear };

    // Quads added from now on are drawn inside this output rectangle.
    void SetClip(const SDL_Rect& clip);
    // Corners top-left, top-right, bottom-right, bottom-left; uv normalised. `rectangle`: an
    // unrotated rectangle (corners on whole pixels); `opaqueTexel`: every pixel samples one opaque
    // white texel, so the colour alone decides what it fills.
    void Add(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color,
             bool rectangle, bool opaqueTexel, Sampling sampling = Sampling::AsSet);
    // Draws everything added since the last call, hidden parts left out, and empties the list.
    void Submit();

    // Fill rectangles of one opaque texel without a texture.
    void SetUntexturedFills(bool on) { untexturedFills_ = on; }
    // Cut large rectangles around the opaque ones above them. Only for a renderer that
    // interpolates texture coordinates across a triangle exactly enough for the pieces to sample
    // what the whole did (OpenGL's; SDL's software renderer rounds each piece's source rectangle).
    void SetCutRectangles(bool on) { cutRectangles_ = on; }
    // Fold translucent black rectangles into the quads below them. Like cutting, only for a
    // renderer whose pieces of a cut rectangle sample what the whole did.
    void SetFoldDims(bool on) { foldDims_ = on; }
    // Output pixels the submitted quads covered (overlaps counted again) and the quads left out,
    // since the last ResetFigures.
    double pixelsFilled() const { return pixelsFilled_; }
    int quadsHidden() const { return quadsHidden_; }
    void ResetFigures() { pixelsFilled_ = 0, quadsHidden_ = 0; }

  private:
    struct Box {
        float x0, y0, x1, y1;
        float Area() const { return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.f; }
    };
    struct Item {
        SDL_Texture* texture;
        SDL_FPoint corners[4];
        SDL_FPoint uv[4];
        SDL_Color color;
        int clip;
        bool rectangle;
        bool opaqueTexel;
        Sampling sampling;
    };
    struct Occluder {
        Box box;
        size_t item;
    };

    static Box Bounds(const Item& item);
    // The part of the item its clip lets show.
    Box Shown(const Item& item) const;
    static bool IsDim(const Item& item);
    // Whether every quad before the dim at `dim` lies wholly inside or outside it or can be cut
    // at its edge.
    bool Foldable(size_t dim, const Box& region) const;
    // Darkens the quads before the dim at `dim` inside `region`, cutting those across its edge,
    // and leaves the dim out (into folded_, then swapped into items_).
    void Fold(size_t dim, const Box& region);
    void FoldDims();
    // The item cut to the box (an unrotated rectangle's texture coordinates follow).
    static Item Piece(const Item& item, const Box& piece);
    static Box Intersect(const Box& a, const Box& b);
    static bool Contains(const Box& outer, const Box& inner);
    // Whether an opaque rectangle drawn after the item covers all of `box`.
    bool Hidden(size_t item, const Box& box) const;
    // The pieces of a rectangle's box that no opaque rectangle drawn after it covers, in pieces_.
    void CutVisible(size_t item, const Box& box);
    void Emit(const Item& item);
    void EmitPiece(const Item& item, const Box& piece);
    void UseClip(int clip);
    void UseSampling(SDL_Texture* texture, Sampling sampling);
    void UseBlend(SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    QuadBatch& batch_;
    std::vector<Item> items_;
    std::vector<Item> folded_;
    std::vector<SDL_Rect> clips_;
    std::vector<Occluder> occluders_;
    std::vector<Box> pieces_;
    std::vector<Box> scratch_;
    int appliedClip_ = -1;
    SDL_BlendMode plainBlend_ = SDL_BLENDMODE_BLEND;
    bool untexturedFills_ = false;
    bool cutRectangles_ = false;
    bool foldDims_ = false;
    double pixelsFilled_ = 0;
    int quadsHidden_ = 0;
};

}  // namespace tilefall
