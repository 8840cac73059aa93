#pragma once
// Picks the praise toast's text each time it appears: every text once, in random order, before
// any repeats.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace tilefall {

class SetRandomToast : public engine::Component {
  public:
    engine::Text* text = nullptr;
    std::vector<std::string> congrats;  // terms of the praise texts
    int resetCounter = 0;
    std::vector<int> nums;

    void Start() override;
    void OnEnable() override;

  private:
    void Reshuffle();
};

}  // namespace tilefall
