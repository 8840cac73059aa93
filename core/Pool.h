#pragma once
// One pool per template: an object named "Pool-" + the template's name whose children are the
// template's copies. The template keeps its pool. A pool only grows; objects come back whenever
// they become inactive and are moved under the pool object in the next frame.
#include <deque>
#include <vector>

#include "core/PoolTemplate.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class PooledComponent;

class Pool : public engine::Component {
  public:
    // The template's pool, created (and grown once) in the active scene when there is none or
    // when the scene that held it is gone.
    static Pool& GetPool(const PoolTemplate& poolTemplate);

    // The object at the head of the queue, growing first when it is empty. Still inactive.
    PooledComponent* GetPooled();
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(GetPooled());
    }
    // Creates InitialPoolSize copies, each handed back at once.
    void GrowPool();

    // Called when an object becomes inactive.
    void ReturnToPool(PooledComponent* object);

    void Update() override;

    const PoolTemplate* poolTemplate = nullptr;
    std::deque<engine::Ref<PooledComponent>> objects;
    std::vector<engine::Ref<PooledComponent>> disabledObjects;
};

}  // namespace tilefall
