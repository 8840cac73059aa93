#pragma once
// The typed event that carries tournament points: the on-screen element the points fly from
// (its position starts the flight) and the number of points.
#include <cstddef>

#include "core/EventListenerList.h"

namespace engine {
class RectTransform;
}

namespace tilefall {

class AddPointsEvent {
  public:
    using Listener = EventListener<const engine::RectTransform*, int>;

    AddPointsEvent() = default;
    AddPointsEvent(const AddPointsEvent&) = delete;
    AddPointsEvent& operator=(const AddPointsEvent&) = delete;

    void AddListener(const Listener& listener) { listeners_.Add(listener); }
    // Removes the last registration equal to `listener` (same receiver and handler).
    void RemoveListener(const Listener& listener) { listeners_.RemoveLast(listener); }
    void Raise(const engine::RectTransform* startTransform, int count) const {
        listeners_.Invoke(startTransform, count);
    }
    std::size_t ListenerCount() const { return listeners_.Count(); }

  private:
    EventListenerList<const engine::RectTransform*, int> listeners_;
};

}  // namespace tilefall
