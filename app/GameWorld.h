#pragma once
// What lives for the whole process and is shared by both scenes: every event asset (one Events
// instance), the theme's colour set, the normal level holder, the configuration groups, the online
// services with their start-up state, and the audio clips.
#include <array>
#include <memory>

#include "app/GameContent.h"
#include "core/BackgroundInfoClass.h"
#include "core/Events.h"
#include "core/FirebaseServices.h"
#include "core/LanguageSourceSheet.h"
#include "core/PoolTemplate.h"
#include "core/UIColor.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/AudioClip.h"
#include "level/LevelHolder.h"
#include "shell/BackgroundList.h"
#include "shell/ItemEnum.h"

namespace tilefall {

class PoolTemplate;
class TopBoardPrefabs;

struct GameWorld {
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Events events;
    UIColor uiColor;
    // The theme the scenes are built with: the stored background's (the built-in one without).
    BackgroundInfoClass theme;
    BackgroundList backgrounds;
    ThemeExtras extras;
    LevelHolder levelHolder;
    RemoteConfigRegistry config;
    FirebaseServices firebase;
    // The localization's spreadsheet address, kept equal to the Gameplay group's googleSheetURL.
    LanguageSourceSheet sheetSource;

    // Templates of the board's pooled pieces.
    std::unique_ptr<PoolTemplate> stackCellTemplate;
    std::unique_ptr<TopBoardPrefabs> topBoardPrefabs;

    std::shared_ptr<const engine::AudioClip> music_main;
    std::shared_ptr<const engine::AudioClip> music_game;
    std::array<std::shared_ptr<const engine::AudioClip>, kItemCount> sounds;

    // Takes the theme of the background stored as current (scenes built afterwards use it).
    void UseStoredTheme();

    // The process-wide world, made on first use.
    static GameWorld& Instance();
};

}  // namespace tilefall
