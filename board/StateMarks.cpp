/*
 * Turns the owner's states into mark objects that are switched on or off. Show, OnEnable and the
 * options listener all lead to Apply, which works out shown_ from states_ and tints what is
 * visible, while Update looks for a theme change as long as something shows.
 */
#include "board/StateMarks.h"

#include "board/ThemeColor.h"
#include "core/AccessibilityOptions.h"
#include "core/UIColor.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace tilefall {

void StateMarks::Show(unsigned states) {
    if (states == states_) return;
    states_ = states;
    Apply();
}

bool StateMarks::Shown(Mark mark) const {
    engine::GameObject* object = marks[Slot(mark)];
    return object && object->activeInHierarchy();
}

void StateMarks::Apply() {
    // With the switch off nothing is wanted, but states_ is kept, so switching it on brings the
    // marks back without a new Show.
    const unsigned wanted = options && options->colourSafe() ? states_ : 0u;
    shown_ = 0;
    for (int i = 0; i < kMarkCount; ++i) {
        engine::GameObject* object = marks[i];
        if (!object) continue;
        const bool on = (wanted & (1u << i)) != 0;
        if (object->activeSelf() != on) object->SetActive(on);
        // Only states that have an object count: for states 5 with slot 2 empty, shown_ becomes 1.
        if (on) shown_ |= 1u << i;
    }
    if (shown_) Recolour();
    if (applied) applied();
}

void StateMarks::Recolour() {
    if (!uiColor) return;
    ink_ = ThemeColor(uiColor->letterColor);
    for (engine::GameObject* object : marks) {
        if (!object) continue;
        auto* image = object->GetComponent<engine::Image>();
        if (image && image->color() != ink_) image->SetColor(ink_);
    }
}

void StateMarks::OnEnable() {
    // Once per mark set: a pooled tile keeps its listener while it waits in the pool.
    if (options && listener_ == 0) listener_ = options->changed.AddListener([this] { Apply(); });
    Apply();
}

void StateMarks::Update() {
    // A theme chosen while a mark shows recolours it.
    if (shown_ && uiColor && ThemeColor(uiColor->letterColor) != ink_) Recolour();
}

void StateMarks::OnDestroy() {
    if (options && listener_ != 0) options->changed.RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace tilefall
