#pragma once
// A callable bound to one receiver object and one handler method. Two listeners are equal when
// both the receiver and the handler are the same, so a freshly made listener unregisters an
// earlier registration of the same pair.
#include <type_traits>

namespace tilefall {

template <class... Args>
class EventListener {
  public:
    EventListener() = default;

    // EventListener<...>::Make<&Receiver::Handler>(receiver). The handler may take the event's
    // arguments or nothing at all.
    template <auto Handler, class Receiver>
    static EventListener Make(Receiver* receiver) {
        EventListener l;
        l.receiver_ = const_cast<void*>(static_cast<const void*>(receiver));
        l.invoke_ = &Trampoline<Handler, Receiver>;
        return l;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    bool operator==(const EventListener& other) const = default;

    void operator()(Args... args) const { invoke_(receiver_, args...); }

    const void* receiver() const { return receiver_; }

  private:
    using Invoke = void (*)(void*, Args...);

    template <auto Handler, class Receiver>
    static void Trampoline(void* receiver, Args... args) {
        auto* r = static_cast<Receiver*>(receiver);
        if constexpr (std::is_invocable_v<decltype(Handler), Receiver*, Args...>) {
            (r->*Handler)(args...);
        } else {
            (r->*Handler)();
        }
    }

    void* receiver_ = nullptr;
    Invoke invoke_ = nullptr;
};

}  // namespace tilefall
