#pragma once
// The in-game tournament counter: the player's points and rank while a joined tournament runs.
// Each point raised for a found word flies as a star from the word to the counter along a curve
// (straight for short flights, bent toward the screen's centre for long ones) and is counted when
// it lands. A flight cut short (the counter goes away, as at a level's end) counts its points at
// once, so the last word of a level is never lost from the score.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
namespace platform {
class Reachability;
}

namespace tilefall {

class AddPointsEvent;
class TournamentDataSourceBase;
class TournamentMoveAnimSpritesPool;

class TournamentPointsManager : public engine::Component {
  public:
    static constexpr float kFlightSeconds = 1.f;

    engine::Text* PointsText = nullptr;
    engine::Text* RankText = nullptr;
    TournamentMoveAnimSpritesPool* movingPointsPool = nullptr;
    engine::RectTransform* MoveAnimEndPos = nullptr;
    engine::GameObject* MoveAnimParent = nullptr;
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    AddPointsEvent* addPointsEvent = nullptr;
    // Played when the rank changes.
    std::function<void()> rankUpdateAnimation;
    // Scale of a flying star over its flight (0..1).
    std::function<float(float)> moveScaleCurve;
    engine::GameObject* mainCanvas = nullptr;
    engine::GameObject* content = nullptr;
    engine::Button* button = nullptr;
    std::vector<std::function<void()>> OnClick;
    engine::Vec2 screenCenter{};
    platform::Reachability* reachability = nullptr;

    void OnAddPoints(const engine::RectTransform* startTransform, int count);
    void OnPress();
    int flightsInAir() const { return static_cast<int>(flights_.size()); }

    static engine::Vec2 quadraticBezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
    static float map(float s, float a1, float a2, float b1, float b2);
    // The curve's control point for a flight from a to b on a screen `screenHeight` high.
    static engine::Vec2 ControlPoint(engine::Vec2 a, engine::Vec2 b, float screenHeight, engine::Vec2 center);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Flight {
        engine::GameObject* star = nullptr;
        engine::GameObject* home = nullptr;
        engine::Vec2 a, b, c;
        float elapsed = 0;
        int count = 0;
    };
    void Land(const Flight& flight);
    void Count(int points);

    std::vector<Flight> flights_;
    bool listening_ = false;
    bool attached_ = false;
};

}  // namespace tilefall
