#pragma once
// The reward bars inside the level-end screen's card: the gift bar and the background bar with
// their icons, the halo and the reward menu that collects a full bar.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class ProgressBar;
class ThemeTint;
struct GameWorld;

struct RewardParts {
    engine::GameObject* object = nullptr;
    ProgressBar* bars = nullptr;
    engine::Button* rewardMenuButton = nullptr;
    std::vector<ThemeTint*> tints;
};

class RewardBarArt {
  public:
    // `card` is the level-end screen's card, `screen` the level-end screen.
    static RewardParts BuildRewardBars(engine::Scene& s, engine::GameObject* card, engine::GameObject* screen,
                                       const GameWorld& world);
};

}  // namespace tilefall
