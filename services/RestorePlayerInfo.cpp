/*
 * Compares the level stored in the cloud for the current language with the local one, then sends
 * later progress up. FirstTimeCheck settles the two values in a callback; after that a completed
 * level only sets uploadDue_, and Update calls Upload once the interval has passed. lastUploaded_
 * is shared by these paths and keeps a level that is not higher from being sent again. OnDestroy
 * sends what is still outstanding without waiting for the interval.
 */
#include "services/RestorePlayerInfo.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "level/LevelNumbers.h"
#include "platform/LocalizationManager.h"
#include "services/PlayfabManager.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {

constexpr std::string_view kMapped[] = {"English", "Persian", "Turkish", "Arabic", "Spanish", "Russian"};

std::string CurrentLanguage() {
    return platform::LocalizationManager::Current().CurrentLanguage();
}

}  // namespace

bool RestorePlayerInfo::Mapped(const std::string& language) {
    return std::find(std::begin(kMapped), std::end(kMapped), language) != std::end(kMapped);
}

// The level numbers object comes first, then the start manager; with neither, the level counts as
// 1.
int RestorePlayerInfo::LastLevel() const {
    if (levelNumbers) return levelNumbers->levelNum_last;
    return startManager ? startManager->LevelNumlast() : 1;
}

void RestorePlayerInfo::FirstTimeCheck() {
    if (!playfab || !playfab->enabled()) return;
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // before touching any member.
    engine::Ref<RestorePlayerInfo> self(this);
    playfab->GetLevelNumbers(
        [self](const LevelNumbersClass& record) {
            if (!self) return;
            const std::string language = CurrentLanguage();
            LevelNumbersClass numbers = record;
            const int* cloud = Mapped(language) ? numbers.Field(language) : nullptr;
            const int local = self->LastLevel();
            engine::Log::Info(">>> PlayFab levelNumber CurrentLanguage : " + language + " " +
                              std::to_string(cloud ? *cloud : 0) + " " + std::to_string(local));
            if (!cloud) {
                engine::Log::Error(">>> playerInfo - language NOT available in function");
                return;
            }
            // The higher value wins: cloud 12 and local 20 sends 20 up. Equal values change
            // nothing.
            if (*cloud < local) {
                self->playfab->SetLevelNumbers(language, local, {}, {});
                self->lastUploaded_ = local;
            } else if (*cloud > local && self->startManager) {
                // A cloud value beyond the sheets is taken as the last level there is.
                const int count = self->startManager->NormalLevelCount();
                // With cloud 50, local 20 and 40 levels, 40 is restored. A count of 0 or less
                // gives no limit, so the cloud value is taken as it is.
                const int restored = count > 0 ? std::min(*cloud, count) : *cloud;
                if (restored != *cloud)
                    engine::Log::Warning("PlayFab: the cloud level " + std::to_string(*cloud) +
                                         " is beyond the level count; restored as " +
                                         std::to_string(restored));
                // The clamped value can fall below the local one, as with cloud 50, local 45 and
                // 40 levels; the local level is then kept, never lowered.
                if (restored > local) self->startManager->LevelNumlast(restored);
                self->lastUploaded_ = restored;
            }
        },
        {});
}

void RestorePlayerInfo::OnEnable() {
    // OnDisable must pass the same listener with false, or the event would keep a listener bound
    // to this object.
    GameEvent::Subscribe(levelCompletedEvent,
                         GameEvent::Listener::Make<&RestorePlayerInfo::OnLevelCompleted>(this), true);
}

void RestorePlayerInfo::OnDisable() {
    GameEvent::Subscribe(levelCompletedEvent,
                         GameEvent::Listener::Make<&RestorePlayerInfo::OnLevelCompleted>(this), false);
}

void RestorePlayerInfo::OnLevelCompleted(const EventArgs&) {
    // Other level types do not count here. Without levelNumbers the type is unknown, and every
    // completion marks an upload as due.
    if (levelNumbers && levelNumbers->levelType != LevelType::Normal) return;
    uploadDue_ = true;
}

void RestorePlayerInfo::Update() {
    if (!uploadDue_) return;
    // The mark stays set while waiting, so several levels completed within the interval lead to
    // one upload of the latest level. lastUploadTime_ starts far in the past, so the first upload
    // need not wait.
    if (engine::Time::time() - lastUploadTime_ < uploadIntervalSeconds) return;
    Upload();
}

void RestorePlayerInfo::Upload() {
    // Cleared before the checks, so a refused upload is not tried again on every frame but waits
    // for the next completed level.
    uploadDue_ = false;
    if (!playfab || !playfab->enabled()) return;
    const std::string language = CurrentLanguage();
    const int level = LastLevel();
    if (!Mapped(language) || level <= lastUploaded_) return;
    // The interval restarts only when something is really sent.
    lastUploadTime_ = engine::Time::time();
    lastUploaded_ = level;
    playfab->SetLevelNumbers(language, level, {}, {});
}

void RestorePlayerInfo::OnDestroy() {
    // The quit (or a reload of the scene): what was reached since the last upload goes now.
    if (!playfab || !playfab->enabled()) return;
    const std::string language = CurrentLanguage();
    const int level = LastLevel();
    if (Mapped(language) && level > lastUploaded_) playfab->UploadNow(language, level);
}

}  // namespace tilefall
