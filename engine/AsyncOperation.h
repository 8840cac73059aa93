#pragma once
// Progress of a background scene load. The scene is built in the first frame after the request
// (progress 0.9) and replaces the current scene in the first frame in which
// allowSceneActivation is true (progress 1, isDone). A failed load (unknown scene) ends at once
// with isDone set, progress 0 and failed set.
namespace engine {

struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
};

}  // namespace engine
