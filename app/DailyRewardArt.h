#pragma once
// The daily gift's menu (artwork in code): a card over a scrim with three gift boxes drawn as
// vector shapes (body, ribbon, lid and bow in the theme's colours), the halo and sparks of an
// opening box, the reward's picture and amount, the collect button and the advert button.
#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class AudioAction;
class DailyReward;
class ThemeTint;
struct GameWorld;

struct DailyRewardParts {
    static constexpr std::size_t kBoxes = 3;
    engine::GameObject* object = nullptr;
    DailyReward* reward = nullptr;
    AudioAction* openSound = nullptr;
    std::array<engine::Button*, kBoxes> boxes{};
    engine::Button* collect = nullptr;
    engine::Button* advert = nullptr;
    std::vector<ThemeTint*> tints;
};

class DailyRewardArt {
  public:
    static DailyRewardParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
