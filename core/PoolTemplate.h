#pragma once
// A pooled object's template: a name, how many copies a pool makes each time it grows, and the
// function that builds one copy (an object tree whose root carries a PooledComponent). The
// template also knows its pool of the moment (see Pool::GetPool).
#include <functional>
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class Pool;

class PoolTemplate {
  public:
    // Builds one copy as the last child of `parent` and returns its root.
    using Builder = std::function<engine::GameObject*(engine::GameObject& parent)>;

    PoolTemplate(std::string name, int initialPoolSize, Builder build)
        : name_(std::move(name)), initialPoolSize_(initialPoolSize), build_(std::move(build)) {}
    PoolTemplate(const PoolTemplate&) = delete;
    PoolTemplate& operator=(const PoolTemplate&) = delete;

    const std::string& name() const { return name_; }
    int InitialPoolSize() const { return initialPoolSize_; }
    engine::GameObject* Build(engine::GameObject& parent) const { return build_(parent); }

  private:
    friend class Pool;
    // The pool holding the copies; empty once its scene is gone.
    mutable engine::Ref<Pool> pool_;
    std::string name_;
    int initialPoolSize_;
    Builder build_;
};

}  // namespace tilefall
