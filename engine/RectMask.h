#pragma once
// Clips the drawing and hit testing of everything below to this object's rectangle (axis-aligned
// bounds in canvas space). Used for scroll views.
#include "engine/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
