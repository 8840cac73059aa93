/*
 * Fits a ring around the call-out's control each time the call-out is enabled, and hides the ring
 * when no control is found. The lookup is repeated on every enable and its result is not stored.
 */
#include "play/SubjectTutorial.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace tilefall {

namespace {
// Depth first, the object before its children; a tagged object that is inactive in the hierarchy
// is passed over.
engine::GameObject* findTagged(engine::GameObject* object, const std::string& tag) {
    if (object->tag == tag && object->activeInHierarchy()) return object;
    for (engine::GameObject* child : object->children())
        if (engine::GameObject* found = findTagged(child, tag)) return found;
    return nullptr;
}
}  // namespace

engine::RectTransform* SubjectTutorial::findTarget() {
    // A target given directly wins over the tag.
    if (target || targetTag.empty()) return target;
    for (engine::GameObject* root : gameObject().scene().rootObjects())
        if (engine::GameObject* found = findTagged(root, targetTag)) return &found->rect();
    return nullptr;
}

void SubjectTutorial::OnEnable() {
    if (!ring) return;
    engine::RectTransform* around = findTarget();
    ring->gameObject().SetActive(around != nullptr);
    if (!around) return;
    const auto c = around->GetWorldCorners();
    const engine::Vec2 margin{kRingMargin, kRingMargin};
    engine::Vec2 size = c[2] - c[0] + margin * 2.f;
    // The cap applies after the margin: a control 200 wide needs 244, and a cap of 150 makes the
    // ring 150, still centred.
    if (ringMaxWidth > 0.f && size.x > ringMaxWidth) size.x = ringMaxWidth;
    const engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
    ring->SetSize(size);
    ring->SetPosition(centre - size * 0.5f);
}

void SubjectTutorial::Close() {
    gameObject().SetActive(false);
}

}  // namespace tilefall
