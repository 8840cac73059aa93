/*
 * Fits the canvas into an output by taking the smaller of the two axis scales and halving the
 * spare space into offsets.
 */
#include "frontend/Viewport.h"

#include <algorithm>
#include <cmath>

namespace tilefall {

Viewport Viewport::Fit(int outputWidth, int outputHeight) {
    Viewport v;
    // At least 1, so that the scale is never zero when pixels are divided by it.
    v.outputWidth_ = std::max(outputWidth, 1);
    v.outputHeight_ = std::max(outputHeight, 1);
    v.scale_ = std::min(v.outputWidth_ / kCanvasWidth, v.outputHeight_ / kCanvasHeight);
    // An output of 1920 x 1080 has scale 0.5625, so the canvas is 607.5 wide and the offset 656.25
    // becomes 656.
    v.offsetX_ = std::floor((v.outputWidth_ - kCanvasWidth * v.scale_) * 0.5f);
    v.offsetY_ = std::floor((v.outputHeight_ - kCanvasHeight * v.scale_) * 0.5f);
    return v;
}

int Viewport::canvasLeft() const {
    return static_cast<int>(offsetX_);
}
int Viewport::canvasTop() const {
    return static_cast<int>(offsetY_);
}
int Viewport::canvasPixelWidth() const {
    return static_cast<int>(std::lround(kCanvasWidth * scale_));
}
int Viewport::canvasPixelHeight() const {
    return static_cast<int>(std::lround(kCanvasHeight * scale_));
}

}  // namespace tilefall
