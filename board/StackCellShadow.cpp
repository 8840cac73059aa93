/*
 * Builds the shadow strip and animates it with two separate timers, color_dt for the fade and
 * move_dt for position and size. Init restarts the fade and sets firstCreate, so the next
 * setSizeAndPosition places the strip at once. Later calls only record a start and a target, and
 * Update moves the strip between them until the timer passes 1.
 */
#include "board/StackCellShadow.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace tilefall {

namespace {
engine::GameObject* BuildStrip(engine::GameObject& parent) {
    engine::GameObject* object = parent.scene().CreateObject("StackCellShadow", &parent);
    engine::RectTransform& r = object->rect();
    r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    r.SetPivot({0.f, 0.f});
    r.SetSize({0.f, 0.f});
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    object->AddComponent<StackCellShadow>()->image = image;
    return object;
}
}  // namespace

std::unique_ptr<PoolTemplate> StackCellShadow::MakeTemplate() {
    return std::make_unique<PoolTemplate>("StackCellShadow", 1, BuildStrip);
}

StackCellShadow* StackCellShadow::Create(engine::GameObject* parent) {
    engine::GameObject* object = BuildStrip(*parent);
    object->SetSiblingIndex(0);
    return object->GetComponent<StackCellShadow>();
}

StackCellShadow* StackCellShadow::Create(const PoolTemplate& shadowTemplate, engine::GameObject* parent) {
    StackCellShadow* strip = PooledComponent::Get<StackCellShadow>(shadowTemplate, parent, true);
    if (strip) strip->gameObject().SetSiblingIndex(0);
    return strip;
}

void StackCellShadow::Init() {
    color_dt = 0.f;
    // Any value above 1 means no glide is running; setSizeAndPosition starts one by setting it to
    // 0.
    move_dt = 10.f;
    color = startColor;
    if (image) image->SetColor(color);
    firstCreate = true;
}

void StackCellShadow::setSizeAndPosition(engine::Vec2 position, float Width, float Height) {
    engine::RectTransform& r = rectTransform();
    endPosition = position;
    endSize = {Width, Height};
    if (firstCreate) {
        firstCreate = false;
        r.SetLocalPosition(position);
        r.SetSize(endSize);
        startPosition = position;
        startSize = endSize;
        return;
    }
    // The glide starts from the strip's present rect, so a new target that arrives halfway causes
    // no jump.
    startPosition = r.localPosition();
    startSize = r.size();
    move_dt = 0.f;
}

void StackCellShadow::Update() {
    const float frame = engine::Time::deltaTime();
    if (color_dt <= 1.f) {
        // At 0.8 per second the fade lasts 1.25 seconds. The step that passes 1 is clamped, so the
        // last colour is exactly endColor.
        color_dt += frame * 0.8f;
        color = UIColor::Color::Lerp(startColor, endColor, color_dt > 1.f ? 1.f : color_dt);
        if (image) image->SetColor(color);
    }
    if (!firstCreate && move_dt <= 1.f) {
        // At 2.7 per second a glide takes about 0.37 seconds, with the same clamp at the end.
        move_dt += frame * 2.7f;
        const float t = move_dt > 1.f ? 1.f : move_dt;
        engine::RectTransform& r = rectTransform();
        r.SetLocalPosition(engine::Vec2::Lerp(startPosition, endPosition, t));
        r.SetSize(engine::Vec2::Lerp(startSize, endSize, t));
    }
}

}  // namespace tilefall
