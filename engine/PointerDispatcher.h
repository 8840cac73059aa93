#pragma once
// Turns the frame's pointer changes into handler calls (see PointerHandlers.h) on the
// top-most raycast target under the pointer.
#include "engine/DrawList.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class Input;
class SceneManager;

class PointerDispatcher {
  public:
    // A press that moves this far (canvas units) starts a drag and cancels the click.
    static constexpr float kDragThreshold = 15.f;

    void Deliver(const Input& input, SceneManager& scenes);
    GameObject* hovered() const { return hovered_.get(); }

  private:
    void Handle(Vec2 position, bool pressed);

    DrawList hits_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressObject_;
    Ref<GameObject> clickObject_;
    Ref<GameObject> dragObject_;
    PointerEventData data_;
    bool pressed_ = false;
};

}  // namespace engine
