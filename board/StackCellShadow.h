#pragma once
// The strip drawn behind the bottom row of tiles: it fades in and glides to the width of the
// bottom row whenever the board changes.
#include <memory>

#include "core/PooledComponent.h"
#include "core/UIColor.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace tilefall {

class StackCellShadow : public PooledComponent {
  public:
    engine::Image* image = nullptr;
    float color_dt = 0.f;
    float move_dt = 10.f;
    UIColor::Color startColor{1.f, 1.f, 1.f, 0.f};
    UIColor::Color endColor{0.f, 0.f, 0.f, 0.12f};
    UIColor::Color color;
    engine::Vec2 startPosition, endPosition;
    engine::Vec2 startSize, endSize;
    bool firstCreate = true;

    static std::unique_ptr<PoolTemplate> MakeTemplate();
    // A strip built directly under `parent` (the board has one), drawn behind its siblings.
    static StackCellShadow* Create(engine::GameObject* parent);
    // A strip from the template's pool under `parent`, drawn behind its siblings.
    static StackCellShadow* Create(const PoolTemplate& shadowTemplate, engine::GameObject* parent);

    void Init();
    void setSizeAndPosition(engine::Vec2 position, float Width, float Height);
    void Update() override;
};

}  // namespace tilefall
