/*
 * Forwards the pointer events of one star to the shared RateUs prompt, together with the star's
 * number. The choice itself is kept there, and without a prompt the events are ignored.
 */
#include "services/RateUsStar.h"

#include "services/RateUs.h"

namespace tilefall {

void RateUsStar::OnPointerEnter(const engine::PointerEventData&) {
    if (rateUs_script) rateUs_script->RateStar_Click(StarBtnEnum::Enter, starNum);
}

// The number is passed along, but RateStar_Click does not use it for Exit.
void RateUsStar::OnPointerExit(const engine::PointerEventData&) {
    if (rateUs_script) rateUs_script->RateStar_Click(StarBtnEnum::Exit, starNum);
}

void RateUsStar::OnPointerDown(const engine::PointerEventData&) {
    if (rateUs_script) rateUs_script->RateStar_Click(StarBtnEnum::Down, starNum);
}

void RateUsStar::OnPointerClick(const engine::PointerEventData&) {
    if (rateUs_script) rateUs_script->RateStar_Click(StarBtnEnum::Click, starNum);
}

}  // namespace tilefall
