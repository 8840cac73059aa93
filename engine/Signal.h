#pragma once
// A list of listeners called in the order they were added (button clicks and the like).
// Listeners may be added or removed while the signal is being invoked.
#include <deque>
#include <functional>
#include <utility>

namespace engine {

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.listener = nullptr;
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.listener = nullptr;
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].listener) {
                Listener& l = entries_[i].listener;
                l(args...);
            }
        if (--depth_ == 0) Compact();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.listener ? 1 : 0;
        return n;
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    }
    std::deque<Entry> entries_;  // stable references while a listener adds another
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
