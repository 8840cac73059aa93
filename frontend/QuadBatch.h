#pragma once
// Collects textured, coloured quads and submits consecutive quads of one texture as a single
// SDL_RenderGeometry call. Counts the calls it makes. Buffers are reused from frame to frame.
#include <SDL.h>

#include <vector>

namespace tilefall {

class QuadBatch {
  public:
    explicit QuadBatch(SDL_Renderer* renderer);

    // Corners in order top-left, top-right, bottom-right, bottom-left; uv normalised.
    void Add(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
             SDL_Color color);
    void Flush();

    // Draw calls since the last ResetCount (one per flushed run, plus those noted by the owner).
    int drawCalls() const { return drawCalls_; }
    void NoteDrawCall() { ++drawCalls_; }
    void ResetCount() { drawCalls_ = 0; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace tilefall
