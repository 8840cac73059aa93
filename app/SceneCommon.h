#pragma once
// Pieces both scenes build: the background picture and the audio service.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

struct GameWorld;

class SceneCommon {
  public:
    // The full-screen background of the built-in theme, as the first child of `parent`.
    static engine::GameObject* BuildBackground(engine::Scene& s, engine::GameObject* parent,
                                               const GameWorld& world);
    // The audio service (kept across scene loads; a second copy removes itself). It moves out of
    // its scene when it wakes, so it is built as the scene's last root.
    static void BuildAudioService(engine::Scene& s, GameWorld& world);
};

}  // namespace tilefall
