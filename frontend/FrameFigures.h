#pragma once
// Figures for comparing the game's frame cost with other programs (scripts/bench-frame): with
// TILEFALL_FORCE_REDRAW=1 the window draws every frame, and this notes the wall-clock time of the
// first frame on screen, then counts the frames drawn and the process's CPU time from
// TILEFALL_BENCH_MEASURE_FROM seconds after the first frame (default 1) until the window closes.
// Report() prints them as "bench: " lines on standard output with the peak resident memory and the
// last measured frame's fill (the output pixels its quads cover, in screens).
#include <cstdint>

namespace tilefall {

class FrameFigures {
  public:
    // Whether TILEFALL_FORCE_REDRAW=1 asks for a frame every loop.
    static bool ForcedRedraw();

    FrameFigures();
    // Call after every frame put on screen.
    void Presented();
    // The last frame's fill: covered pixels and the output's pixels.
    void NoteFill(double pixelsFilled, double outputPixels) {
        if (outputPixels > 0) fillScreens_ = pixelsFilled / outputPixels;
    }
    void Report() const;

  private:
    double measureFrom_ = 1.0;
    std::int64_t firstPresentNs_ = -1;  // wall clock, nanoseconds since the epoch
    double firstSeconds_ = 0;           // monotonic
    double measureCpuStart_ = -1;
    int measured_ = 0;
    double lastCpu_ = 0;
    double fillScreens_ = 0;
};

}  // namespace tilefall
