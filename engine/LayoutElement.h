#pragma once
// Overrides what layout groups and size fitters take as an object's size (negative: not set),
// or keeps the object out of its parent's layout.
#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    bool ignoreLayout = false;
};

}  // namespace engine
