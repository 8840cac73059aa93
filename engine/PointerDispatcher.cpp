/*
 * Replays the frame's pointer events in order against one list of raycast targets, collected once
 * per frame. Each event first updates the shared event data, then the hover state, and last the
 * press, drag or release step. The objects chosen at press time are kept in Ref handles until
 * release, so one destroyed in between reads as empty instead of dangling.
 */
#include "engine/PointerDispatcher.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PointerHandlers.h"

namespace engine {

namespace {
// The nearest live handler of kind H on `o` or its ancestors; `owner` gets its object.
template <class H>
H* FindHandler(GameObject* o, GameObject** owner = nullptr) {
    // Disabled components are passed over and the search goes on upwards; on one object, the first
    // match in component order wins.
    for (; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled())
                if (auto* h = dynamic_cast<H*>(c.get())) {
                    if (owner) *owner = o;
                    return h;
                }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

bool Within(const GameObject* o, const GameObject* ancestor) {
    return o && ancestor && (o == ancestor || o->IsChildOf(ancestor));
}
}  // namespace

void PointerDispatcher::Deliver(const Input& input, SceneManager& scenes) {
    const auto& events = input.FrameEvents();
    if (events.empty()) return;
    hits_.Collect(scenes);
    for (const auto& e : events) Handle(e.position, e.pressed);
}

void PointerDispatcher::Handle(Vec2 position, bool pressed) {
    GameObject* hit = hits_.Raycast(position);
    // Must come before position is overwritten: from (100, 200) to (110, 195) the delta is (10,
    // -5).
    data_.delta = position - data_.position;
    data_.position = position;
    data_.pointerCurrentRaycast = hit;

    GameObject* old = hovered_.get();
    if (hit != old) {
        hovered_ = hit;
        GameObject* owner = nullptr;
        // Moving between two children of the same handler's object is neither an exit nor an enter
        // for it, since the other end still lies within that object.
        if (auto* h = FindHandler<IPointerExitHandler>(old, &owner); h && !Within(hit, owner))
            h->OnPointerExit(data_);
        if (auto* h = FindHandler<IPointerEnterHandler>(hit, &owner); h && !Within(old, owner))
            h->OnPointerEnter(data_);
    }

    if (pressed && !pressed_) {
        pressed_ = true;
        data_.pressPosition = position;
        data_.dragging = false;
        GameObject* owner = nullptr;
        IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &owner);
        GameObject* clickOwner = nullptr;
        FindHandler<IPointerClickHandler>(hit, &clickOwner);
        GameObject* dragOwner = nullptr;
        FindHandler<IDragHandler>(hit, &dragOwner);
        // Without a down handler the click handler's object counts as pressed, and the search for
        // an up handler starts there.
        pressObject_ = owner ? owner : clickOwner;
        clickObject_ = clickOwner;
        dragObject_ = dragOwner;
        data_.pointerPress = pressObject_.get();
        if (down) down->OnPointerDown(data_);
    } else if (pressed && pressed_) {
        // Distance is measured from the press point, not from the last event: a press at (100,
        // 100) moved to (109, 112) is 15 away and starts the drag. With no drag handler, dragging
        // stays false and the click survives any movement.
        if (!data_.dragging && dragObject_ &&
            Vec2::Distance(position, data_.pressPosition) >= kDragThreshold) {
            data_.dragging = true;
            if (auto* d = FindHandler<IDragHandler>(dragObject_.get())) d->OnBeginDrag(data_);
        }
        // The event that begins the drag also delivers the first OnDrag; the handle is tested
        // again because OnBeginDrag may have destroyed the object.
        if (data_.dragging && dragObject_)
            if (auto* d = FindHandler<IDragHandler>(dragObject_.get())) d->OnDrag(data_);
    } else if (!pressed && pressed_) {
        pressed_ = false;
        if (auto* up = FindHandler<IPointerUpHandler>(pressObject_.get())) up->OnPointerUp(data_);
        GameObject* clickOwner = nullptr;
        IPointerClickHandler* click = FindHandler<IPointerClickHandler>(hit, &clickOwner);
        if (click && !data_.dragging && clickOwner == clickObject_.get()) click->OnPointerClick(data_);
        if (data_.dragging && dragObject_)
            if (auto* d = FindHandler<IDragHandler>(dragObject_.get())) d->OnEndDrag(data_);
        // Cleared only after the callbacks, so OnEndDrag still sees dragging as true.
        data_.dragging = false;
        data_.pointerPress = nullptr;
        pressObject_.reset();
        clickObject_.reset();
        dragObject_.reset();
    }
}

}  // namespace engine
