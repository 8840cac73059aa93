#pragma once
// Screen capture with the real renderer: the current frame of the engine's UI tree drawn
// offscreen at the screen's size, and picture files through SDL_image (PNG, JPEG; SVG read).
#include <memory>

#include "engine/DrawList.h"
#include "engine/FrameCapture.h"

namespace tilefall {

class CanvasRenderer;
class OffscreenRenderer;
class SdlFontService;
class SpriteStore;
class UiRenderer;

class SdlFrameCapture final : public engine::FrameCapture {
  public:
    // The screen in pixels; the canvas is fitted into it as in the window.
    SdlFrameCapture(int screenWidth, int screenHeight);
    ~SdlFrameCapture() override;
    SdlFrameCapture(const SdlFrameCapture&) = delete;
    SdlFrameCapture& operator=(const SdlFrameCapture&) = delete;

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::optional<engine::Picture> Capture(int startX, int startY, int width, int height) override;
    bool Save(const engine::Picture& picture, const std::filesystem::path& file) override;
    std::optional<engine::Picture> Load(const std::filesystem::path& file) override;

  private:
    bool Ready();

    int width_, height_;
    std::shared_ptr<SdlFontService> ownFonts_;
    std::unique_ptr<OffscreenRenderer> target_;
    std::unique_ptr<SpriteStore> sprites_;
    std::unique_ptr<CanvasRenderer> canvas_;
    std::unique_ptr<UiRenderer> ui_;
    engine::DrawList drawList_;
};

}  // namespace tilefall
