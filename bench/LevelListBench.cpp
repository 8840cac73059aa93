// The level list scrolled by a finger, one frame at a time (logic only), with the sheets' levels
// and with hundreds: the recycled buttons keep the frame's cost flat however long the list is.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ScrollRect.h"
#include "platform/LocalizationManager.h"
#include "shell/LanguageMenu.h"
#include "shell/LevelListManager.h"

namespace {

using namespace tilefall;

void BM_LevelListScrollFrame(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    HeadlessGame game;
    GameSession::Options options;
    options.language = "English";
    options.useDataFolder = false;
    std::string error;
    if (!game.session().Prepare(options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::LocalizationManager::Current().Source().LoadText(
        "Term,English\nLevelsCount," + std::to_string(levels) + "\n", "LevelsSheet", "bench count");
    engine::Preferences::Current().SetInt(LanguageMenu::kFirstLanguageKey, 1);
    engine::Preferences::Current().SetInt("EnglishlevelNum_last", levels / 2);
    game.Launch();
    game.RunFor(3.2);
    game.Tap(game.Find("LevelsButton"));
    game.RunFor(1.0);
    engine::GameObject* menu = game.Find("LevelList");
    auto* list = menu ? menu->GetComponent<LevelListManager>() : nullptr;
    if (!list || !list->scroll) {
        state.SkipWithError("the level list did not open");
        return;
    }
    engine::RectTransform& view = list->scroll->rectTransform();
    const engine::Vec2 centre = view.TransformPoint(view.rect().center());
    engine::Vec2 p = centre;
    float step = 60.f;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            // Lift the finger (the list flings on) and put it down again, turning at the ends.
            game.engine().input().SetPointer(p, false);
            game.Frame();
            const float at = list->scroll->verticalNormalizedPosition();
            if (at <= 0.f) step = -60.f;
            if (at >= 1.f) step = 60.f;
            p = centre;
        }
        p.y += step;
        game.engine().input().SetPointer(p, true);
        game.Frame();
    }
    state.counters["chapters"] = list->emptyLevel_num;
}
BENCHMARK(BM_LevelListScrollFrame)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
