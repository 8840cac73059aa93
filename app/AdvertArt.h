#pragma once
// The test adverts of the desktop's advert networks, above every screen: a labelled banner strip
// at the bottom edge and a full-screen card with its countdown and close button. Also the waiting
// overlay on the daily gift's advert button.
namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class AdManagerDriver;
class AdWatchButtonManager;
class TestAdvertView;
struct GameWorld;

struct AdvertParts {
    engine::GameObject* object = nullptr;
    AdManagerDriver* driver = nullptr;
    TestAdvertView* view = nullptr;
    engine::Button* banner = nullptr;
    engine::Button* close = nullptr;
    // On the daily gift's advert button.
    AdWatchButtonManager* dailyRewardWatch = nullptr;
};

class AdvertArt {
  public:
    // The canvas's child above every other screen.
    static AdvertParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
    // The waiting overlay over an advert button, hidden, and the button's watch manager.
    static AdWatchButtonManager* BuildWaitMask(engine::Scene& s, engine::GameObject* button, float width,
                                               float height);
};

}  // namespace tilefall
