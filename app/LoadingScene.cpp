/*
 * Builds the whole loading screen from the shared world and attaches the start-up services to the
 * same scene. The stored theme is applied first, because the colours below are read from it once,
 * as plain values. LoadingManager receives the progress bar, the background data and a function
 * that creates the background; remote config, analytics and audio are added last. Several
 * components and callbacks keep pointers into the world, so it must outlive the scene.
 */
#include "app/LoadingScene.h"

#include <string>

#include "app/AnalyticsStartUp.h"
#include "app/GameWorld.h"
#include "app/LetterTileArt.h"
#include "app/RemoteConfigStartUp.h"
#include "app/SceneCommon.h"
#include "app/Ui.h"
#include "core/FirebaseManager.h"
#include "core/TextSizeApplier.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "platform/Analytics.h"
#include "shell/LoadingManager.h"

namespace tilefall {

void BuildLoadingScene(engine::Scene& s, GameWorld& world) {
    // The screen is drawn in the theme of the background it shows.
    world.UseStoredTheme();
    engine::GameObject* canvas = s.CreateObject("Canvas");
    canvas->rect().Stretch();
    canvas->AddComponent<TextSizeApplier>()->options = &world.accessibility;

    // The stored background is created under this holder, behind everything else.
    engine::GameObject* backgrounds = Ui::Fill(s, canvas, "Backgrounds");
    auto* loading = backgrounds->AddComponent<LoadingManager>();
    GameWorld* w = &world;
    // Creates the background with the given index and tells whether it did: an index without an
    // entry, or an entry without a builder, gives false and creates nothing. The index is looked
    // up after ChangeOrder, so it counts in the order that call leaves.
    loading->backgroundList_object = [w](int index, engine::GameObject& parent) {
        w->backgrounds.ChangeOrder();
        w->UseStoredTheme();
        const BackgroundClass* entry = w->backgrounds.At(index);
        if (!entry || !entry->object_pref) return false;
        entry->object_pref(parent);
        return true;
    };
    loading->backgroundRemote_data = &world.config.background;

    // The name as a row of letter tiles.
    const std::string name = "TILEFALL";
    const float tile = 112, gap = 14;
    // Centres the row on the 1080 wide canvas: eight tiles of 112 and seven gaps of 14 make 994,
    // which leaves 43 on each side.
    const float left = (1080 - (name.size() * tile + (name.size() - 1) * gap)) / 2;
    // The tiles stand on a plate of the board's colour, as they do on the play screen.
    engine::GameObject* plate =
        Ui::Box(s, canvas, "TitlePlate", left - 24, 676, 1080 - 2 * (left - 24), tile * 1.14f + 48);
    Ui::Paint(plate, world.theme.gameplayColor_Background, 40);
    engine::GameObject* title = Ui::Box(s, canvas, "Title", 0, 700, 1080, tile * 1.14f);
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Tiles stand 126 apart, so the first starts at 43 and the last at 925, ending at 1037.
        LetterTileArt::Build(s, title, "Tile" + std::to_string(i), left + i * (tile + gap), 0, tile,
                             std::string(1, name[i]), world.theme.btnGameColor, world.extras.letterColor);
    }

    engine::GameObject* track = Ui::Box(s, canvas, "ProgressTrack", 240, 1480, 600, 32);
    Ui::Paint(track, world.theme.textColor.WithAlpha(0.12f), 16);
    engine::GameObject* fill = Ui::Fill(s, track, "ProgressFill");
    engine::Image* bar = Ui::Paint(fill, world.theme.btnGameColor_selected, 16);
    // The fill amount only cuts the picture when its type is Filled; it starts at 0 so that the
    // bar is empty when the screen appears.
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    loading->progressBar = bar;

    engine::GameObject* caption = Ui::Box(s, canvas, "Caption", 0, 1530, 1080, 80);
    Ui::Label(s, caption, "Text",
              I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Loading")), false), 40,
              world.theme.textColor, Ui::kRegular);

    FirebaseManager* firebase =
        RemoteConfigStartUp::Build(s, world.config, world.firebase, world.sheetSource);
    platform::Analytics* analytics = &world.analytics;
    // The hook is set on the manager that the remote config start-up returns, so this line has to
    // follow that call.
    firebase->logAppOpen = [analytics] { analytics->main.LogAppOpen(); };
    AnalyticsStartUp::Build(s, world);

    SceneCommon::BuildAudioService(s, world);
}

}  // namespace tilefall
