#pragma once
// The start video's layer (artwork in code), above every screen: a black full-screen surface that
// takes the taps, the video's picture centred on it and the close button at the top.
namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace tilefall {

class VideoPlayerManager;
struct GameWorld;

struct VideoPlayerParts {
    engine::GameObject* layer = nullptr;  // shown while the video plays
    engine::GameObject* area = nullptr;   // where the picture fits
    engine::Image* picture = nullptr;
    engine::Button* surface = nullptr;  // a tap on the video
    engine::GameObject* close = nullptr;
    engine::Button* closeButton = nullptr;
    VideoPlayerManager* manager = nullptr;  // on an object of its own, always active
};

class VideoPlayerArt {
  public:
    static VideoPlayerParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
