#pragma once
// A free list of pooled board objects built by a template function. Objects are never destroyed
// by the pool; one that becomes inactive comes back to it.
// Stand-in for the shared pool of pooled components until that lands; it keeps the same rules
// (grows by initialPoolSize, hands out the head of the queue, takes back inactive objects).
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace tilefall {

template <class T>
class TilePool : public std::enable_shared_from_this<TilePool<T>> {
  public:
    // Builds one inactive object under `poolObject` and returns its component.
    using Builder = std::function<T*(engine::GameObject* poolObject, const std::string& name)>;

    TilePool(std::string templateName, int initialPoolSize, Builder builder)
        : name_(std::move(templateName)),
          initialPoolSize_(initialPoolSize < 1 ? 1 : initialPoolSize),
          builder_(std::move(builder)) {}

    void SetPoolObject(engine::GameObject* object) { poolObject_ = object; }
    std::size_t Available() const { return objects_.size(); }
    int Created() const { return created_; }

    // The head of the queue, growing first when it is empty.
    T* Get() {
        if (objects_.empty()) GrowPool();
        T* object = objects_.front();
        objects_.pop_front();
        return object;
    }
    void GiveBack(T* object) { objects_.push_back(object); }
    void GrowPool() {
        for (int i = 0; i < initialPoolSize_; ++i) {
            T* object = builder_(poolObject_, name_ + " " + std::to_string(created_++));
            object->pool = this->shared_from_this();
            objects_.push_back(object);
        }
    }

  private:
    std::string name_;
    int initialPoolSize_;
    Builder builder_;
    engine::GameObject* poolObject_ = nullptr;
    std::deque<T*> objects_;
    int created_ = 0;
};

}  // namespace tilefall
