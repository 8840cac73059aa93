#pragma once
// Shapes that tell a tile's or a slot's state apart without its colour: a thick outline while
// selected, a corner dot while hinted, a check once found and a hatch while a wrong word flashes.
// The owner says which states it is in; the marks show only while the player has asked for
// colour-blind-safe states, and follow that switch at once. The mark objects are built with the
// template and only switched on and off, in the ink of the letters.
#include <array>
#include <functional>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace tilefall {

class AccessibilityOptions;
class UIColor;

class StateMarks : public engine::Component {
  public:
    enum Mark : unsigned { kSelected = 1u, kHinted = 2u, kFound = 4u, kWrong = 8u };
    static constexpr int kMarkCount = 4;
    // The mark's slot in `marks` (bit order).
    static constexpr int Slot(Mark mark) {
        return mark == kSelected ? 0 : mark == kHinted ? 1 : mark == kFound ? 2 : 3;
    }

    // Set on the template: one object per mark, in bit order (a state without a mark may stay
    // empty), the switch and the theme's colours.
    std::array<engine::GameObject*, kMarkCount> marks{};
    AccessibilityOptions* options = nullptr;
    const UIColor* uiColor = nullptr;
    // Called after the marks were shown or hidden (an owner that makes room for them).
    std::function<void()> applied;

    // The states the owner is in now (a set of Mark bits).
    void Show(unsigned states);
    unsigned states() const { return states_; }
    // Whether the mark is drawn now.
    bool Shown(Mark mark) const;
    // Shows the marks of the current states while the switch is on.
    void Apply();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Recolour();

    unsigned states_ = 0;
    unsigned shown_ = 0;
    engine::Color ink_;
    int listener_ = 0;
};

}  // namespace tilefall
