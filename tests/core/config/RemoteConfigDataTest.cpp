/*
 * Checks how fetched text changes a configuration group. The text is merged over the group's
 * present values and then read strictly into its fields: either all of it is taken or, after an
 * error, none of it. Listeners are called on subscription and again after each update, so tests
 * count calls as well as compare values. The last test covers accessors that choose between early
 * and late level values by a level counter.
 */
#include "core/config/RemoteConfigData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/LuckyWheel_RemoteConfigData.h"
#include "core/config/RemoteConfigMerge.h"
#include "core/config/RemoteConfigRegistry.h"
#include "core/config/Tournament_RemoteConfigData.h"
#include "engine/Log.h"

namespace tilefall {
namespace {

struct GameplayListener {
    std::vector<Gameplay_Remote> seen;
    // Stores a copy, so that later updates of the group can't alter what was seen.
    void OnFetch(const Gameplay_Remote& data) { seen.push_back(data); }
};

nlohmann::ordered_json AsJson(const RemoteConfigData<>& group) {
    nlohmann::ordered_json j;
    group.DataToJson(j);
    return j;
}

class RemoteConfigDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registry.LoadBuiltIns();
        // The reference state: each merge case is compared with this plus its own few changes.
        builtIn = AsJson(registry.gameplay);
    }
    RemoteConfigRegistry registry;
    nlohmann::ordered_json builtIn;
};

TEST_F(RemoteConfigDataTest, MergeRulesForOneGroup) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
        // Left empty for rejected texts, which must change nothing.
        nlohmann::ordered_json changes;  // fields expected to differ from the built-in values
    };
    // Some rejected texts also hold a valid field, such as maxStackColumns 9 beside a bad
    // maxStackRows. The group must stay untouched there, which a reader that assigned field by
    // field would get wrong.
    const Case cases[] = {
        {"one property changes one field", R"({"maxStackRows": 12})", true, {{"maxStackRows", 12}}},
        {"shorter list replaces the whole list",
         R"({"moveProbabilities_LastVer": [7]})",
         true,
         {{"moveProbabilities_LastVer", {7}}}},
        {"null keeps the base value",
         R"({"maxStackRows": null, "newMethod": false})",
         true,
         {{"newMethod", false}}},
        {"unknown properties are ignored",
         R"({"noSuchField": "x", "maxStackColumns": 9})",
         true,
         {{"maxStackColumns", 9}}},
        {"integral float reads as int", R"({"maxStackRows": 10.0})", true, {{"maxStackRows", 10}}},
        {"wrong type leaves the group unchanged",
         R"({"maxStackColumns": 9, "maxStackRows": "12"})",
         false,
         {}},
        {"bool for an int", R"({"maxStackRows": true})", false, {}},
        {"fraction for an int", R"({"maxStackRows": 10.5})", false, {}},
        {"wrong element type in a list", R"({"moveProbabilities_LastHor": [1, "2"]})", false, {}},
        {"empty text (key without value)", "", false, {}},
        {"not an object", "[1, 2]", false, {}},
        {"not JSON", "{maxStackRows: 3", false, {}},
        {"nested deeper than any group",
         "{\"maxStackRows\": 3, \"x\": " + std::string(20000, '[') + std::string(20000, ']') + "}",
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes what the previous case left behind before the built-in values are loaded again, so
        // the cases don't depend on their order.
        registry.gameplay.SetData(Gameplay_Remote{});
        registry.LoadBuiltIns();
        GameplayListener listener;
        registry.gameplay.dataAfterFetch(
            Gameplay_RemoteConfigData::Listener::Make<&GameplayListener::OnFetch>(&listener));
        // Opened after the loading above, so that it holds only messages from the update.
        engine::LogCapture log;
        registry.gameplay.UpdateFromText(c.text);

        nlohmann::ordered_json expected = builtIn;
        // For {"maxStackRows": 12} one key is replaced and the rest must equal the built-in
        // values.
        for (const auto& [k, v] : c.changes.items()) expected[k] = v;
        EXPECT_EQ(AsJson(registry.gameplay), expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "*** firebase data ERROR:gameplay_config"),
                  !c.accepted);
        EXPECT_TRUE(registry.gameplay.isFetched);
        // Listeners are called after a rejected text too, with the old values, so a call alone
        // doesn't mean that something changed.
        ASSERT_EQ(listener.seen.size(), 2u);  // at subscription and after the update
        EXPECT_EQ(nlohmann::ordered_json(listener.seen[1]), AsJson(registry.gameplay));
        // The listener lives for one pass of the loop and must be removed before it goes out of
        // scope. A second Make with the same method and object matches the first, so the handle
        // needn't be kept.
        registry.gameplay.removeFromFetch(
            Gameplay_RemoteConfigData::Listener::Make<&GameplayListener::OnFetch>(&listener));
    }
}

TEST_F(RemoteConfigDataTest, ListsOfRecordsAndDatesAreReadStrictly) {
    registry.luckyWheel.UpdateFromText(R"({"itemList": [{"type": 2, "count": 3}]})");
    ASSERT_EQ(registry.luckyWheel.data().itemList.size(), 1u);
    EXPECT_EQ(registry.luckyWheel.data().itemList[0].type, CurrencyEnum::shuffle);
    EXPECT_EQ(registry.luckyWheel.data().itemList[0].count, 3);
    // A property missing from a list record takes its zero value; there is no base record to fill
    // it from, as lists are replaced whole.
    EXPECT_EQ(registry.luckyWheel.data().itemList[0].chance, 0.f);
    // The quoted count spoils the entire update, so type 1 isn't taken either.
    registry.luckyWheel.UpdateFromText(R"({"itemList": [{"type": 1, "count": "3"}]})");
    EXPECT_EQ(registry.luckyWheel.data().itemList[0].type, CurrencyEnum::shuffle);

    EXPECT_EQ(registry.tournament.data().startDateTime, DateTime::MinValue());
    registry.tournament.UpdateFromText(
        R"({"durationInMinutes": 90, "startDateTime": "2025-05-01T10:30:00"})");
    EXPECT_EQ(registry.tournament.data().startDateTime, DateTime::FromParts(2025, 5, 1, 10, 30));
    EXPECT_EQ(registry.tournament.data().durationInMinutes, 90);
    // An unreadable date rejects its neighbours as well: the duration stays 90 although 5 is
    // valid.
    registry.tournament.UpdateFromText(R"({"durationInMinutes": 5, "startDateTime": "next monday"})");
    EXPECT_EQ(registry.tournament.data().durationInMinutes, 90);
}

TEST(RemoteConfigMergeTest, NestedObjectsMergePropertyByProperty) {
    const nlohmann::ordered_json base = {{"a", {{"x", 1}, {"y", 2}}}, {"list", {1, 2, 3}}};
    // x is kept, y is overwritten, and z isn't added because null means "keep the base" and the
    // base has none. The list becomes [9] and isn't merged by position.
    const auto merged = MergeRemoteText(base, R"({"a": {"y": 5, "z": null}, "list": [9]})");
    EXPECT_EQ(merged, (nlohmann::ordered_json{{"a", {{"x", 1}, {"y", 5}}}, {"list", {9}}}));
}

TEST_F(RemoteConfigDataTest, ListenerRegistrationCallsAtOnceAndRemovesOneOfTwo) {
    GameplayListener listener;
    const auto l = Gameplay_RemoteConfigData::Listener::Make<&GameplayListener::OnFetch>(&listener);
    registry.gameplay.dataAfterFetch(l);
    // The same listener may be registered twice and then gets two calls.
    registry.gameplay.dataAfterFetch(l);
    EXPECT_EQ(listener.seen.size(), 2u);
    // Removes one registration, not both, so the next update brings the count from 2 to 3 and not
    // to 4.
    registry.gameplay.removeFromFetch(l);
    registry.gameplay.UpdateFromText(R"({"maxStackRows": 9})");
    EXPECT_EQ(listener.seen.size(), 3u);
    registry.gameplay.removeFromFetch(l);
    registry.gameplay.UpdateFromText(R"({"maxStackRows": 10})");
    EXPECT_EQ(listener.seen.size(), 3u);
}

TEST_F(RemoteConfigDataTest, DefaultValuesAreFieldNamesWithTexts) {
    const auto defaults = registry.gameplay.defaultValues();
    EXPECT_EQ(defaults.size(), builtIn.size());
    // Numbers appear as their JSON text, while strings appear bare, without the quotes that dump
    // would add.
    EXPECT_EQ(defaults.at("maxStackRows"), builtIn["maxStackRows"].dump());
    EXPECT_EQ(defaults.at("googleSheetURL"), builtIn["googleSheetURL"].get<std::string>());
}

TEST(GameplayAccessorsTest, EarlyLevelValuesUntilTheCounterPassesTheStartLevel) {
    Gameplay_RemoteConfigData gameplay{"Gameplay", "k"};
    Gameplay_Remote d;
    d.probabilities_startLevel = 10;
    d.maxStackColumns = 8;
    d.maxStackColumns_start = 6;
    d.maxStackRows = 11;
    d.maxStackRows_start = 8;
    d.moveProbabilities_LastHor = {1, 1, 1};
    d.moveProbabilities_LastHor_Start = {2, 2, 2};
    d.moveProbabilities_LastVer = {3, 3, 3, 3};
    d.moveProbabilities_LastVer_Start = {4, 4, 4, 4};
    gameplay.SetData(d);
    int level = 0;
    // Captures the variable by reference, so changing level below is enough and the source needn't
    // be set again.
    gameplay.SetNormalLevelSource([&level] { return level; });
    for (int l : {0, 10, 11, 50}) {
        level = l;
        // The start level itself still counts as early: 10 gives the _start values and 11 the late
        // ones.
        const bool late = l > 10;
        EXPECT_EQ(gameplay.maxStackColumns(), late ? 8 : 6) << l;
        EXPECT_EQ(gameplay.maxStackRows(), late ? 11 : 8) << l;
        EXPECT_EQ(gameplay.moveProbabilities_LastHor()[0], late ? 1 : 2) << l;
        EXPECT_EQ(gameplay.moveProbabilities_LastVer()[0], late ? 3 : 4) << l;
    }

    struct Case {
        int stored, helpWordMax, expected;
    };
    // The result is the larger of the stored level and helpWord_maxLevel + 1: 12 against 6 gives
    // 12, while 5 or 3 against 6 gives 6.
    for (const Case& c : {Case{12, 5, 12}, Case{5, 5, 6}, Case{3, 5, 6}}) {
        d.tutorialLevel_instagram = c.stored;
        d.helpWord_maxLevel = c.helpWordMax;
        gameplay.SetData(d);
        EXPECT_EQ(gameplay.tutorialLevel_instagram(), c.expected);
    }
    // Plain members that stay the same whatever SetData stored.
    EXPECT_EQ(gameplay.tutorialLevel_shuffle, 3);
    EXPECT_EQ(gameplay.tutorialLevel_topHelp, 6);
    EXPECT_EQ(gameplay.tutorialLevel_bottomHelp, 9);
    EXPECT_EQ(gameplay.tutorialLevel_shopButton, 23);
}

}  // namespace
}  // namespace tilefall
