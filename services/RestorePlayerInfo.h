#pragma once
// The level reached in the current language, kept in step with the cloud: at start-up the higher
// of the cloud's and the local value wins (the cloud's clamped to the level count); afterwards a
// completed normal level is uploaded (at most once a minute) and the level reached at quit.
#include <string>

#include "core/GameEvent.h"
#include "engine/Component.h"

namespace tilefall {

class LevelNumbers;
class PlayfabManager;
class StartManager;

class RestorePlayerInfo : public engine::Component {
  public:
    PlayfabManager* playfab = nullptr;
    StartManager* startManager = nullptr;
    LevelNumbers* levelNumbers = nullptr;
    GameEvent* levelCompletedEvent = nullptr;
    double uploadIntervalSeconds = 60;

    // Once at start-up (the start manager calls it).
    void FirstTimeCheck();
    // The record's member for a language name; false for a language without one.
    static bool Mapped(const std::string& language);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnLevelCompleted(const EventArgs& args);
    void Upload();
    int LastLevel() const;

    bool uploadDue_ = false;
    double lastUploadTime_ = -1e9;
    int lastUploaded_ = 0;
};

}  // namespace tilefall
