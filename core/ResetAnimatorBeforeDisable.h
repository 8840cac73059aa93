#pragma once
// Marks an object whose animator is reset before it is disabled; it has no behaviour of its own.
#include "engine/Component.h"

namespace tilefall {

class ResetAnimatorBeforeDisable : public engine::Component {};

}  // namespace tilefall
