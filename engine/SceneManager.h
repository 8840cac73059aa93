#pragma once
// Named scene builders, the active scene, background loading with held activation, and the
// scene of objects kept across loads ("DontDestroyOnLoad").
//
// LoadScene called during a frame (or from a routine) takes effect at the end of that frame (the
// caller may be an object of the scene being replaced); called between frames it takes effect at
// once, so a caller outside the engine must not be a component of the scene it replaces.
// Replacing a scene destroys every object of the old one (OnDisable, OnDestroy) and then
// activates the new one (Awake, OnEnable); Start runs before the first Update as usual.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

namespace engine {

class GameObject;

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.contains(name); }

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& GetActiveScene() { return *active_; }
    // The scene of objects kept across loads.
    Scene& persistentScene() { return *persistent_; }
    // Moves the root of the object's tree into the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    // The text scale of every scene, those built later too (Scene::textScale).
    float textScale() const { return textScale_; }
    void SetTextScale(float scale);

    bool HasPendingWork() const { return !pending_.empty() || !deferredLoad_.empty(); }

    // Every scene taking part in frames: the persistent one first, then the active one.
    template <class F>
    void ForEachLoadedScene(F&& f) {
        f(*persistent_);
        if (active_->isLoaded()) f(*active_);
    }

  private:
    friend class Engine;

    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> scene;  // built, waiting for activation
    };

    // Called by the engine at the start of each frame, and after the frame.
    void AdvanceAsync();
    void FlushDeferredLoad();
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    void DestroyEverything();

    std::unique_ptr<Scene> Build(const std::string& name);
    void Replace(std::unique_ptr<Scene> scene);

    std::unordered_map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<Pending> pending_;
    std::string deferredLoad_;
    bool inFrame_ = false;
    float textScale_ = 1.f;
};

// Shorthand for Engine::Instance().scenes().DontDestroyOnLoad(object).
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
