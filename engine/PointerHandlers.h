#pragma once
// Interfaces a component implements to receive pointer events. An event goes to the top-most
// raycast target under the pointer, or to the nearest ancestor of it with a component that
// handles that event.
//   down:  when the pointer is pressed
//   up:    when it is released, to the object that received the down
//   click: on release over the same click handler that was pressed, unless a drag began
//   enter / exit: when the pointer moves onto / off an object (pressed or not)
//   begin drag / drag / end drag: a press that moves further than the drag threshold goes to
//          the nearest drag handler (scroll views); it cancels the click.
#include "engine/PointerEventData.h"

namespace engine {

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
