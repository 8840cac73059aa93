/*
 * Fades a bar button in or out and blends its image to a new colour. AlphaRestart and ColorRestart
 * record a start time and a target, and FixedUpdate works out both from the clock. Once nothing is
 * left to animate, SetIdle switches the controller's own object off, which stops the updates until
 * AlphaRestart wakes it.
 */
#include "shell/ButtonController.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace tilefall {

namespace {
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t};
}
}  // namespace

void ButtonController::Awake() {
    FindBasicImage();
    if (basicImage) currentColor = basicImage->color();
}

void ButtonController::FindBasicImage() {
    if (basicImage) return;
    // An image set by hand wins over the one on parentObject, and the first one found is kept.
    if (otherBasicImage) {
        basicImage = otherBasicImage;
    } else if (parentObject) {
        basicImage = engine::Ref<engine::Image>(parentObject->GetComponent<engine::Image>());
    }
}

void ButtonController::Start() {
    // Every bar button is invisible until a menu asks for it.
    if (started_) return;
    started_ = true;
    if (parentCanvas) parentCanvas->SetAlpha(0);
    SetIdle();
    if (parentObject) parentObject->SetActive(false);
}

bool ButtonController::IsShown() const {
    return parentObject && parentObject->activeSelf() && parentCanvas && parentCanvas->alpha() > 0.95f;
}

void ButtonController::AlphaRestart(bool on) {
    isOn = on;
    alphaTime_duration = on ? alphaTime_duration_on : alphaTime_duration_off;
    // A button on its way out no longer takes taps: they go to the screen that opens under it.
    if (parentCanvas) parentCanvas->blocksRaycasts = on;
    if (on && IsShown()) return;
    if (!on && parentObject && !parentObject->activeSelf()) return;  // already hidden
    alphaTime_start = engine::Time::time();
    // Activating the object may bring on its first Start, which would hide the button again; the
    // flag makes Start return early.
    started_ = true;
    gameObject().SetActive(true);
    if (parentObject) parentObject->SetActive(true);
}

void ButtonController::FixedUpdate() {
    const float now = engine::Time::time();
    const float x = (now - alphaTime_start) / alphaTime_duration;
    // A quarter of the way through, alpha is 0.25 when showing and 0.75 when hiding.
    const float alpha = isOn ? x : 1 - x;
    if (parentCanvas) parentCanvas->SetAlpha(std::clamp(alpha, 0.f, 1.f));
    if (isColor) StepColor(now);
    // A blend still running keeps the object awake after the fade-in, since going idle would
    // freeze the colour midway.
    if (isOn && x > 1 && !isColor) {
        SetIdle();
    } else if (!isOn && alpha < 0) {
        // No update follows once the button is hidden, so an unfinished blend jumps to its final
        // colour.
        if (isColor) {
            isColor = false;
            currentColor = nextColor;
            if (basicImage) basicImage->SetColor(nextColor);
        }
        SetIdle();
        if (parentObject) parentObject->SetActive(false);
    }
}

void ButtonController::StepColor(float now) {
    const float t = (now - colorTime_start) / colorTime_duration;
    if (t >= 1) {
        isColor = false;
        currentColor = nextColor;
        if (basicImage) basicImage->SetColor(nextColor);
        return;
    }
    // currentColor stays the starting colour during the blend; from 0.2 to 0.6, half the time
    // gives 0.4.
    if (basicImage) basicImage->SetColor(Lerp(currentColor, nextColor, std::max(t, 0.f)));
}

void ButtonController::SetIdle() {
    gameObject().SetActive(false);
}

void ButtonController::ColorStart(engine::Color color) {
    if (isBackgroundButton) return;
    // A button in a screen not shown yet has not woken: its image is found now.
    FindBasicImage();
    currentColor = color;
    nextColor = color;
    isColor = false;
    if (basicImage) basicImage->SetColor(color);
}

void ButtonController::ColorRestart(engine::Color color) {
    if (isBackgroundButton) return;
    // An inactive object gets no updates to carry a blend, so the colour is set at once.
    if (!gameObject().activeInHierarchy()) {
        ColorStart(color);
        return;
    }
    // Starting from the colour on screen lets a new blend interrupt a running one without a jump.
    if (basicImage) currentColor = basicImage->color();
    nextColor = color;
    colorTime_start = engine::Time::time();
    isColor = true;
}

void ButtonController::BlinkAlpha(float alpha) {
    if (!parentCanvas) {
        engine::Log::Error("ButtonController: no opacity group on " + gameObject().name);
        return;
    }
    // A fade in progress overwrites this value at its next FixedUpdate.
    parentCanvas->SetAlpha(alpha);
}

}  // namespace tilefall
