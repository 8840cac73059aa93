/*
 * Each Update copies the next button's active state to `content`, calling SetActive only when the
 * two differ.
 */
#include "play/VirtualNextBtn.h"

#include "engine/GameObject.h"

namespace tilefall {

void VirtualNextBtn::Update() {
    if (!nextLevelBtn || !content) return;
    if (nextLevelBtn->activeSelf() && !content->activeSelf()) {
        content->SetActive(true);
    } else if (content->activeSelf() && !nextLevelBtn->activeSelf()) {
        content->SetActive(false);
    }
}

}  // namespace tilefall
