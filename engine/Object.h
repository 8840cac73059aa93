#pragma once
// Base of everything a Ref<T> can point at (game objects and components). Each object owns a
// small life token; weak handles watch it and read as empty once the object is gone.
#include <memory>

namespace engine {

class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const char> LifeToken() const { return life_; }

  private:
    std::shared_ptr<const char> life_;
};

}  // namespace engine
