/*
 * Counts each launch and reports it as a first or a repeated open. Start() settles which instance
 * lives, then starts the events itself unless outsideStart leaves that to a caller of
 * StartEvents(). Both ways meet in StartEvents(), whose flag lets one routine through. The routine
 * updates the stored tag, date and open count before it builds the terms, because those terms are
 * read back from the store.
 */
#include "services/ZorvoSegment.h"

#include <cstdint>

#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "services/ZorvoAnalyticEvents.h"

namespace tilefall {

const char* ZorvoSegment::AppName(AppEnum tag) {
    switch (tag) {
        case AppEnum::android_g:
            return "android_g";
        case AppEnum::iOS_g:
            return "iOS_g";
        case AppEnum::iOS_n1:
            return "iOS_n1";
        case AppEnum::iOS_n2:
            return "iOS_n2";
        case AppEnum::android_n1:
            return "android_n1";
        case AppEnum::android_n2:
            return "android_n2";
        case AppEnum::android_h:
            return "android_h";
    }
    // Reached only by a value outside the enum.
    return "android_g";
}

void ZorvoSegment::Start() {
    if (liveInstance) {
        if (*liveInstance && liveInstance->get() != this) {
            // Leaves before StartEvents(), so a second copy sends nothing.
            engine::GameObject::Destroy(&gameObject());
            return;
        }
        *liveInstance = this;
        engine::DontDestroyOnLoad(&gameObject());
    }
    if (!outsideStart) StartEvents("_XX.Empty");
}

void ZorvoSegment::OnDestroy() {
    // A removed second copy must not clear the slot of the live one.
    if (liveInstance && liveInstance->get() == this) liveInstance->reset();
}

void ZorvoSegment::StartEvents(const std::string& extraInfo) {
    if (startEventsAsked_) {
        engine::Log::Info("ZorvoSegment: the start events of this launch have been sent already");
        return;
    }
    // Set before the routine's one-second wait, so a call during that wait is refused too.
    startEventsAsked_ = true;
    StartRoutine(StartEventsRoutine(extraInfo));
}

// Takes the text by value: the routine outlives the caller's string, and a reference could dangle
// after the wait.
engine::Routine ZorvoSegment::StartEventsRoutine(std::string extraInfo) {
    co_await engine::Wait(1.0);
    engine::Preferences& store = engine::Preferences::Current();
    const std::string tag = AppName(appTag);
    store.SetString(appTag_key, tag);
    // Without events the open is not counted either, as the counter comes later.
    if (!events) {
        engine::Log::Error("ZorvoSegment on " + gameObject().name + ": no analytics events set");
        co_return;
    }
    events->Firebase_UserProperty(appTag_key, tag);
    using Z = ZorvoAnalyticEvents;
    // Covers a store that has counted opens but lacks the date; its retention days start today.
    if (!store.HasKey(Z::kFirstOpenKey)) Z::StoreFirstOpenDate(DateTime::Now());
    // The counter saturates rather than wrapping.
    const int opened = store.GetInt(Z::kAppOpenCountKey, 0);
    const int count = opened < INT32_MAX ? opened + 1 : opened;
    store.SetInt(Z::kAppOpenCountKey, count);
    if (count == 1) {
        Z::StoreFirstOpenDate(DateTime::Now());
        events->LogEvent("appOpen_first", "appOpen_first",
                         extraInfo + events->ZorvoTermString(ZorvoTermEnum::PH));
        co_return;
    }
    // The count was stored above, so AO includes this open. A second open might carry
    // "_XX.Empty_AO.2_PC.0_RD.1_PH.14", to which LogEvent() adds FC and ID.
    events->LogEvent(
        "appOpen_again", "appOpen_again",
        extraInfo + events->ZorvoTermString(ZorvoTermEnum::AO) + events->ZorvoTermString(ZorvoTermEnum::PC) +
            events->ZorvoTermString(ZorvoTermEnum::RD) + events->ZorvoTermString(ZorvoTermEnum::PH));
}

}  // namespace tilefall
