#include "app/GameWorld.h"

#include <string>

#include "app/BoardAudioBridge.h"
#include "board/StackCell.h"
#include "board/StackCellShadow.h"
#include "core/PoolTemplate.h"
#include "core/config/RemoteConfigRegistry.h"

namespace tilefall {

namespace {
std::shared_ptr<const engine::AudioClip> Clip(std::string_view name) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(name)});
}
}  // namespace

GameWorld::GameWorld() : config(RemoteConfigRegistry::Shared()) {
    GameContent::LoadTheme(theme, uiColor, extras);
    music_main = Clip("music_main");
    music_game = Clip("music_game");
    for (int i = 0; i < kItemCount; ++i) sounds[i] = Clip(ItemName(static_cast<ItemEnum>(i)));
    stackCellTemplate = StackCell::MakeTemplate(&uiColor, &BoardAudioBridge::Instance());
    stackShadowTemplate = StackCellShadow::MakeTemplate();
}

GameWorld::~GameWorld() = default;

GameWorld& GameWorld::Instance() {
    static GameWorld world;
    return world;
}

}  // namespace tilefall
