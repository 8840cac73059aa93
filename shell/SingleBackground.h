#pragma once
// One slot of the background menu: name and thumbnail when open; name, a dark picture and the
// lock level when locked. Re-applies its data each time it becomes active.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/BackgroundButtonData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class LevelNumbers;

class SingleBackground : public engine::Component {
  public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::GameObject> lockImage_object;
    engine::Ref<engine::Text> lockText;
    std::string levelString;  // term: the start of the lock caption
    std::string blackSprite;
    bool isOpen = false;
    // Their last reached normal level opens the slot (launch values when unset).
    const LevelNumbers* levelNumbers = nullptr;

    // Shows `data` as slot number `slotNumber` (1-based); no data hides the slot.
    void SetData(std::optional<BackgroundButtonData> data, int slotNumber);
    int slotNumber() const { return slotNumber_; }

    void OnEnable() override;

  private:
    void Apply();
    std::optional<BackgroundButtonData> data_;
    int slotNumber_ = 0;
};

}  // namespace tilefall
