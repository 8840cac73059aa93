#pragma once
// Base of every pooled component (stack cells, top-board words, flying letters). An object goes
// back to its pool whenever it becomes inactive.
#include <functional>

#include "core/Pool.h"
#include "core/PoolTemplate.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Vec2.h"

namespace tilefall {

class PooledComponent : public engine::Component {
  public:
    // Hands the object back to its pool.
    std::function<void(PooledComponent*)> OnDestroyEvent;

    void OnDisable() override;

    // An object from the template's pool, made active when `enable`.
    template <class T>
    static T* Get(const PoolTemplate& poolTemplate, bool enable) {
        T* object = Pool::GetPool(poolTemplate).Get<T>();
        if (object && enable) object->gameObject().SetActive(true);
        return object;
    }
    // The same, placed under `parent` at a local position and rotation (degrees).
    template <class T>
    static T* Get(const PoolTemplate& poolTemplate, engine::GameObject* parent, engine::Vec2 relativePosition,
                  float relativeRotation, bool enable) {
        T* object = Get<T>(poolTemplate, false);
        if (!object) return nullptr;
        Place(*object, parent, relativePosition, relativeRotation);
        if (enable) object->gameObject().SetActive(true);
        return object;
    }
    // Active, placed under `parent`; at local position zero with no rotation when resetTransform.
    template <class T>
    static T* Get(const PoolTemplate& poolTemplate, engine::GameObject* parent, bool resetTransform) {
        T* object = Get<T>(poolTemplate, false);
        if (!object) return nullptr;
        object->gameObject().SetParent(parent, false);
        if (resetTransform) Place(*object, parent, engine::Vec2{}, 0.f);
        object->gameObject().SetActive(true);
        return object;
    }

    bool inPool() const { return inPool_; }

  private:
    friend class Pool;
    static void Place(PooledComponent& object, engine::GameObject* parent, engine::Vec2 position,
                      float rotation);
    bool inPool_ = false;
};

}  // namespace tilefall
