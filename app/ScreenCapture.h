#pragma once
// Draws the game's UI tree offscreen with the real renderer: PNG screenshots for the tools, and
// the draw-call figures of each frame. While it lives, a playing video's pictures go to its
// renderer.
#include <filesystem>
#include <memory>

#include "engine/DrawList.h"

namespace engine {
class Engine;
}

namespace tilefall {

class CanvasRenderer;
class OffscreenRenderer;
class SdlFontService;
class SdlVideoSurface;
class SpriteStore;
class UiRenderer;

class ScreenCapture {
  public:
    ScreenCapture(int width, int height);
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // Puts the real fonts into the engine's font slot, unless they are there (before the scenes
    // are built); without fonts the texts keep the fixed metrics.
    static void InstallFonts();

    // Draws the current frame; the figures go into the draw-call maximum.
    bool Render(engine::Engine& engine);
    // Draws the current frame and writes it as a PNG.
    bool Save(engine::Engine& engine, const std::filesystem::path& file);
    int lastDrawCalls() const { return lastDrawCalls_; }
    int maxDrawCalls() const { return maxDrawCalls_; }

  private:
    std::shared_ptr<SdlFontService> ownFonts_;  // when the slot holds no real fonts
    std::unique_ptr<OffscreenRenderer> target_;
    std::unique_ptr<SpriteStore> sprites_;
    std::unique_ptr<CanvasRenderer> canvas_;
    std::unique_ptr<UiRenderer> ui_;
    // The video surface on the offscreen renderer, in the engine's slot while the capture lives.
    std::shared_ptr<SdlVideoSurface> video_;
    engine::DrawList drawList_;
    int lastDrawCalls_ = 0;
    int maxDrawCalls_ = 0;
};

}  // namespace tilefall
