#pragma once
// Carries the theme of the background object it sits on.
#include "engine/Component.h"
#include "shell/BackgroundInfoClass.h"

namespace tilefall {

class BackgroundInfo : public engine::Component {
  public:
    BackgroundInfoClass info;
};

}  // namespace tilefall
