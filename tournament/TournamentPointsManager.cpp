/*
 * Turns raised points into star flights and adds them to the score as the flights end. OnEnable
 * decides whether the counter shows and subscribes to the points event, OnAddPoints queues a
 * flight, and Update moves the queue and passes finished flights to Land, which ends in Count.
 * OnDisable sends whatever is still queued through Count as well. An entry is taken out of
 * flights_ before its points are counted or together with that step, so no flight counts twice.
 */
#include "tournament/TournamentPointsManager.h"

#include <algorithm>
#include <cmath>

#include "core/AddPointsEvent.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/Reachability.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentMoveAnimSpritesPool.h"

namespace tilefall {

namespace {
float Length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

// Gives p0 at t = 0 and p2 at t = 1. The path does not pass through p1 but is pulled toward it: at
// t = 0.5 p1 weighs 0.5 and each end 0.25.
engine::Vec2 TournamentPointsManager::quadraticBezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2,
                                                      float t) {
    const float u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

// Values of s outside a1..a2 extrapolate, so ControlPoint clamps the result. a1 and a2 must
// differ, since their difference is the divisor.
float TournamentPointsManager::map(float s, float a1, float a2, float b1, float b2) {
    return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}

// The bend grows with the distance flown. On a height of 1000, 250 units or less give a bulge of
// 0, 625 give (625 - 250) * 500 / 750 = 250, and 1000 or more give 500.
engine::Vec2 TournamentPointsManager::ControlPoint(engine::Vec2 a, engine::Vec2 b, float screenHeight,
                                                   engine::Vec2 center) {
    const engine::Vec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const int hs = static_cast<int>(screenHeight);
    const float d = Length({b.x - a.x, b.y - a.y});
    const float bulge = std::clamp(
        map(d, static_cast<float>(hs / 4), static_cast<float>(hs), 0.f, static_cast<float>(hs / 2)), 0.f,
        static_cast<float>(hs / 2));
    const engine::Vec2 toA{a.x - m.x, a.y - m.y};
    const float len = Length(toA);
    // The midpoint as control point makes the path straight. Leaving here when both ends coincide
    // also keeps len from being a zero divisor below.
    if (len <= 0 || bulge <= 0) return m;
    const engine::Vec2 plus{-toA.y / len, toA.x / len};  // turned +90 degrees
    const engine::Vec2 c1{m.x + plus.x * bulge, m.y + plus.y * bulge};
    const engine::Vec2 c2{m.x - plus.x * bulge, m.y - plus.y * bulge};
    const float d1 = Length({c1.x - center.x, c1.y - center.y});
    const float d2 = Length({c2.x - center.x, c2.y - center.y});
    return d1 < d2 ? c1 : c2;
}

void TournamentPointsManager::Awake() {
    flights_.reserve(16);  // no allocation while stars fly
    if (button)
        button->onClick.AddListener([this] {
            if (attached_) OnPress();
        });
}

// A player who has not joined yet (FirstTime) gets no counter. attached_ stays false on that path,
// so the button listener added in Awake ignores presses.
void TournamentPointsManager::OnEnable() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds || !ds->canShown() || ds->FirstTime()) {
        if (content) content->SetActive(false);
        return;
    }
    if (content) content->SetActive(true);
    attached_ = true;
    if (PointsText) PointsText->SetFont(ds->TournamentItemsFont);
    if (RankText) RankText->SetFont(ds->TournamentButtonFont);
    // listening_ keeps the subscription single and tells OnDisable whether there is one to remove.
    if (addPointsEvent && !listening_) {
        addPointsEvent->AddListener(
            AddPointsEvent::Listener::Make<&TournamentPointsManager::OnAddPoints>(this));
        listening_ = true;
    }
    if (!mainCanvas) {
        engine::GameObject* top = &gameObject();
        while (top->parent()) top = top->parent();
        mainCanvas = top;
    }
    if (!MoveAnimParent) MoveAnimParent = mainCanvas;
    const engine::Vec2 canvas = engine::RectTransform::CanvasSize();
    screenCenter = {std::floor(canvas.x / 2), std::floor(canvas.y / 2)};
    if (PointsText) PointsText->SetText(std::to_string(ds->myPoints()));
    // The refresh comes before myCurrentRank is read, so the label shows the rank for the present
    // points.
    ds->updatePlayers();
    if (RankText) RankText->SetText(std::to_string(ds->myCurrentRank));
}

void TournamentPointsManager::OnDisable() {
    attached_ = false;
    if (listening_ && addPointsEvent)
        addPointsEvent->RemoveListener(
            AddPointsEvent::Listener::Make<&TournamentPointsManager::OnAddPoints>(this));
    listening_ = false;
    // Flights cut short still count: their stars go home and their points are added now.
    int pending = 0;
    for (const Flight& f : flights_) {
        pending += f.count;
        if (f.star) {
            f.star->SetParent(f.home);
            f.star->SetActive(false);
        }
    }
    flights_.clear();
    if (pending > 0) Count(pending);
}

// A null startTransform starts the flight at the screen centre. Without a star the flight is still
// queued, so its points arrive after the same delay.
void TournamentPointsManager::OnAddPoints(const engine::RectTransform* startTransform, int count) {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds || !ds->canShown() || count <= 0) return;
    Flight f;
    f.count = count;
    f.a = startTransform ? startTransform->position() : screenCenter;
    f.b = MoveAnimEndPos ? MoveAnimEndPos->position() : rectTransform().position();
    f.c = ControlPoint(f.a, f.b, engine::RectTransform::CanvasSize().y, screenCenter);
    f.star = movingPointsPool ? movingPointsPool->getOneItem() : nullptr;
    if (f.star) {
        // A star still flying is handed over: its earlier flight lands now.
        for (auto it = flights_.begin(); it != flights_.end(); ++it)
            if (it->star == f.star) {
                // Copied because erase destroys the entry and invalidates the iterator; the break
                // then leaves the loop before that iterator is used again.
                const Flight earlier = *it;
                flights_.erase(it);
                Count(earlier.count);
                break;
            }
        f.home = f.star->parent();
        if (MoveAnimParent) f.star->SetParent(MoveAnimParent);
        f.star->rect().SetPosition(f.a);
        f.star->SetActive(true);
    }
    flights_.push_back(f);
}

void TournamentPointsManager::Update() {
    if (flights_.empty()) return;
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < flights_.size();) {
        Flight& f = flights_[i];
        f.elapsed += dt;
        // The flight is copied and erased before Land runs, as f refers into the vector and is
        // stale after the erase. The index stays put because the next flight has moved into slot
        // i.
        if (f.elapsed >= kFlightSeconds) {
            const Flight done = f;
            flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
            Land(done);
            continue;
        }
        const float t = f.elapsed / kFlightSeconds;
        if (f.star) {
            f.star->rect().SetPosition(quadraticBezier(f.a, f.c, f.b, t));
            const float s = moveScaleCurve ? moveScaleCurve(t) : 1.f;
            f.star->rect().SetLocalScale({s, s});
        }
        ++i;
    }
}

void TournamentPointsManager::Land(const Flight& f) {
    if (f.star) {
        f.star->SetParent(f.home);
        f.star->SetActive(false);
    }
    Count(f.count);
}

void TournamentPointsManager::Count(int points) {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds) return;
    ds->myPoints(ds->myPoints() + points);
    if (PointsText) PointsText->SetText(std::to_string(ds->myPoints()));
    // Saved before updatePlayers, which may change the rank; the comparison below would otherwise
    // never see a difference.
    const int before = ds->myCurrentRank;
    ds->updatePlayers();
    if (RankText) RankText->SetText(std::to_string(ds->myCurrentRank));
    if (ds->myCurrentRank != before && rankUpdateAnimation) rankUpdateAnimation();
}

// Offline presses are dropped, while a missing reachability counts as online. The rank is
// refreshed before the handlers run, so they see the current standing.
void TournamentPointsManager::OnPress() {
    if (reachability && !reachability->Online()) return;
    if (!tournamentDataSource) return;
    tournamentDataSource->updatePlayers();
    if (RankText) RankText->SetText(std::to_string(tournamentDataSource->myCurrentRank));
    for (const auto& handler : OnClick)
        if (handler) handler();
}

}  // namespace tilefall
