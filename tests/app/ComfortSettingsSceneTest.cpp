/*
 * Opens the settings dialog by tapping, as a player would, and follows each choice from the
 * button's caption to the world's live options and on to the stored preferences. The preferences
 * are shared by the whole process, so a separate AccessibilityOptions object that calls Load sees
 * what a tap has stored, without a second launch. The last test leaves the dialog out and writes
 * bad values straight into the preferences.
 */
#include <gtest/gtest.h>

#include "app/GameWorld.h"
#include "core/AccessibilityOptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

class ComfortSettingsSceneTest : public GameLaunchFixture {
  protected:
    void OpenSettings() {
        LaunchToMainMenu();
        Run(1.5);
        Tap(Find("SettingButton"));
        ASSERT_TRUE(Find("Setting")->activeSelf());
    }
    engine::GameObject* Row(const char* name) { return Find(name); }
};

TEST_F(ComfortSettingsSceneTest, TheTextSizeButtonStepsThroughTheSizesAndKeepsTheChoice) {
    OpenSettings();
    engine::GameObject* button = Row("TextSizeRow")->FindChild("Toggle");
    const auto* shown = button->FindChild("Text")->GetComponent<engine::Text>();
    // The listener is added once the dialog is open, so the count covers the taps below and
    // nothing from the launch.
    int changes = 0;
    world().accessibility.changed.AddListener([&] { ++changes; });
    EXPECT_EQ(shown->text(), "Normal");
    // The steps begin after Normal, the size shown at the start: one tap gives 1, the next 2, and
    // the third wraps round to 0. The order matters because each tap builds on the one before.
    const struct {
        const char* name;
        int stored;
        float scale;
    } steps[] = {{"Large", 1, 1.2f}, {"Larger", 2, 1.4f}, {"Normal", 0, 1.f}};
    for (const auto& step : steps) {
        Tap(button);
        EXPECT_EQ(shown->text(), step.name);
        EXPECT_EQ(engine::Preferences::Current().GetInt(AccessibilityOptions::kTextSizeKey), step.stored);
        EXPECT_FLOAT_EQ(world().accessibility.textScale(), step.scale);
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(ComfortSettingsSceneTest, TheTwoSwitchesAreStoredAndReadAgainAtTheNextStart) {
    OpenSettings();
    Tap(Row("ColourSafeRow")->FindChild("Toggle"));
    Tap(Row("ReducedMotionRow")->FindChild("Toggle"));
    EXPECT_TRUE(world().accessibility.colourSafe());
    EXPECT_TRUE(world().accessibility.reducedMotion());
    AccessibilityOptions again;
    again.Load();
    EXPECT_TRUE(again.colourSafe());
    EXPECT_TRUE(again.reducedMotion());
    Tap(Row("ReducedMotionRow")->FindChild("Toggle"));
    // Loading into the same object again shows that Load also turns a true value back to false,
    // and that changing one switch leaves the other's stored value alone.
    again.Load();
    EXPECT_TRUE(again.colourSafe());
    EXPECT_FALSE(again.reducedMotion());
}

TEST_F(ComfortSettingsSceneTest, AStoredTextSizeOutOfRangeIsReadAsNormalWithAWarning) {
    LaunchToMainMenu();
    // The valid sizes are 0 to 2, so -1 and 3 lie just outside either end. The log capture is made
    // anew for each value, so each one has to give its own warning.
    for (int bad : {-1, 3, 99}) {
        engine::Preferences::Current().SetInt(AccessibilityOptions::kTextSizeKey, bad);
        engine::LogCapture log;
        AccessibilityOptions options;
        options.Load();
        EXPECT_EQ(options.textSize(), TextSize::normal) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "out of range")) << bad;
    }
}

}  // namespace
}  // namespace tilefall::test
