#pragma once
// The stretch of canvas an object's rectangle covers, for layout checks.
namespace engine {
class GameObject;
}

namespace tilefall::test {

// y grows upwards.
struct Box {
    float left, right, top, bottom;
};

Box BoxOf(const engine::GameObject& o);

}  // namespace tilefall::test
