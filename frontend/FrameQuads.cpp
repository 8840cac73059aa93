/*
 * Collects a frame's quads and, on Submit, draws them in order with hidden parts left out. Submit
 * first folds dims into the quads below them, then lists the large opaque rectangles, then passes
 * each quad to the batch whole, cut or not at all. Quads refer to clips, and occluders to quads,
 * by index, so folding has to finish before occluders are gathered, and clips and quads are
 * emptied together. The batch is flushed before a change of clip, filter or blend mode, since
 * quads already queued need the old state.
 */
#include "frontend/FrameQuads.h"

#include <algorithm>
#include <cmath>

namespace tilefall {

namespace {
// The most pieces a rectangle is cut into; past it the rest of it is drawn as it is.
constexpr size_t kMaxPieces = 24;

// The area of a convex quad, in pixels.
float QuadArea(const SDL_FPoint (&q)[4]) {
    // Half the cross product of the diagonals. A 4 by 3 rectangle has diagonals (4, 3) and (-4,
    // 3): (12 + 12) / 2 = 12.
    const float ax = q[2].x - q[0].x, ay = q[2].y - q[0].y, bx = q[3].x - q[1].x, by = q[3].y - q[1].y;
    return std::abs(ax * by - ay * bx) * 0.5f;
}
}  // namespace

FrameQuads::FrameQuads(SDL_Renderer* renderer, QuadBatch& batch) : renderer_(renderer), batch_(batch) {
    items_.reserve(2048);
    folded_.reserve(2048);
    clips_.reserve(64);
    occluders_.reserve(256);
    pieces_.reserve(kMaxPieces + 4);
    scratch_.reserve(kMaxPieces + 4);
}

void FrameQuads::SetClip(const SDL_Rect& clip) {
    // Repeating the current clip adds no entry, so quads on both sides of the call share an index
    // and can stay in one batch.
    if (!clips_.empty() && SDL_RectEquals(&clips_.back(), &clip)) return;
    clips_.push_back(clip);
}

void FrameQuads::Add(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                     SDL_Color color, bool rectangle, bool opaqueTexel, Sampling sampling) {
    // With no clip set yet, a rectangle of 1048576 pixels a side stands for "no limit".
    if (clips_.empty()) clips_.push_back(SDL_Rect{0, 0, 1 << 20, 1 << 20});
    Item item{texture, {}, {}, color, static_cast<int>(clips_.size()) - 1, rectangle, opaqueTexel, sampling};
    std::copy(std::begin(corners), std::end(corners), item.corners);
    std::copy(std::begin(uv), std::end(uv), item.uv);
    items_.push_back(item);
}

FrameQuads::Box FrameQuads::Bounds(const Item& item) {
    Box b{item.corners[0].x, item.corners[0].y, item.corners[0].x, item.corners[0].y};
    for (const SDL_FPoint& c : item.corners) {
        b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

FrameQuads::Box FrameQuads::Intersect(const Box& a, const Box& b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool FrameQuads::Contains(const Box& outer, const Box& inner) {
    // Shared edges count as contained, so a box contains itself.
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

bool FrameQuads::Hidden(size_t item, const Box& box) const {
    // Occluders are stored in drawing order, so the walk from the back can stop at the first one
    // not drawn after the item. This also keeps an item from hiding itself.
    for (auto it = occluders_.rbegin(); it != occluders_.rend() && it->item > item; ++it)
        if (Contains(it->box, box)) return true;
    return false;
}

// Starts with the whole box and subtracts one later occluder at a time, replacing each piece it
// touches by up to four smaller ones that do not overlap.
void FrameQuads::CutVisible(size_t item, const Box& box) {
    pieces_.clear();
    pieces_.push_back(box);
    for (const Occluder& o : occluders_) {
        if (o.item <= item) continue;
        // A small overlap is filled twice rather than paid for with more quads.
        if (Intersect(o.box, box).Area() < kMinOccluderArea) continue;
        scratch_.clear();
        for (const Box& p : pieces_) {
            const Box hole = Intersect(p, o.box);
            if (hole.Area() <= 0.f) {
                scratch_.push_back(p);
                continue;
            }
            // What is left of the piece around the hole: the bands above and below it, then the
            // parts to its left and right.
            const Box around[4] = {{p.x0, p.y0, p.x1, hole.y0},
                                   {p.x0, hole.y1, p.x1, p.y1},
                                   {p.x0, hole.y0, hole.x0, hole.y1},
                                   {hole.x1, hole.y0, p.x1, hole.y1}};
            // A hole from (20, 30) to (60, 50) in a 100 by 100 piece leaves 3000 + 5000 + 400 +
            // 800 = 9200 pixels, which is 10000 less the hole's 800. A hole touching an edge gives
            // an empty band there, which is dropped.
            for (const Box& a : around)
                if (a.Area() > 0.f) scratch_.push_back(a);
        }
        // Stops before the swap, so pieces_ keeps the state before this occluder. That still
        // covers everything visible; it only fills more than needed.
        if (scratch_.size() > kMaxPieces) break;
        pieces_.swap(scratch_);
    }
}

void FrameQuads::UseClip(int clip) {
    if (clip == appliedClip_) return;
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, &clips_[static_cast<size_t>(clip)]);
    appliedClip_ = clip;
}

void FrameQuads::UseSampling(SDL_Texture* texture, Sampling sampling) {
    if (!texture || sampling == Sampling::AsSet) return;
    const SDL_ScaleMode wanted = sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode = wanted;
    // If the current filter cannot be read, the texture is left as it is.
    if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode == wanted) return;
    // The filter is the texture's, not the draw's: what is queued with the old one goes first.
    batch_.Flush();
    // SDL keeps a command queue of its own, so draws already handed to it must be carried out
    // before the filter changes.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
}

// The renderer's draw blend mode governs geometry without a texture; textured quads use their
// texture's mode. plainBlend_ remembers the last mode set here to avoid needless flushes.
void FrameQuads::UseBlend(SDL_BlendMode mode) {
    if (mode == plainBlend_) return;
    batch_.Flush();
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    plainBlend_ = mode;
}

void FrameQuads::Emit(const Item& item) {
    const float area = QuadArea(item.corners);
    const bool plain = untexturedFills_ && item.opaqueTexel && area >= kMinUntexturedArea;
    if (plain)
        // An opaque colour covers what is below it whether blended or not; unblended it is not read.
        UseBlend(item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    else
        UseSampling(item.texture, item.sampling);
    batch_.Add(plain ? nullptr : item.texture, item.corners, item.uv, item.color);
    pixelsFilled_ += area;
}

FrameQuads::Item FrameQuads::Piece(const Item& item, const Box& piece) {
    // An unrotated rectangle's texture coordinates follow x along its top edge and y along its
    // left edge.
    const SDL_FPoint& c0 = item.corners[0];
    const float dx = item.corners[1].x - c0.x, dy = item.corners[3].y - c0.y;
    // Interpolates from corner 0 towards corners 1 and 3, so dx and dy must not be zero; callers
    // check this first. For a rectangle from x = 100, 200 wide, with u from 0.2 to 0.6, x = 150
    // gives sx = 0.25 and u = 0.3.
    auto uvAt = [&](float x, float y) {
        const float sx = (x - c0.x) / dx, sy = (y - c0.y) / dy;
        return SDL_FPoint{
            item.uv[0].x + (item.uv[1].x - item.uv[0].x) * sx + (item.uv[3].x - item.uv[0].x) * sy,
            item.uv[0].y + (item.uv[1].y - item.uv[0].y) * sx + (item.uv[3].y - item.uv[0].y) * sy};
    };
    Item cut = item;
    const SDL_FPoint corners[4] = {
        {piece.x0, piece.y0}, {piece.x1, piece.y0}, {piece.x1, piece.y1}, {piece.x0, piece.y1}};
    for (int k = 0; k < 4; ++k) {
        cut.corners[k] = corners[k];
        cut.uv[k] = uvAt(corners[k].x, corners[k].y);
    }
    return cut;
}

void FrameQuads::EmitPiece(const Item& item, const Box& piece) {
    Emit(Piece(item, piece));
}

FrameQuads::Box FrameQuads::Shown(const Item& item) const {
    const SDL_Rect& c = clips_[static_cast<size_t>(item.clip)];
    return Intersect(Bounds(item), Box{float(c.x), float(c.y), float(c.x + c.w), float(c.y + c.h)});
}

bool FrameQuads::IsDim(const Item& item) {
    // Alpha 0 would darken nothing, and alpha 255 makes an occluder, which Submit handles.
    return item.rectangle && item.opaqueTexel && item.color.r == 0 && item.color.g == 0 &&
           item.color.b == 0 && item.color.a > 0 && item.color.a < 255;
}

namespace {
// Guards the divisions in Piece: both the width and the height must differ from zero.
bool Cuttable(const SDL_FPoint (&corners)[4], bool rectangle) {
    return rectangle && corners[1].x != corners[0].x && corners[3].y != corners[0].y;
}
}  // namespace

bool FrameQuads::Foldable(size_t dim, const Box& region) const {
    size_t quads = items_.size();
    for (size_t i = 0; i < dim; ++i) {
        const Item& item = items_[i];
        const Box shown = Shown(item);
        // Quads that show nothing inside the region stay as they are and those wholly inside only
        // change colour, so neither needs a cut.
        if (Intersect(shown, region).Area() <= 0.f || Contains(region, Bounds(item))) continue;
        if (!Cuttable(item.corners, item.rectangle)) return false;
        // A cut quad becomes at most five, one inside and four bands, so it adds up to four.
        quads += 4;
    }
    return quads <= kMaxFoldedQuads;
}

void FrameQuads::Fold(size_t dim, const Box& region) {
    // Black at alpha a leaves (255 - a) / 255 of what is below. At alpha 128 a channel of 200
    // becomes 200 * 127 / 255 = 99.6, rounded to 100. Each quad keeps its own alpha, because
    // scaling the colours of a blend scales its result alike.
    const float keep = float(255 - items_[dim].color.a) / 255.f;
    auto darker = [keep](Item item) {
        for (Uint8* channel : {&item.color.r, &item.color.g, &item.color.b})
            *channel = static_cast<Uint8>(std::lround(*channel * keep));
        return item;
    };
    folded_.clear();
    for (size_t i = 0; i < dim; ++i) {
        const Item& item = items_[i];
        const Box bounds = Bounds(item);
        if (Intersect(Shown(item), region).Area() <= 0.f) {
            folded_.push_back(item);
        } else if (Contains(region, bounds)) {
            folded_.push_back(darker(item));
        } else {
            // The part inside, darker, and the bands around it as they were.
            const Box inside = Intersect(bounds, region);
            folded_.push_back(darker(Piece(item, inside)));
            const Box around[4] = {{bounds.x0, bounds.y0, bounds.x1, inside.y0},
                                   {bounds.x0, inside.y1, bounds.x1, bounds.y1},
                                   {bounds.x0, inside.y0, inside.x0, inside.y1},
                                   {inside.x1, inside.y0, bounds.x1, inside.y1}};
            for (const Box& a : around)
                if (a.Area() > 0.f) folded_.push_back(Piece(item, a));
        }
    }
    // The + 1 skips the dim itself; quads drawn after it were never under it and keep their
    // colours.
    folded_.insert(folded_.end(), items_.begin() + static_cast<std::ptrdiff_t>(dim) + 1, items_.end());
    items_.swap(folded_);
}

void FrameQuads::FoldDims() {
    for (size_t i = 0; i < items_.size();) {
        const Item& item = items_[i];
        // Held by value because Fold swaps items_, after which `item` must not be used. Anything
        // but a dim gets an empty box and is passed over below.
        const Box region = IsDim(item) ? Shown(item) : Box{};
        if (region.Area() < kMinCutArea || !Foldable(i, region)) {
            ++i;
            continue;
        }
        const size_t before = items_.size();
        Fold(i, region);
        // The dim is gone and the quads before it may have become more.
        i += items_.size() + 1 - before;
    }
}

void FrameQuads::Submit() {
    // Has to come first: folding renumbers the quads, and occluders store their numbers.
    if (foldDims_) FoldDims();
    occluders_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!item.rectangle || !item.opaqueTexel || item.color.a != 255) continue;
        const SDL_Rect& c = clips_[static_cast<size_t>(item.clip)];
        // Only the part inside its own clip hides anything, as the rest of the rectangle is never
        // drawn.
        const Box box =
            Intersect(Bounds(item), Box{float(c.x), float(c.y), float(c.x + c.w), float(c.y + c.h)});
        if (box.Area() >= kMinOccluderArea) occluders_.push_back(Occluder{box, i});
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const SDL_Rect& c = clips_[static_cast<size_t>(item.clip)];
        const Box bounds = Bounds(item);
        const Box shown = Intersect(bounds, Box{float(c.x), float(c.y), float(c.x + c.w), float(c.y + c.h)});
        // Testing the clipped box lets an occluder hide a quad whose covered part is all that its
        // clip would show.
        if (shown.Area() <= 0.f || Hidden(i, shown)) {
            ++quadsHidden_;
            continue;
        }
        UseClip(item.clip);
        const float dx = item.corners[1].x - item.corners[0].x, dy = item.corners[3].y - item.corners[0].y;
        if (!cutRectangles_ || !item.rectangle || bounds.Area() < kMinCutArea || dx == 0.f || dy == 0.f) {
            Emit(item);
            continue;
        }
        CutVisible(i, bounds);
        // One piece of the full area means nothing was cut away, so the quad goes out with its own
        // coordinates. When several occluders together cover it, pieces_ is empty and nothing is
        // drawn.
        if (pieces_.size() == 1 && pieces_.front().Area() == bounds.Area())
            Emit(item);
        else
            for (const Box& piece : pieces_) EmitPiece(item, piece);
    }
    batch_.Flush();
    // Puts the draw blend mode back to blending in case the last plain fill was opaque.
    UseBlend(SDL_BLENDMODE_BLEND);
    // The clip in force goes on for what the frame adds next; it is set again before their draw.
    if (!clips_.empty()) {
        const SDL_Rect current = clips_.back();
        clips_.clear();
        clips_.push_back(current);
    }
    items_.clear();
    // Matches no index, so the next frame sets its clip again even though index 0 is reused.
    appliedClip_ = -1;
}

}  // namespace tilefall
