// The game's start-up with a remote-configuration source, as the commands launch it with
// TILEFALL_REMOTE_CONFIG: the fetched values reach the groups and their listeners in the two
// passes, the loading screen shows its background again after each pass, the activated values are
// kept, and a later launch whose source cannot be reached starts with them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "core/FirebaseManager.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "platform/LocalizationManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

using engine::LogLevel;

// Records the start balance of every call of a HelpButton listener.
struct HelpButtonCalls {
    std::vector<int> coin_start;
    void OnFetch(const HelpButton_Remote& d) { coin_start.push_back(d.coin_start); }
};

class RemoteConfigStartUpTest : public ::testing::Test {
  protected:
    // Each launch has its own world; the store with the activated values is let go, for the tests
    // after this one.
    void TearDown() override {
        Unsubscribe();
        game.reset();
        engine::Preferences::SetCurrent(nullptr);
    }

    // A launch of the game on `source`, run until both start-up passes are over (the fetch is
    // waited for after the first frame, so that the passes do not depend on the worker's speed).
    void Start(const std::string& source) {
        Unsubscribe();
        game.reset();
        game.emplace();
        std::string error;
        ASSERT_TRUE(PrepareSession(game->session(), "English", error)) << error;
        engine::Preferences::SetCurrent(prefs);  // one store for every launch, as the database is
        platform::RemoteConfigSettings remote;
        remote.source = source;
        remote.timeoutSeconds = 2;
        game->Launch(remote);

        manager = game->Find("FirebaseManager")->GetComponent<FirebaseManager>();
        ASSERT_NE(manager, nullptr);
        groups = manager->remoteConfigDataHolder;
        for (RemoteConfigData<>* group : groups->list)
            if (group->name() == "HelpButton") helpButton = dynamic_cast<HelpButton_RemoteConfigData*>(group);
        ASSERT_NE(helpButton, nullptr);
        helpButton->dataAfterFetch(
            HelpButton_RemoteConfigData::Listener::Make<&HelpButtonCalls::OnFetch>(&helpButtonCalls));

        game->Frame();
        manager->services->remoteConfig.WaitForFetch();
        game->RunFor(0.3);
        ASSERT_EQ(manager->passesRun(), 2);
    }
    void Unsubscribe() {
        if (helpButton)
            helpButton->removeFromFetch(
                HelpButton_RemoteConfigData::Listener::Make<&HelpButtonCalls::OnFetch>(&helpButtonCalls));
        helpButton = nullptr;
        helpButtonCalls = {};
    }
    std::string WriteSource(const std::string& text) {
        const auto file = dir.path() / "remote.json";
        std::ofstream(file) << text;
        return file.string();
    }
    int ShownBalance() {
        std::vector<CoinInfo*> counters;
        for (engine::GameObject* root : game->engine().scenes().GetActiveScene().rootObjects())
            root->GetComponentsInChildren(counters, true);
        return counters.empty() ? -1 : std::stoi(counters.front()->coin_text->text());
    }

    TempDir dir;
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    HelpButtonCalls helpButtonCalls;
    engine::LogCapture log;
    std::optional<HeadlessGame> game;
    FirebaseManager* manager = nullptr;
    RemoteConfigDataHolder* groups = nullptr;
    HelpButton_RemoteConfigData* helpButton = nullptr;
};

TEST_F(RemoteConfigStartUpTest, FetchedValuesReachGroupsListenersAndTheLoadingScreenAndAreKept) {
    const std::string sheet = "https://sheets.example.com/tilefall";
    Start(WriteSource(R"({
        "helpbutton_config": {"coin_start": 777},
        "gameplay_config": {"googleSheetURL": ")" +
                      sheet + R"("},
        "background_config": {"backgroundRemoteList": [{"name": "Dusk", "order": 2}, {"name": "Dawn", "order": 1}]}
    })"));

    EXPECT_EQ(helpButton->data().coin_start, 777);
    EXPECT_EQ(helpButtonCalls.coin_start, (std::vector<int>{250, 777, 777}));  // at once, then each pass
    // The Gameplay group's listener beside the manager keeps the spreadsheet address in line.
    EXPECT_EQ(platform::LocalizationManager::Current().Source().GoogleWebServiceUrl(), sheet);
    EXPECT_EQ(log.Count(LogLevel::Info, "<<<< googleSheetURL2:https://sheets.example.com"), 2u);
    // The loading screen's background handler: at its start with the built-in list, then after
    // each pass with the fetched one, each time adding the background anew.
    ASSERT_EQ(game->engine().scenes().GetActiveScene().name(), GameSession::kLoadingScene);
    EXPECT_EQ(game->Find("Backgrounds")->childCount(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning, ">>> Change Order. List count: 0"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, ">>> Change Order. List count: 2"), 2u);
    // The activation is stored, and the main menu's counter starts from the fetched balance.
    EXPECT_NE(prefs->GetString(platform::RemoteConfigService::ActivatedKey).find("helpbutton_config"),
              std::string::npos);
    game->RunFor(2.5);
    EXPECT_EQ(ShownBalance(), 777);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);

    // The next launch cannot reach its source: the values activated before still serve.
    log.Clear();
    prefs->DeleteKey(CoinInfo::kCoinKey);
    Start((dir.path() / "unreachable.json").string());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "remote configuration fetch failed"));
    EXPECT_EQ(helpButtonCalls.coin_start, (std::vector<int>{250, 777, 777}));
    game->RunFor(2.5);
    EXPECT_EQ(ShownBalance(), 777);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);
}

}  // namespace
}  // namespace tilefall::test
