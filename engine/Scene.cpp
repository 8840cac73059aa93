/*
 * Owns the object trees listed in roots_. Objects are created into the scene, woken together by
 * Activate and torn down by DestroyAll, which the destructor also runs. InsertRoot and RemoveRoot
 * move existing trees in and out of the list without creating or destroying anything.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RedrawSignal.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    // The parent's scene wins: with a parent from another scene, the object joins that scene
    // instead of this one.
    Scene& owner = parent ? parent->scene() : *this;
    auto* object = new GameObject(owner, std::move(name));
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        roots_.push_back(object);
    }
    object->activeInHierarchy_ = object->ComputeActiveInHierarchy();
    RedrawSignal::MarkLayout();
    return object;
}

namespace {
GameObject* FindIn(GameObject* o, std::string_view name) {
    if (o->name == name) return o;
    for (GameObject* child : o->children())
        if (GameObject* found = FindIn(child, name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view name) const {
    for (GameObject* root : roots_)
        if (GameObject* found = FindIn(root, name)) return found;
    return nullptr;
}

void Scene::SetTextScale(float scale) {
    if (scale == textScale_) return;
    textScale_ = scale;
    RedrawSignal::MarkLayout();
}

void Scene::Activate() {
    activated_ = true;
    Engine::Instance().NoteTreeChange();
    // Goes by index, since Awake or OnEnable code may add roots and reallocate the vector.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshActivity();
}

// The loop relies on Teardown taking the object out of roots_; starting from the front each time
// copes with roots that change meanwhile.
void Scene::DestroyAll() {
    while (!roots_.empty()) roots_.front()->Teardown();
}

void Scene::InsertRoot(GameObject* object, std::size_t index) {
    Engine::Instance().NoteTreeChange();
    // An index past the end appends: 10 with three roots gives position 3.
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), object);
}

void Scene::RemoveRoot(GameObject* object) {
    Engine::Instance().NoteTreeChange();
    std::erase(roots_, object);
}

int Scene::RootIndex(const GameObject* object) const {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

}  // namespace engine
