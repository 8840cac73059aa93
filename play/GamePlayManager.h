#pragma once
// Paints the play area with the theme and signals, half a second after the words are shown,
// that the game buttons may appear.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace tilefall {

class GameEvent;
class UIColor;

class GamePlayManager : public engine::Component {
  public:
    GameEvent* showWordsEvent = nullptr;
    GameEvent* showGamePlayButtonsEvent = nullptr;
    GameEvent* UIColorEvent = nullptr;
    const UIColor* uiColor = nullptr;
    engine::Ref<engine::Image> baseTopLayer;
    engine::Ref<engine::Image> baseBackLayer;

    void OnEnable() override;
    void OnDisable() override;

    void OnUIColorChanged();
    void OnShowWords();

  private:
    engine::Routine ShowGameButtons(float delay);
};

}  // namespace tilefall
