/*
 * Passes each setter's value through Assign, which stores it and marks a redraw only if it differs
 * from the field.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/RedrawSignal.h"

namespace engine {

namespace {
template <class T>
void Assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    RedrawSignal::Mark();
}
}  // namespace

void Image::SetSprite(std::string name) {
    Assign(sprite_, std::move(name));
}
void Image::SetType(ImageType t) {
    Assign(type_, t);
}
void Image::SetFillMethod(FillMethod m) {
    Assign(fillMethod_, m);
}
// Clamped before the comparison, so setting 1.5 on a full image counts as no change.
void Image::SetFillAmount(float amount) {
    Assign(fillAmount_, std::clamp(amount, 0.f, 1.f));
}
void Image::SetFillOrigin(int origin) {
    Assign(fillOrigin_, origin);
}
void Image::SetPreserveAspect(bool keep) {
    Assign(preserveAspect_, keep);
}

}  // namespace engine
