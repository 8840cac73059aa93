/*
 * Keeps one persistent and one active scene and swaps the active one for a scene made by a
 * registered builder. Loads reach Build and Replace by three routes: at once from LoadScene, after
 * the frame through deferredLoad_, or step by step from the pending_ queue. Replace is the single
 * place where the active scene changes, so the old objects are gone before the new ones wake.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("Untitled")) {
    // Both scenes are still empty, so setting the flag is enough and no Activate is needed.
    persistent_->activated_ = true;
    active_->activated_ = true;
}

SceneManager::~SceneManager() {
    DestroyEverything();
}

void SceneManager::DestroyEverything() {
    for (Pending& p : pending_)
        if (p.scene) p.scene->DestroyAll();
    pending_.clear();
    if (active_) active_->DestroyAll();
    if (persistent_) persistent_->DestroyAll();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::SetTextScale(float scale) {
    textScale_ = scale;
    persistent_->SetTextScale(scale);
    active_->SetTextScale(scale);
    for (Pending& p : pending_)
        if (p.scene) p.scene->SetTextScale(scale);
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Scene not registered: " + name);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    // Set before the builder runs, so that the builder already sees the right scale.
    scene->SetTextScale(textScale_);
    it->second(*scene);
    return scene;
}

void SceneManager::Replace(std::unique_ptr<Scene> scene) {
    active_->DestroyAll();
    // In place before Awake and OnEnable run, so GetActiveScene returns the new scene there.
    active_ = std::move(scene);
    active_->Activate();
    Log::Info("Scene loaded: " + active_->name());
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene not registered: " + name);
        return;
    }
    if (inFrame_ || Engine::Instance().routines().InsideRoutine()) {
        // A later request in the same frame overwrites this one, so the last scene named wins.
        deferredLoad_ = name;  // the caller may belong to the scene being replaced
        return;
    }
    if (auto scene = Build(name)) Replace(std::move(scene));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene not registered: " + name);
        // Marked done as well as failed, so that a caller waiting for isDone does not wait
        // forever.
        op->isDone = true;
        op->failed = true;
        return op;
    }
    pending_.push_back({name, op, nullptr});
    return op;
}

void SceneManager::AdvanceAsync() {
    if (pending_.empty()) return;
    Pending& p = pending_.front();
    if (!p.scene) {
        p.scene = Build(p.name);
        p.op->progress = 0.9f;
        return;
    }
    // A scene held back here also holds up those queued behind it, as just the front entry
    // advances.
    if (!p.op->allowSceneActivation) return;
    // Taken out of the queue before Replace, whose callbacks may queue further loads and so move
    // the entries.
    std::unique_ptr<Scene> scene = std::move(p.scene);
    std::shared_ptr<AsyncOperation> op = p.op;
    pending_.erase(pending_.begin());
    Replace(std::move(scene));
    op->progress = 1.f;
    op->isDone = true;
}

void SceneManager::FlushDeferredLoad() {
    if (deferredLoad_.empty()) return;
    std::string name = std::move(deferredLoad_);
    // Emptied before the load, so that a request deferred while it runs is not lost.
    deferredLoad_.clear();
    if (auto scene = Build(name)) Replace(std::move(scene));
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    root->Detach();
    root->MoveToScene(*persistent_);
    persistent_->InsertRoot(root, persistent_->roots_.size());
    // The persistent scene is activated from the start, so a tree taken from a scene still loading
    // can wake here.
    root->RefreshActivity();
}

void DontDestroyOnLoad(GameObject* object) {
    Engine::Instance().scenes().DontDestroyOnLoad(object);
}

}  // namespace engine
