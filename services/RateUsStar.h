#pragma once
// One star of the rating prompt: pressing or entering it chooses its number of stars, leaving it
// only recolours the stars.
#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace tilefall {

class RateUs;

class RateUsStar : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerClickHandler {
  public:
    RateUs* rateUs_script = nullptr;
    int starNum = 1;  // 1 to 5

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace tilefall
