#pragma once
// Confetti for the level-end screen: each time its object becomes active a burst of small pieces
// is thrown up from the bottom edge, tumbles down and fades. The pieces are made once. With
// reduced motion nothing is thrown.
#include <random>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class Image;
}

namespace tilefall {

class ConfettiBurst : public engine::Component {
  public:
    int pieceCount = 40;
    float duration = 2.4f;
    float gravity = -2600.f;  // canvas units per s²
    std::vector<engine::Color> colors{engine::Color::White()};
    // Where the burst starts, as a fraction of this object's width (0 left, 1 right).
    float originX = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool IsRunning() const { return running_; }

  private:
    struct Piece {
        engine::Image* image = nullptr;
        engine::Vec2 position;
        engine::Vec2 velocity;
        float spin = 0;
        float angle = 0;
    };
    void Apply(Piece& p, float alpha);
    std::vector<Piece> pieces_;
    std::mt19937 random_{std::random_device{}()};
    float elapsed_ = 0;
    bool running_ = false;
};

}  // namespace tilefall
