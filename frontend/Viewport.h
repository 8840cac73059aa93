#pragma once
// Maps the 1080 x 1920 reference canvas onto an output of any size: scaled to fit, aspect kept,
// centred with bars on the two spare sides.

namespace tilefall {

class Viewport {
  public:
    static constexpr float kCanvasWidth = 1080.f;
    static constexpr float kCanvasHeight = 1920.f;

    static Viewport Fit(int outputWidth, int outputHeight);

    float scale() const { return scale_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    // Canvas units (origin top-left, y down) to output pixels and back.
    float PixelX(float canvasX) const { return offsetX_ + canvasX * scale_; }
    float PixelY(float canvasY) const { return offsetY_ + canvasY * scale_; }
    float CanvasX(float pixelX) const { return (pixelX - offsetX_) / scale_; }
    float CanvasY(float pixelY) const { return (pixelY - offsetY_) / scale_; }

    // The canvas area in whole output pixels.
    int canvasLeft() const;
    int canvasTop() const;
    int canvasPixelWidth() const;
    int canvasPixelHeight() const;

  private:
    float scale_ = 1.f;
    float offsetX_ = 0.f;
    float offsetY_ = 0.f;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

}  // namespace tilefall
