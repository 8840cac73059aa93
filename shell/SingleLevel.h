#pragma once
// One level entry of the level list: the level's number and subject, or a lock for a level not
// reached yet. A press on an open entry starts the level.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class StartManager;

class SingleLevel : public engine::Component {
  public:
    int levelNum = 0;
    bool isLock = true;
    engine::Ref<engine::Text> levelNumText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> lockObject;
    // Fades the entry in and out with its row, and keeps a hidden entry from taking presses.
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<StartManager> startManager_script;

    // Fills the entry for level `level` with its subject (empty for a locked level). The first
    // call in a left-to-right language mirrors the right-to-left layout of the two texts.
    void SetData(int level, const std::string& subject, bool locked, bool rightToLeft);
    // Whether the entry takes presses (the entries of a closed row do not).
    void SetPressable(bool pressable);
    void Button_SelectLevel();

  private:
    bool mirrored_ = false;
};

}  // namespace tilefall
