#pragma once
// Base of the layout groups: places the active children (not marked ignoreLayout) inside this
// rectangle minus the padding. The layout pass runs at the end of any frame in which something
// visual changed; children get point anchors at the upper-left corner, as placed by the group.
//
// Sizes a group takes for a child: with childControlWidth/Height its preferred size (from a
// LayoutElement, a Text, or a nested layout group; else its current size), else its current size.
#include "engine/Component.h"
#include "engine/TextAnchor.h"
#include "engine/Vec2.h"

namespace engine {

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void Arrange() = 0;
    // Size this group wants for its content (for a ContentSizeFitter or an enclosing group).
    virtual Vec2 PreferredSize() const = 0;

    // What layout takes as an object's size (see above); `controlled` asks for the preferred one.
    static Vec2 SizeOf(const GameObject& object, bool controlledX, bool controlledY);
    static Vec2 PreferredSizeOf(const GameObject& object);
    static bool TakesPart(const GameObject& child);

  protected:
    // Puts the child's rectangle (size, upper-left corner in this rectangle's local frame).
    static void Place(GameObject& child, Vec2 upperLeft, Vec2 size);
};

}  // namespace engine
