/*
 * Turns player actions into counts and a money total in the preferences store, and reports the
 * level each one reaches as an analytics user property. SegmentControll does the counting,
 * CountLevel and MoneyLevel pick the suffix, and SetProperty is the common way out. Start keeps
 * one instance alive through the shared slot, and the delayed properties run as routines on it.
 */
#include "services/Segment.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "platform/Analytics.h"

namespace tilefall {

void Segment::Start() {
    if (liveInstance) {
        if (*liveInstance && liveInstance->get() != this) {
            // A second copy leaves before starting the routine, so the tag is not sent twice.
            engine::GameObject::Destroy(&gameObject());
            return;
        }
        *liveInstance = this;
        engine::DontDestroyOnLoad(&gameObject());
    }
    StartRoutine(SetAppTagLater());
}

void Segment::OnDestroy() {
    // A removed copy is destroyed too, so the slot is emptied only by the instance it points to.
    if (liveInstance && liveInstance->get() == this) liveInstance->reset();
}

engine::Routine Segment::SetAppTagLater() {
    co_await engine::Wait(1.0);
    // The tag is read after the wait, so a value assigned during that second is still used.
    SetProperty("appTag", appTag);
}

// The language is taken by value because the routine outlives the call; a reference could dangle
// after the wait.
engine::Routine Segment::SetLanguageLater(std::string language) {
    co_await engine::Wait(1.0);
    Segment_language(language);
}

const char* Segment::SegmentName(SegmentEnum segment) {
    switch (segment) {
        case SegmentEnum::shopping:
            return "shopping";
        case SegmentEnum::adWatch:
            return "adWatch";
        case SegmentEnum::invite:
            return "invite";
        case SegmentEnum::money:
            return "money";
    }
    return "shopping";
}

// Each limit belongs to the level above it. With 5, 10 and 100, a count of 4 is normal, 5 is
// medium, 10 is high and 100 is ultra.
std::string Segment::CountLevel(int count) const {
    if (count < normalInt) return "_normal";
    if (count < mediumInt) return "_medium";
    if (count < highInt) return "_high";
    return "_ultra";
}

std::string Segment::MoneyLevel(float total) const {
    if (total < priceNormal) return "_normal";
    if (total < priceMedium) return "_medium";
    if (total < priceHigh) return "_high";
    return "_ultra";
}

void Segment::SegmentControll(SegmentEnum targetSegment, float price) {
    engine::Preferences& store = engine::Preferences::Current();
    const std::string name = SegmentName(targetSegment);
    const std::string key = name + _segment;
    // The money entry keeps a real total; its count is never asked for by the game.
    const int n = (targetSegment == SegmentEnum::money ? static_cast<int>(store.GetFloat(key, 0.f))
                                                       : store.GetInt(key, 0)) +
                  1;
    // The money key holds a float total, so writing the count there would overwrite it.
    if (targetSegment != SegmentEnum::money) store.SetInt(key, n);
    const std::string level = CountLevel(n);
    SetProperty(name + level, "true");
    // For example, a purchase of 12 with 4 purchases and a total of 45 stored gives count 5,
    // "shopping_medium", and total 57, "money_high".
    if (price != 0) {
        const std::string moneyKey = std::string(SegmentName(SegmentEnum::money)) + _segment;
        const float total = store.GetFloat(moneyKey, 0.f) + price;
        store.SetFloat(moneyKey, total);
        SetProperty(std::string("money") + MoneyLevel(total), "true");
    }
    engine::Log::Info(name + level + "  count: " + std::to_string(n));
}

void Segment::SetApp_language(const std::string& language) {
    StartRoutine(SetLanguageLater(language));
}

void Segment::Segment_language(const std::string& languageName) {
    SetProperty("language", languageName);
}

void Segment::SetProperty(const std::string& key, const std::string& value) {
    // Without analytics the property is dropped, while the stored counts and totals still advance.
    if (analytics) analytics->main.SetUserProperty(key, value);
}

}  // namespace tilefall
