#pragma once
// Player segments: how often the player watched a rewarded advert, sent an invitation or bought,
// and how much money was spent. Each action is counted in the preferences store and sets the main
// analytics sink's user property of its level ("adWatch_normal", "adWatch_medium"...). Also sets
// the "appTag" and "language" user properties. One live instance, kept across scene loads.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class Segment : public engine::Component {
  public:
    enum class SegmentEnum { shopping = 0, adWatch = 1, invite = 2, money = 3 };
    static constexpr const char* _segment = "_segment";

    std::string appTag;
    int normalInt = 5;
    int mediumInt = 10;
    int highInt = 100;
    float priceNormal = 10;
    float priceMedium = 50;
    float priceHigh = 100;
    platform::Analytics* analytics = nullptr;
    // The live instance's slot (owned by the game's world); a second copy removes itself.
    engine::Ref<Segment>* liveInstance = nullptr;

    // The first instance to start becomes the live one and outlives scene loads.
    void Start() override;
    void OnDestroy() override;

    // Counts one action of `targetSegment`; a price other than 0 also adds to the money total.
    void SegmentControll(SegmentEnum targetSegment, float price);
    // The "language" user property, one second from now.
    void SetApp_language(const std::string& language);
    // The "language" user property, at once.
    void Segment_language(const std::string& languageName);

    static const char* SegmentName(SegmentEnum segment);
    // "_normal", "_medium", "_high" or "_ultra" for a count.
    std::string CountLevel(int count) const;
    // The same for a money total.
    std::string MoneyLevel(float total) const;

  private:
    engine::Routine SetAppTagLater();
    engine::Routine SetLanguageLater(std::string language);
    void SetProperty(const std::string& key, const std::string& value);
};

}  // namespace tilefall
