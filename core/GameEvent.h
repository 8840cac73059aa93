#pragma once
// An event asset shared by reference between the components that raise and hear one signal.
// Listeners are called synchronously, in registration order, with one array of arguments.
#include <any>
#include <cstddef>
#include <vector>

#include "core/EventListenerList.h"

namespace tilefall {

// Arguments of a raise: strings, lists, scene objects. Lists owned by the raiser travel as
// pointers (a listener that keeps them copies them during the call).
using EventArgs = std::vector<std::any>;

class GameEvent {
  public:
    using Listener = EventListener<const EventArgs&>;

    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    void RegisterListener(const Listener& listener) { listeners_.Add(listener); }
    void UnRegisterListener(const Listener& listener) { listeners_.RemoveLast(listener); }
    // Registers (`on`) or unregisters the listener; nothing for a missing event.
    static void Subscribe(GameEvent* event, const Listener& listener, bool on) {
        if (!event) return;
        if (on)
            event->RegisterListener(listener);
        else
            event->UnRegisterListener(listener);
    }

    void Raise(const EventArgs& parameters) const { listeners_.Invoke(parameters); }
    // Raises with a shared empty array, never a missing one.
    void Raise() const { listeners_.Invoke(EmptyArgs()); }

    std::size_t ListenerCount() const { return listeners_.Count(); }

    static const EventArgs& EmptyArgs();

    // The argument at `index` as a T, or null when it is missing or of another type.
    template <class T>
    static const T* Arg(const EventArgs& parameters, std::size_t index) {
        return index < parameters.size() ? std::any_cast<T>(&parameters[index]) : nullptr;
    }

  private:
    EventListenerList<const EventArgs&> listeners_;
};

}  // namespace tilefall
