// One frame of the lucky wheel while it spins (logic and draw-list collection): the wheel turns,
// its eight slices ride along. Nothing is laid out or allocated in these frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/config/LuckyWheel_RemoteConfigData.h"
#include "daily/LuckyWheel.h"
#include "daily/LuckyWheelItem.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPreferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

// Builds one slice the way LuckyWheel's itemPref factory needs it: the component sits on the
// slice, and its three fields point at parts on child objects. The wedge is created first, then
// the amount and the icon.
tilefall::LuckyWheelItem* MakeSlice(engine::Scene& scene, engine::GameObject* wheel) {
    auto* slice = scene.CreateObject("Slice", wheel);
    slice->rect().Stretch();
    auto* item = slice->AddComponent<tilefall::LuckyWheelItem>();
    auto* wedge = scene.CreateObject("Wedge", slice);
    wedge->rect().Stretch();
    item->backgroundImage = wedge->AddComponent<engine::Image>();
    item->backgroundImage->SetSprite("shape:circle");
    item->backgroundImage->SetType(engine::ImageType::Filled);
    item->backgroundImage->SetFillMethod(engine::FillMethod::Radial360);
    item->itemText = scene.CreateObject("Amount", slice)->AddComponent<engine::Text>();
    item->itemSprite = scene.CreateObject("Icon", slice)->AddComponent<engine::Image>();
    return item;
}

void BM_WheelSpinFrame(benchmark::State& state) {
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    engine::Engine engine;
    tilefall::LuckyWheel_RemoteConfigData data{"LuckyWheel", "luckywheel_config"};
    tilefall::LuckyWheel_Remote values;
    // Eight coin entries with amounts 10, 20 and so on up to 80, all with the same third value, so
    // the workload is the same on every run.
    for (int i = 0; i < 8; ++i) values.itemList.push_back({tilefall::CurrencyEnum::coin, 10 * (i + 1), 1.f});
    data.SetData(values);
    auto& scene = engine.scenes().GetActiveScene();
    auto* menu = scene.CreateObject("LuckyWheel");
    // The menu stays inactive while the component is added and wired. It is switched on only after
    // the data, transform, colours and slice factory are set, so activation never meets a
    // half-filled wheel.
    menu->SetActive(false);
    auto* wheelObject = scene.CreateObject("Wheel", menu);
    wheelObject->rect().SetSizeDelta({860, 860});
    auto* wheel = menu->AddComponent<tilefall::LuckyWheel>();
    wheel->luckyWheel_data = &data;
    wheel->wheel_transform = wheelObject;
    wheel->partColors = {engine::Color::White(), engine::Color::Black()};
    wheel->itemPref = [&scene](engine::GameObject* w) { return MakeSlice(scene, w); };
    menu->SetActive(true);
    engine::DrawList list;
    // One frame runs before timing starts, which keeps the work of the first frame after
    // activation out of the result.
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        // A spin ends after some frames, so the loop starts the next one as soon as the condition
        // is no longer spinning. The condition is put back to ready before the button call. Timing
        // is not paused here, so a restart counts towards the iteration it falls in.
        if (wheel->luckyWheelCondition != tilefall::LuckyWheelEnum::spinning) {
            wheel->luckyWheelCondition = tilefall::LuckyWheelEnum::ready;
            wheel->Button_Spin();
        }
        engine.Step(1.0 / 60);
        list.Collect(engine.scenes());
        benchmark::DoNotOptimize(list.items().size());
    }
}
BENCHMARK(BM_WheelSpinFrame);

}  // namespace
