/*
 * Start creates the shadow under this object, and does nothing without a board or template or when
 * a shadow already exists.
 */
#include "app/StackShadowBinder.h"

#include "board/StackBoardController.h"
#include "board/StackCellShadow.h"
#include "engine/GameObject.h"

namespace tilefall {

void StackShadowBinder::Start() {
    auto* board = GetComponent<StackBoardController>();
    if (!board || !shadowTemplate || board->stackCellShadow) return;
    board->stackCellShadow = StackCellShadow::Create(*shadowTemplate, &gameObject());
}

}  // namespace tilefall
