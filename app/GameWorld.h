#pragma once
// What lives for the whole process and is shared by both scenes: every event asset (one Events
// instance), the theme's colour set, the normal level holder, the configuration groups and the
// audio clips.
#include <array>
#include <memory>

#include "app/GameContent.h"
#include "board/UIColor.h"
#include "core/PoolTemplate.h"
#include "core/Events.h"
#include "engine/AudioClip.h"
#include "level/LevelHolder.h"
#include "shell/BackgroundInfoClass.h"
#include "shell/ItemEnum.h"

namespace tilefall {

class PoolTemplate;
class RemoteConfigRegistry;

struct GameWorld {
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Events events;
    UIColor uiColor;
    BackgroundInfoClass theme;
    ThemeExtras extras;
    LevelHolder levelHolder;
    RemoteConfigRegistry& config;

    // Templates of the board's pooled pieces.
    std::unique_ptr<PoolTemplate> stackCellTemplate;
    std::unique_ptr<PoolTemplate> stackShadowTemplate;

    std::shared_ptr<const engine::AudioClip> music_main;
    std::shared_ptr<const engine::AudioClip> music_game;
    std::array<std::shared_ptr<const engine::AudioClip>, kItemCount> sounds;


    // The process-wide world, made on first use.
    static GameWorld& Instance();
};

}  // namespace tilefall
