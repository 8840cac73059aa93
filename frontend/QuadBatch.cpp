/*
 * Gathers quads into shared vertex and index buffers and draws them when the texture changes or
 * the owner calls Flush. The last run stays pending until that call, so Flush must come before the
 * frame is presented or anything is drawn directly.
 */
#include "frontend/QuadBatch.h"

#include <string>

#include "engine/Log.h"

namespace tilefall {

QuadBatch::QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void QuadBatch::Add(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                    SDL_Color color) {
    if (texture != texture_) {
        // Flush draws with texture_, so the old run must go out before the texture is replaced.
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{corners[i], color, uv[i]});
    // Two triangles share the diagonal from corner 0 to 2; a second quad has base 4 and gives 4 5
    // 6, 4 6 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
        static bool warned = false;
        if (!warned) engine::Log::Warning(std::string("renderer: drawing failed: ") + SDL_GetError());
        warned = true;
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace tilefall
