#pragma once
// The invocation list of an event: an immutable vector replaced on every change, so a raise walks
// the snapshot it started with while handlers register or unregister freely.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/EventListener.h"

namespace tilefall {

template <class... Args>
class EventListenerList {
  public:
    using Listener = EventListener<Args...>;

    // Appends; a listener added twice is called twice.
    void Add(const Listener& listener) {
        auto next = list_ ? std::make_shared<std::vector<Listener>>(*list_)
                          : std::make_shared<std::vector<Listener>>();
        next->push_back(listener);
        list_ = std::move(next);
    }

    // Removes the last registration equal to `listener`; does nothing when there is none.
    void RemoveLast(const Listener& listener) {
        if (!list_) return;
        auto it = std::find(list_->rbegin(), list_->rend(), listener);
        if (it == list_->rend()) return;
        auto next = std::make_shared<std::vector<Listener>>(*list_);
        next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
        list_ = next->empty() ? nullptr : std::move(next);
    }

    // Calls every listener of the current snapshot in order. An exception from a handler stops
    // the walk and reaches the caller.
    void Invoke(Args... args) const {
        if (!list_) return;
        std::shared_ptr<const std::vector<Listener>> snapshot = list_;
        for (const Listener& l : *snapshot) l(args...);
    }

    std::size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return !list_; }
    void Clear() { list_.reset(); }

  private:
    std::shared_ptr<const std::vector<Listener>> list_;
};

}  // namespace tilefall
