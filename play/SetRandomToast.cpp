#include "play/SetRandomToast.h"

#include <numeric>

#include "core/GenericTools.h"
#include "engine/Text.h"
#include "level/I2Helper.h"

namespace tilefall {

void SetRandomToast::Reshuffle() {
    nums.resize(congrats.size());
    std::iota(nums.begin(), nums.end(), 0);
    GenericTools::Shuffle(nums);
    resetCounter = 0;
}

void SetRandomToast::Start() {
    // The first activation comes before Start and has already drawn an order; drawing a new one
    // here could show its first text twice in a row.
    if (nums.empty()) Reshuffle();
}

void SetRandomToast::OnEnable() {
    if (congrats.empty()) return;
    if (resetCounter >= static_cast<int>(congrats.size()) || nums.size() != congrats.size()) Reshuffle();
    if (text) text->SetText(I2Helper::FromTerm(congrats[nums[resetCounter]], false));
    ++resetCounter;
}

}  // namespace tilefall
