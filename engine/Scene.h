#pragma once
// A set of object trees that is loaded and unloaded together. Objects built into a scene that is
// still loading stay asleep (no Awake/OnEnable) until the scene activates, so builders can set
// component fields first.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // A new active object, a root of this scene or the last child of `parent`.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    // First object with this name, depth-first over the roots in order (active or not).
    GameObject* Find(std::string_view name) const;
    // Activated: its objects take part in frames.
    bool isLoaded() const { return activated_; }
    // Every text of the scene is drawn at this multiple of its size (the player's text size).
    float textScale() const { return textScale_; }
    void SetTextScale(float scale);

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    void Activate();
    // Destroys every object now (OnDisable, OnDestroy), children before parents.
    void DestroyAll();
    void InsertRoot(GameObject* object, std::size_t index);
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;

    std::string name_;
    std::vector<GameObject*> roots_;
    bool activated_ = false;
    float textScale_ = 1.f;
};

}  // namespace engine
