/*
 * Follows a sheet address from the remote configuration to the component that hands it to a
 * SheetSource, at start and after each update. The source must receive the full address, while the
 * log may show only scheme and host, since path and query can carry keys. The group outlives the
 * engine here, so the component has to unsubscribe when it is destroyed.
 */
#include "core/UpdateGoogleSheetURL.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tilefall {
namespace {

struct RecordingSheet : SheetSource {
    std::vector<std::string> urls;
    void SetWebServiceUrl(const std::string& url) override { urls.push_back(url); }
};

TEST(UpdateGoogleSheetURLTest, KeepsTheSheetAddressInLineWithoutLoggingItsKey) {
    Gameplay_RemoteConfigData gameplay{"Gameplay", "gameplay_config"};
    Gameplay_Remote d;
    d.googleSheetURL = "https://script.example.com/macros/s/SECRETKEY/exec?key=SECRET2";
    gameplay.SetData(d);
    RecordingSheet sheet;
    engine::LogCapture log;
    {
        engine::Engine engine;
        auto* updater =
            engine.scenes().GetActiveScene().CreateObject("Sheet")->AddComponent<UpdateGoogleSheetURL>();
        updater->gameplay_Remote = &gameplay;
        updater->sheetSource = &sheet;
        engine.Step(1.0 / 60);
        // The fetched text is logged too, with its address cut to scheme and host.
        gameplay.UpdateFromText(R"({"googleSheetURL": "https://script.example.com/v2?key=SECRET3"})");
        // The first step passes on the stored address twice, and the update then adds the new one.
        EXPECT_EQ(sheet.urls, (std::vector<std::string>{d.googleSheetURL, d.googleSheetURL,
                                                        "https://script.example.com/v2?key=SECRET3"}));
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Info, R"({"googleSheetURL":"https://script.example.com/…"})"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<<<< googleSheetURL1:https://script.example.com/"));
        // Once when the listener subscribes, which calls it immediately, and once after the
        // update.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "<<<< googleSheetURL2:https://script.example.com/"), 2u);
        // The shared prefix covers the key in the path as well as both query keys.
        EXPECT_FALSE(log.Contains("SECRET"));
        // The following step lets the destruction run; a listener left behind would point to a
        // dead component.
        engine::GameObject::Destroy(&updater->gameObject());
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(gameplay.ListenerCount(), 0u);
}

}  // namespace
}  // namespace tilefall
