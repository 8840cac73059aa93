#pragma once
// The rating prompt (artwork in code): a card over a scrim with a title, a line asking for stars,
// five stars that the choice colours and the rate and "not now" buttons.
#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace tilefall {

class RateUs;
class RateUs_Store;
class ThemeTint;
struct GameWorld;

struct RateUsParts {
    static constexpr std::size_t kStars = 5;
    engine::GameObject* object = nullptr;
    RateUs* rateUs = nullptr;
    RateUs_Store* store = nullptr;
    std::array<engine::Image*, kStars> stars{};
    engine::Button* submit = nullptr;
    engine::Button* later = nullptr;
    std::vector<ThemeTint*> tints;
};

class RateUsArt {
  public:
    static RateUsParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
