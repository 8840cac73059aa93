#pragma once
// The confirmation card of a store that asks the game to draw it (the desktop sandbox store):
// the pack's name and price, a buy button and a cancel button.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace platform {
class Store;
}

namespace tilefall {

class StoreConfirmCard : public engine::Component {
  public:
    platform::Store* store = nullptr;
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> price_text;

    void Show(const std::string& name, const std::string& price);
    void Button_Buy();
    void Button_Cancel();
};

}  // namespace tilefall
