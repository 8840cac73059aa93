#pragma once
// A node of the scene tree: name, tag, activity, ordered children, a RectTransform and
// components. Objects are created by Scene::CreateObject and destroyed by GameObject::Destroy
// (at the end of the frame) or with their scene. A parent owns its children.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    std::string name;
    std::string tag;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Moves under `parent` (nullptr: a root of the current scene), as its last child. With
    // worldPositionStays the world position of the pivot is kept. Moving under an object of
    // another scene moves the whole subtree to that scene. A cycle is refused with an error.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct child with this name.
    GameObject* FindChild(std::string_view childName) const;
    bool IsChildOf(const GameObject* ancestor) const;

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        // Components with a fixed-rate step are kept in the engine's list of steppers.
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            raw->fixedStep_ = true;
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (GameObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object or the nearest ancestor with a T.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Kinds of engine components present (lets tree walks skip objects without them).
    enum ComponentKind : std::uint8_t {
        kGraphic = 1,
        kCanvasGroup = 2,
        kCanvas = 4,
        kRectMask = 8,
        kLayoutGroup = 16,
        kSizeFitter = 32,
    };
    std::uint8_t componentKinds() const { return kinds_; }

    // Destroys the object, its components and its children at the end of the current frame.
    static void Destroy(GameObject* object);
    // Destroy was called (the object still exists until the end of the frame).
    bool IsDestroyed() const { return destroyQueued_; }

  private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;
    friend class Component;

    GameObject(Scene& scene, std::string objectName);

    void Attach(std::unique_ptr<Component> component);
    bool ComputeActiveInHierarchy() const;
    void RefreshActivity();
    void Activate();
    void Deactivate();
    void MoveToScene(Scene& scene);
    void Detach();
    // Runs OnDisable / OnDestroy for the subtree and deletes it (owner lists must be updated).
    void Teardown();
    void MarkDying();

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;
    std::uint8_t kinds_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
