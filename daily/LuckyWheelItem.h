#pragma once
// One slice of the lucky wheel on screen: a wedge of its colour turned to its place, the prize's
// amount and picture along its middle. Slices come alive one after another when the wheel opens.
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class LuckyWheelItem : public engine::Component {
  public:
    // ---- set when the slice is built ----
    engine::Image* backgroundImage = nullptr;  // the wedge: a disc filled radially
    engine::Text* itemText = nullptr;
    engine::Image* itemSprite = nullptr;
    float delayTime = 0.1f;

    // Colour, amount text, prize picture, turn (degrees) and place among the slices.
    void SetInfo(engine::Color color, const std::string& textString, const std::string& sprite,
                 engine::Color spriteColor, float rotation, int index, int itemCount);

    void Update() override;

    int index() const { return index_; }

  private:
    static constexpr float kStartSeconds = 0.25f;
    int index_ = 0;
    float started_ = -1.f;  // seconds since SetInfo; below 0 while idle
};

}  // namespace tilefall
