/*
 * Returns a component to its pool on disabling, first clearing its own active flag, which
 * Pool::Update requires before moving it under the pool object.
 */
#include "core/PooledComponent.h"

namespace tilefall {

void PooledComponent::OnDisable() {
    gameObject().SetActive(false);
    if (OnDestroyEvent) OnDestroyEvent(this);
}

void PooledComponent::Place(PooledComponent& object, engine::GameObject* parent, engine::Vec2 position,
                            float rotation) {
    engine::GameObject& o = object.gameObject();
    o.SetParent(parent, false);
    o.rect().SetLocalPosition(position);
    o.rect().SetRotation(rotation);
}

}  // namespace tilefall
