#pragma once
// The layout pass: content size fitters (children before parents), then layout groups (parents
// before children). The engine runs it at the end of every frame in which something visual
// changed; ForceRebuild runs it at once (positions are needed before the frame ends).
namespace engine {

class SceneManager;

class LayoutSystem {
  public:
    static void RunIfNeeded(SceneManager& scenes);
    static void ForceRebuild();
};

}  // namespace engine
