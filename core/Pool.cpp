/*
 * Hands out a template's inactive copies from a first-in, first-out queue and takes them back.
 * GetPool finds or creates the pool, and GetPooled pops a copy, growing the pool when none is
 * left. A copy that becomes inactive reports through OnDestroyEvent to ReturnToPool, which queues
 * it at once; Update moves it under the pool object later.
 */
#include "core/Pool.h"

#include <string>

#include "core/PooledComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace tilefall {

Pool& Pool::GetPool(const PoolTemplate& poolTemplate) {
    if (Pool* pool = poolTemplate.pool_.get()) return *pool;  // empty once its scene was unloaded
    engine::Scene& scene = engine::Engine::Instance().scenes().GetActiveScene();
    engine::GameObject* object = scene.CreateObject("Pool-" + poolTemplate.name());
    Pool* pool = object->AddComponent<Pool>();
    pool->poolTemplate = &poolTemplate;
    pool->GrowPool();
    poolTemplate.pool_ = pool;
    return *pool;
}

void Pool::GrowPool() {
    const int count = poolTemplate->InitialPoolSize();
    for (int i = 0; i < count; i++) {
        engine::GameObject* copy = poolTemplate->Build(gameObject());
        auto* pooled = copy ? copy->GetComponent<PooledComponent>() : nullptr;
        if (!pooled) {
            engine::Log::Error("Pool-" + poolTemplate->name() + ": the template built no PooledComponent");
            if (copy) engine::GameObject::Destroy(copy);
            return;
        }
        copy->name = poolTemplate->name() + " " + std::to_string(i);
        // The callback holds a Ref, so a copy that outlives the pool finds it empty and reports to
        // nobody.
        engine::Ref<Pool> self(this);
        pooled->OnDestroyEvent = [self](PooledComponent* object) {
            if (Pool* pool = self.get()) pool->ReturnToPool(object);
        };
        // OnDisable reports through OnDestroyEvent, so the event has to be set before this call.
        copy->SetActive(false);
        // A template built inactive never ran OnDisable: hand it back directly.
        if (!pooled->inPool_) ReturnToPool(pooled);
    }
}

PooledComponent* Pool::GetPooled() {
    // The second pass takes what GrowPool queued; null is returned when growing yields no usable
    // copy.
    for (int attempt = 0; attempt < 2; attempt++) {
        while (!objects.empty()) {
            engine::Ref<PooledComponent> head = objects.front();
            objects.pop_front();
            if (PooledComponent* object = head.get()) {
                object->inPool_ = false;
                return object;
            }
        }
        GrowPool();
    }
    return nullptr;
}

void Pool::ReturnToPool(PooledComponent* object) {
    // Keeps a copy from being queued twice and so handed to two users.
    if (object->inPool_) return;
    object->inPool_ = true;
    objects.emplace_back(object);
    disabledObjects.emplace_back(object);
}

void Pool::Update() {
    if (disabledObjects.empty()) return;
    for (const engine::Ref<PooledComponent>& ref : disabledObjects) {
        PooledComponent* object = ref.get();
        // A copy handed out and activated again before this runs keeps its new parent.
        if (object && !object->gameObject().activeSelf() && object->gameObject().parent() != &gameObject())
            object->gameObject().SetParent(&gameObject(), false);
    }
    disabledObjects.clear();
}

}  // namespace tilefall
