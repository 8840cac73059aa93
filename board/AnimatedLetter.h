#pragma once
// A flying letter: carries one letter of a found word from the stack to its top-board slot, or
// one letter of a words-pot word into the pot.
#include <functional>
#include <vector>

#include "core/PooledComponent.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class UIColor;

class AnimatedLetter : public PooledComponent {
  public:
    using Curve = std::function<float(float)>;

    // Set on the template.
    engine::Text* letterText = nullptr;
    UIColor* uiColor = nullptr;
    engine::Image* backgroundImage = nullptr;
    engine::Image* lightImage = nullptr;
    // Progress over dtime 0..0.9; only the first of each list is used.
    std::vector<Curve> curvesY;
    std::vector<Curve> curvesX;
    Curve curveSize;

    engine::Vec2 startPosition, endPosition;  // world
    engine::Vec2 startSize, endSize;
    float dt = 0;
    bool pot = false;
    engine::Color textColor;  // the theme's text colour, transparent
    engine::Vec2 position;
    float dtime = 0;
    float delay = 0;
    int letterIndex = 0;
    float delayTime = 0;
    // Taken from the engine's motion style when the letter leaves: a reduced letter jumps to its
    // destination instead of flying there.
    bool reduced = false;
    // Called with letterIndex when a letter bound for the top board arrives. (PooledComponent's
    // OnDestroyEvent is the pool's own hand-back.)
    std::function<void(int)> OnArrivedEvent;

    // A letter from the template's pool under `parent`, leaving posIndex x 0.05 s
    // after the others' start.
    static AnimatedLetter* Create(const PoolTemplate& poolTemplate, engine::GameObject& parent,
                                  engine::Vec2 startPosition, engine::Vec2 endPosition,
                                  engine::Vec2 bottomPos, engine::Vec2 startSize, engine::Vec2 endSize,
                                  char16_t ch, bool pot, int letterindex, int posIndex);

    void Update() override;

    // Ease in and out from 0 at dtime 0 to 1 at dtime 0.9.
    static float DefaultCurve(float t);

  private:
    void FlyToBoard(float frame);
    void FlyToPot(float frame);
    void Place(engine::Vec2 at, engine::Vec2 size);
    static float Eval(const std::vector<Curve>& curves, float t);
};

}  // namespace tilefall
