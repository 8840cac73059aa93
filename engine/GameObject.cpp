/*
 * Keeps the scene tree consistent while objects are switched, moved, reordered and deleted.
 * Activity is cached per object and worked out from the parent's cached flag, so a change travels
 * down the tree through RefreshActivity. An object sits in its parent's children or in its scene's
 * roots, and Detach takes it out of either. Destroy only queues; the engine later calls Teardown,
 * which runs the last callbacks, detaches and deletes. Changes are reported to the engine's tree
 * version and to RedrawSignal.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectMask.h"
#include "engine/RedrawSignal.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), rect_(*this) {}

// Runs no OnDisable or OnDestroy and does not touch the list holding this object; Teardown sees to
// both before its delete.
GameObject::~GameObject() {
    for (GameObject* child : children_) delete child;
    children_.clear();
    Engine& engine = Engine::Instance();
    engine.NoteTreeChange();
    for (auto& c : components_) {
        // The engine's start queue holds raw pointers, so the entry must go with the component.
        if (c->startQueued_) engine.ForgetPendingStart(c.get());
        c->StopAllRoutines();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    if (dynamic_cast<Graphic*>(c)) kinds_ |= kGraphic;
    if (dynamic_cast<CanvasGroup*>(c)) kinds_ |= kCanvasGroup;
    if (dynamic_cast<Canvas*>(c)) kinds_ |= kCanvas;
    if (dynamic_cast<RectMask*>(c)) kinds_ |= kRectMask;
    if (dynamic_cast<LayoutGroup*>(c)) kinds_ |= kLayoutGroup;
    if (dynamic_cast<ContentSizeFitter*>(c)) kinds_ |= kSizeFitter;
    components_.push_back(std::move(component));
    if (c->fixedStep_) Engine::Instance().NoteTreeChange();
    RedrawSignal::MarkLayout();
    // Last, so that the component is already owned and counted in kinds_ when it goes live.
    if (activeInHierarchy_) c->RefreshLive();
}

bool GameObject::ComputeActiveInHierarchy() const {
    if (!activeSelf_ || dying_) return false;
    // Reads the parent's cached flag, so that flag must be set before the children are refreshed.
    if (parent_) return parent_->activeInHierarchy_;
    return scene_->isLoaded();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RedrawSignal::MarkLayout();
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    bool now = ComputeActiveInHierarchy();
    // An unchanged result ends the walk here, so a child switched off itself stays off when its
    // parent comes back.
    if (now == activeInHierarchy_) return;
    if (now)
        Activate();
    else
        Deactivate();
}

// Parents before children. Every step re-checks activity: a callback may deactivate us.
void GameObject::Activate() {
    activeInHierarchy_ = true;
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->RefreshLive();
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) children_[i]->RefreshActivity();
}

// Children before parents.
void GameObject::Deactivate() {
    activeInHierarchy_ = false;
    for (std::size_t i = 0; i < children_.size() && !activeInHierarchy_; ++i) children_[i]->RefreshActivity();
    for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        c->StopAllRoutines();
        c->RefreshLive();
    }
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::Detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        scene_->RemoveRoot(this);
    }
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (GameObject* child : children_) child->MoveToScene(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent refused: '" + newParent->name + "' is '" + name + "' or one of its children");
        return;
    }
    // Read before Detach, since it depends on the old parents; it is set again only once the new
    // parent is in place.
    Vec2 world = worldPositionStays ? rect_.position() : Vec2{};
    Detach();
    Scene& target = newParent ? *newParent->scene_ : *scene_;
    if (&target != scene_) MoveToScene(target);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
    } else {
        scene_->InsertRoot(this, scene_->roots_.size());
    }
    if (worldPositionStays) rect_.SetPosition(world);
    Engine::Instance().NoteTreeChange();
    RedrawSignal::MarkLayout();
    // Last, so that callbacks see the finished tree.
    RefreshActivity();
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return scene_->RootIndex(this);
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    int from = static_cast<int>(it - list.begin());
    // An index out of range goes to the nearest end: -1 becomes 0.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // The rotation keeps the order of the others: in A B C D, moving A from 0 to 2 gives B C A D.
    if (from < to)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    Engine::Instance().NoteTreeChange();
    RedrawSignal::MarkLayout();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* child : children_)
        if (child->name == childName) return child;
    return nullptr;
}

void GameObject::Destroy(GameObject* object) {
    // This check keeps an object in the queue at most once.
    if (!object || object->destroyQueued_ || object->dying_) return;
    object->destroyQueued_ = true;
    Engine::Instance().QueueDestroy(object);
}

void GameObject::MarkDying() {
    dying_ = true;
    for (GameObject* child : children_) child->MarkDying();
}

void GameObject::Teardown() {
    // Marking the whole subtree first makes ComputeActiveInHierarchy false from here on, so no
    // callback can switch an object back on.
    MarkDying();
    RefreshActivity();  // OnDisable, children first
    struct Walk {
        static void OnDestroy(GameObject& o, Engine& engine) {
            for (std::size_t i = 0; i < o.children_.size(); ++i) OnDestroy(*o.children_[i], engine);
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component* c = o.components_[i].get();
                c->StopAllRoutines();
                // A component that never awoke gets no OnDestroy.
                if (c->awoken_) c->OnDestroy();
            }
            // A descendant may have been queued on its own; its entry must go before the object is
            // deleted.
            if (o.destroyQueued_) engine.ForgetDestroy(&o);
        }
    };
    Walk::OnDestroy(*this, Engine::Instance());
    // After the callbacks, so that OnDestroy still finds the object under its parent or among the
    // scene's roots.
    Detach();
    RedrawSignal::MarkLayout();
    delete this;
}

}  // namespace engine
