/*
 * Simulates a burst of confetti with plain images. Awake creates the pieces once, OnEnable gives
 * each a new random start and launches them, and Update moves and fades them until the duration
 * has passed. `running_` ties these together: while it is false, Update does nothing.
 */
#include "play/ConfettiBurst.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace tilefall {

void ConfettiBurst::Awake() {
    // pieceCount is read only here, so later changes have no effect; it must not be negative, as
    // the cast would make it huge.
    pieces_.resize(static_cast<std::size_t>(pieceCount));
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        engine::GameObject* o = gameObject().scene().CreateObject("Piece", &gameObject());
        o->rect().SetAnchors({0, 0}, {0, 0});
        o->rect().SetSizeDelta(i % 3 == 0 ? engine::Vec2{18, 30} : engine::Vec2{24, 14});
        auto* image = o->AddComponent<engine::Image>();
        image->raycastTarget = false;
        // Colours repeat in turn: with three of them, piece 4 gets colour 1. The test also avoids
        // a remainder by zero.
        if (!colors.empty()) image->SetColor(colors[i % colors.size()]);
        pieces_[i].image = image;
    }
}

void ConfettiBurst::OnEnable() {
    // Reduced motion throws no confetti.
    if (engine::Engine::Instance().motion().reduced()) {
        // Also hides pieces left over from a burst that was cut short.
        for (Piece& p : pieces_) p.image->gameObject().SetActive(false);
        running_ = false;
        return;
    }
    const engine::Vec2 size = rectTransform().size();
    std::uniform_real_distribution<float> spread(-0.18f, 0.18f);
    std::uniform_real_distribution<float> speed(1500.f, 2500.f);
    std::uniform_real_distribution<float> side(-650.f, 650.f);
    std::uniform_real_distribution<float> spin(-720.f, 720.f);
    for (Piece& p : pieces_) {
        // With a width of 1000 and originX 0.5, pieces start between x = 320 and 680 on the bottom
        // edge.
        p.position = {size.x * (originX + spread(random_)), 0};
        p.velocity = {side(random_), speed(random_)};
        p.spin = spin(random_);
        p.angle = spin(random_);
        p.image->gameObject().SetActive(true);
        Apply(p, 1.f);
    }
    elapsed_ = 0;
    running_ = true;
}

void ConfettiBurst::Update() {
    if (!running_) return;
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    const float t = elapsed_ / duration;
    // Pieces stay opaque for the first 60% of the duration, then fade evenly: at t = 0.8 alpha is
    // 0.5.
    const float alpha = std::clamp(1.f - (t - 0.6f) / 0.4f, 0.f, 1.f);
    for (Piece& p : pieces_) {
        p.velocity.y += gravity * dt;
        // At 60 frames per second a piece keeps 97.5% of its sideways speed per frame. The cap
        // stops a very long frame from reversing the direction.
        p.velocity.x *= 1.f - std::min(1.f, 1.5f * dt);    // air drag
        if (p.velocity.y < -500.f) p.velocity.y = -500.f;  // flutter down slowly
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        Apply(p, alpha);
    }
    if (t >= 1.f) {
        running_ = false;
        for (Piece& p : pieces_) p.image->gameObject().SetActive(false);
    }
}

void ConfettiBurst::Apply(Piece& p, float alpha) {
    engine::RectTransform& r = p.image->rectTransform();
    r.SetAnchoredPosition(p.position);
    r.SetRotation(p.angle);
    p.image->SetAlpha(alpha);
}

}  // namespace tilefall
