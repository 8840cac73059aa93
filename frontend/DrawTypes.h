#pragma once
// Plain values passed to the canvas renderer: where a rectangle is, how much of it is filled,
// how a text is set.
#include <SDL.h>

namespace tilefall {

// A rectangle of the UI tree placed on the canvas. Local coordinates run from (0, 0) at the
// top-left corner to (width, height); rotation and scale live in the two axes.
struct Placement {
    float width = 0.f, height = 0.f;
    SDL_FPoint origin{0.f, 0.f};
    SDL_FPoint axisX{1.f, 0.f};
    SDL_FPoint axisY{0.f, 1.f};

    static Placement Box(float x, float y, float w, float h) { return Placement{w, h, {x, y}}; }
    SDL_FPoint At(float lx, float ly) const {
        return {origin.x + lx * axisX.x + ly * axisY.x, origin.y + lx * axisX.y + ly * axisY.y};
    }
    bool axisAligned() const { return axisX.y == 0.f && axisY.x == 0.f; }
};

enum class FillOrigin { Left, Right, Top, Bottom };

struct Fill {
    float amount = 1.f;
    FillOrigin origin = FillOrigin::Left;
    // A clockwise sweep around the centre instead, starting at `origin` (Bottom, Right, Top, Left).
    bool radial = false;
};

enum class FontWeight { Regular, Bold };
enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    float size = 48.f;  // canvas units per em
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    bool wrap = true;  // break lines that are wider than the rectangle
    // Centre the glyphs' ink in the rectangle, smaller when taller than it allows (alignY unused).
    bool fitInk = false;
};

struct TextExtent {
    float width = 0.f;
    float height = 0.f;
};

// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int textsRasterised = 0;
    int shelvesEvicted = 0;   // atlas shelves emptied of pictures no recent frame drew
    double pixelsFilled = 0;  // output pixels the frame's quads cover, overlaps counted again
    int quadsHidden = 0;      // quads left out, wholly under later opaque rectangles or clipped away
};

}  // namespace tilefall
