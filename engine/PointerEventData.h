#pragma once
// What a pointer handler is told.
#include "engine/Vec2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;                                // canvas units
    Vec2 pressPosition;                           // where the current press began
    Vec2 delta;                                   // movement since the previous pointer event
    GameObject* pointerCurrentRaycast = nullptr;  // top-most hit object, if any
    GameObject* pointerPress = nullptr;           // object that received the press
    bool dragging = false;
};

}  // namespace engine
