#pragma once
// The congratulation word of the level-end screen, one letter per slot, centred, read from the
// language's side.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class Congrat : public engine::Component {
  public:
    std::string congratString_localize;  // term
    std::vector<engine::Ref<engine::Text>> congratTexts;
    std::vector<engine::Ref<engine::GameObject>> congratShadows;
    bool isStartPosSet = false;
    engine::Vec2 alphabet_midPos;
    float alphabet_xDiff = 0;
    engine::Vec2 shadow_midPos;

    void OnEnable() override;
    void Layout(const std::string& word, bool rightToLeft);
};

}  // namespace tilefall
