#pragma once
// The engine's renderer: draws the collected UI tree (images, texts, canvas-group opacity,
// clipping) through a CanvasRenderer, between its Begin and End.
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "frontend/DrawTypes.h"

namespace tilefall {

class CanvasRenderer;
class SdlVideoSurface;

class UiRenderer final : public engine::Renderer {
  public:
    explicit UiRenderer(CanvasRenderer& canvas, const SdlVideoSurface* video = nullptr)
        : canvas_(canvas), video_(video) {}

    void Render(const engine::DrawList& list) override;

    // Where an item's rectangle lies on the canvas, in the renderer's terms (y down).
    static Placement PlacementOf(const engine::DrawItem& item);

  private:
    void DrawImage(const engine::DrawItem& item, const Placement& p);
    void DrawText(const engine::DrawItem& item, const Placement& p);

    CanvasRenderer& canvas_;
    const SdlVideoSurface* video_;
};

}  // namespace tilefall
