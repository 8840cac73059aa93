/*
 * Moves a pooled letter from one place and size to another, then switches its object off. Create
 * resets the timers, handler and look, since a reused letter still carries its last flight. Update
 * then advances one of two flights each frame, chosen by pot: the board flight waits out its
 * delay, follows the curves and reports its arrival, while the pot flight goes straight, fades the
 * text and reports nothing.
 */
#include "board/AnimatedLetter.h"

#include <algorithm>

#include "board/BoardLetters.h"
#include "board/ThemeColor.h"
#include "core/UIColor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace tilefall {

// Smoothstep over 0..0.9: t = 0.45 gives u = 0.5 and returns 0.5. The clamp holds the end value
// after 0.9.
float AnimatedLetter::DefaultCurve(float t) {
    const float u = std::clamp(t / 0.9f, 0.f, 1.f);
    return u * u * (3.f - 2.f * u);
}

// An empty list or an empty first function falls back to the default curve.
float AnimatedLetter::Eval(const std::vector<Curve>& curves, float t) {
    return !curves.empty() && curves.front() ? curves.front()(t) : DefaultCurve(t);
}

AnimatedLetter* AnimatedLetter::Create(const PoolTemplate& poolTemplate, engine::GameObject& parent,
                                       engine::Vec2 start, engine::Vec2 end, engine::Vec2 /*bottomPos*/,
                                       engine::Vec2 sizeFrom, engine::Vec2 sizeTo, char16_t ch, bool toPot,
                                       int letterindex, int posIndex) {
    auto* letter = Get<AnimatedLetter>(poolTemplate, &parent, engine::Vec2::Zero(), 0.f, true);
    letter->startPosition = start;
    letter->endPosition = end;
    letter->startSize = sizeFrom;
    letter->endSize = sizeTo;
    letter->pot = toPot;
    letter->letterIndex = letterindex;
    letter->dt = 0;
    letter->dtime = 0;
    letter->delayTime = 0;
    letter->delay = static_cast<float>(posIndex) * 0.05f;
    letter->OnArrivedEvent = nullptr;
    letter->reduced = engine::Engine::Instance().motion().reduced();
    letter->Place(start, sizeFrom);
    if (letter->letterText) {
        std::string text;
        BoardLetters::Append(text, ch);
        letter->letterText->SetText(text);
    }
    if (letter->uiColor) {
        if (letter->letterText) letter->letterText->SetColor(ThemeColor(letter->uiColor->textColor));
        letter->textColor = ThemeColor(letter->uiColor->textColor).WithAlpha(0.f);
        if (letter->backgroundImage)
            letter->backgroundImage->SetColor(ThemeColor(letter->uiColor->stackLetter_normal));
    }
    // Places the letter just below the parent's last child: with five children, counting this one,
    // it gets index 3.
    letter->gameObject().SetSiblingIndex(std::max(0, static_cast<int>(parent.childCount()) - 2));
    if (letter->lightImage) letter->lightImage->gameObject().SetActive(!toPot);
    if (letter->backgroundImage) letter->backgroundImage->gameObject().SetActive(!toPot);
    return letter;
}

void AnimatedLetter::Place(engine::Vec2 at, engine::Vec2 size) {
    position = at;
    rectTransform().SetPosition(at);
    rectTransform().SetSizeDelta(size);
}

void AnimatedLetter::Update() {
    const float frame = engine::Time::deltaTime();
    if (pot) {
        FlyToPot(frame);
    } else {
        FlyToBoard(frame);
    }
}

void AnimatedLetter::FlyToBoard(float frame) {
    delayTime += frame;
    if (delayTime < delay) return;
    // At 1.45 per second, dtime reaches 0.9 about 0.62 s after the delay.
    dtime += 1.45f * frame;
    // Reduced motion: the letter jumps to its slot and arrives when a flying one would.
    if (reduced) {
        Place(endPosition, endSize);
    } else {
        const float cx = Eval(curvesX, dtime);
        const float cy = Eval(curvesY, dtime);
        const float cs = curveSize ? curveSize(dtime) : DefaultCurve(dtime);
        Place({startPosition.x + cx * (endPosition.x - startPosition.x),
               startPosition.y + cy * (endPosition.y - startPosition.y)},
              startSize + (endSize - startSize) * cs);
    }
    if (dtime >= 0.9f) {
        // The handler is moved out before the call, so it runs once and may itself set a new one.
        auto arrived = std::move(OnArrivedEvent);
        OnArrivedEvent = nullptr;
        if (arrived) arrived(letterIndex);
        gameObject().SetActive(false);
    }
}

void AnimatedLetter::FlyToPot(float frame) {
    dt += 2.5f * frame;
    const float t = reduced ? 1.f : std::min(dt, 1.f);
    Place(engine::Vec2::Lerp(startPosition, endPosition, t), engine::Vec2::Lerp(startSize, endSize, t));
    // The move ends at dt 1 (0.4 s); the fade runs from 0.7 to 1.7, so the text is clear before
    // the letter goes at 2 (0.8 s).
    if (dt > 0.7f && letterText && uiColor) {
        const float fade = std::clamp(dt - 0.7f, 0.f, 1.f);
        letterText->SetColor(engine::Color::Lerp(ThemeColor(uiColor->textColor), textColor, fade));
    }
    if (dt >= 2.f) gameObject().SetActive(false);
}

}  // namespace tilefall
