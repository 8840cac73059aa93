#pragma once
// The safe panel: a frame of the canvas fitted to the device's safe area (the part of the screen
// clear of notches), which the safe-area components of the menus follow.
namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace tilefall {

class SafeAreaManager;

struct SafeAreaParts {
    engine::RectTransform* panel = nullptr;
    // Fits the layers that are always there when the scene starts.
    SafeAreaManager* manager = nullptr;
};

class SafeAreaArt {
  public:
    static SafeAreaParts BuildPanel(engine::Scene& s, engine::GameObject* canvas);
};

}  // namespace tilefall
