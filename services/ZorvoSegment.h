#pragma once
// The start events of analytics: one second after start-up, "appOpen_first" on the first open of
// the game and "appOpen_again" on every later one, with the term text of the open. Counts the
// opens and keeps the date of the first one. One live instance, kept across scene loads; the
// start events run once per launch.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class ZorvoAnalyticEvents;

// Build variant tags.
enum class AppEnum {
    android_g = 0,
    iOS_g = 1,
    iOS_n1 = 2,
    iOS_n2 = 3,
    android_n1 = 4,
    android_n2 = 5,
    android_h = 6
};

class ZorvoSegment : public engine::Component {
  public:
    static constexpr const char* _segment = "_segment";

    AppEnum appTag = AppEnum::android_g;
    std::string appTag_key = "appTag";
    // True when the start-up component hands over the player's extra information; false: the
    // start events run by themselves at the first start, with "_XX.Empty".
    bool outsideStart = false;
    ZorvoAnalyticEvents* events = nullptr;
    // The live instance's slot (owned by the game's world); a second copy removes itself.
    engine::Ref<ZorvoSegment>* liveInstance = nullptr;

    void Start() override;
    void OnDestroy() override;

    // The start events with the player's extra information (once per launch: later calls are
    // ignored with a line).
    void StartEvents(const std::string& extraInfo);
    bool StartEventsAsked() const { return startEventsAsked_; }

    static const char* AppName(AppEnum tag);

  private:
    engine::Routine StartEventsRoutine(std::string extraInfo);
    bool startEventsAsked_ = false;
};

}  // namespace tilefall
