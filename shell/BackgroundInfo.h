#pragma once
// Carries the theme of the background object it sits on.
#include "core/BackgroundInfoClass.h"
#include "engine/Component.h"

namespace tilefall {

class BackgroundInfo : public engine::Component {
  public:
    BackgroundInfoClass info;
};

}  // namespace tilefall
