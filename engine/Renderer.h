#pragma once
// What the front end implements to show the UI, and when it has to.
//
// Loop of a front end:  poll input -> engine.Frame() -> if (Renderer::NeedsRedraw()) { collect
// a DrawList, draw it, Renderer::Presented() } -> if neither engine.IsBusy() nor a redraw is
// pending, block until the next input event. An idle screen thus neither redraws nor spins.
#include "engine/DrawList.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws the items in order (images: sprite/colour/fill; texts: lines at renderedFontSize).
    virtual void Render(const DrawList& list) = 0;

    // Something visual changed since the last Presented().
    static bool NeedsRedraw();
    static void Presented();
};

}  // namespace engine
