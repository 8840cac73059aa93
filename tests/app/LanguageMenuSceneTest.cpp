// The language menu in the real main scene: each language's own progress on its button, the
// reload in the chosen language, the choice kept across launches and the first-start pop-up.
#include <gtest/gtest.h>

#include <string>

#include "app/GameWorld.h"
#include "core/StoredDate.h"
#include "core/config/StoreInfo.h"
#include "economy/DailyReward.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "platform/BidiText.h"
#include "platform/LanguageChoice.h"
#include "platform/LocalizationManager.h"
#include "shell/ButtonManager.h"
#include "shell/LanguageBtn.h"
#include "shell/LanguageMenu.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

class LanguageMenuScene : public GameLaunchFixture {
  protected:
    // Stores the reached levels after the session is prepared and before the launch, so the main
    // scene already finds them when it starts. English levels have the language name as key
    // prefix, while Persian levels have none. With firstStart the first-language key is removed,
    // which makes the language pop-up due.
    void LaunchWith(int english, int persian, bool firstStart = false) {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
        auto& prefs = engine::Preferences::Current();
        prefs.SetInt("EnglishlevelNum_last", english);
        prefs.SetInt("levelNum_last", persian);
        if (firstStart) prefs.DeleteKey(LanguageMenu::kFirstLanguageKey);
        // Today's gift is taken, so the reloaded scene offers no gift box.
        prefs.SetString(DailyReward::kLastGiftKey, StoredDate::Write(DateTime::Now()));
        session.Launch(engine);
        Run(3.1);
    }
    LanguageBtn* Button(const std::string& language) {
        return FindComponent<LanguageBtn>("btn - " + language);
    }
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }
};

TEST_F(LanguageMenuScene, ChoosingPersianReloadsAtPersiansOwnLevelAndEnglishKeepsItsOwn) {
    LaunchWith(40, 3);
    Tap(Find("LanguageButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::language, 2));
    Run(0.6);
    EXPECT_EQ(Button("English")->levelText->text(), "Level 40");
    EXPECT_EQ(Button("Persian")->levelText->text(), "Level 3");
    // The launch was in English, so its button has the selected colour and Persian the ordinary
    // one. After the reload the same check is made on Persian.
    EXPECT_EQ(Button("English")->buttonImage->color(), world().uiColor.stackLetter_selected);
    EXPECT_EQ(Button("Persian")->buttonImage->color(), world().uiColor.btnMenuColor);
    // Each language's own name, in its own script's display order.
    EXPECT_EQ(Button("Turkish")->languageText->text(), "Türkçe");
    EXPECT_EQ(Button("Persian")->languageText->text(), platform::BidiText::FixForDisplay("فارسی"));
    // The key prefix the menu reads with is the one the level numbers are stored under.
    for (const std::string& language : platform::LocalizationManager::Current().EnabledLanguages()) {
        auto& l = platform::LocalizationManager::Current();
        const std::string before = l.CurrentLanguage();
        // SavePrefTerm takes no language and answers for the current one, so each language is made
        // current for the comparison. The previous one is put back in the same pass, otherwise the
        // tap on Persian below would start from another language than English.
        l.SetCurrentLanguage(language);
        EXPECT_EQ(LanguageMenu::Prefix(language), I2Helper::SavePrefTerm()) << language;
        l.SetCurrentLanguage(before);
    }

    // The address is kept to tell, after the reload, whether the world is still the same object
    // and was not rebuilt with the scene.
    const GameWorld* worldBefore = &world();
    Tap(&Button("Persian")->gameObject());
    Run(0.1);
    // The language has already changed 0.1 s after the tap, before the test waits for the reloaded
    // main menu.
    EXPECT_EQ(platform::LocalizationManager::Current().CurrentLanguage(), "Persian");
    ASSERT_TRUE(WaitForMenu(MenuEnum::main, 5));
    Run(1.0);
    EXPECT_EQ(&world(), worldBefore) << "the process-wide state stays";
    EXPECT_EQ(world().levelNumbers.levelNum_last, 3);
    EXPECT_EQ(world().levelNumbers.levelNum_current, 3);
    // Both objects are looked up after the reload, since pointers taken from the earlier scene
    // must not be used any more. The expected caption is the one for level 3, Persian's own level.
    EXPECT_EQ(Find("StartCaption")->GetComponent<engine::Text>()->text(),
              FindComponent<StartManager>("Managers")->StartButtonCaption(3));
    EXPECT_EQ(engine::Preferences::Current().GetInt("EnglishlevelNum_last", 0), 40);
    EXPECT_EQ(platform::LanguageChoice::Stored(), "Persian");

    // The menu of the reloaded scene marks Persian and reads the level first, then the word.
    Tap(Find("LanguageButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::language, 2));
    Run(0.6);
    EXPECT_EQ(Button("Persian")->buttonImage->color(), world().uiColor.stackLetter_selected);
    EXPECT_EQ(Button("English")->levelText->text(), "40 " + platform::BidiText::FixForDisplay("مرحله"));
}

TEST_F(LanguageMenuScene, TheFirstStartPopUpShowsOnce) {
    LaunchWith(1, 1, true);
    ASSERT_TRUE(WaitForMenu(MenuEnum::language, 3));
    // The key is set while the pop-up is still open, so showing it is enough to count as done;
    // closing it is not needed.
    EXPECT_EQ(engine::Preferences::Current().GetInt(LanguageMenu::kFirstLanguageKey, 0), 1);
    Tap(Find("LanguageClose"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::main, 2));
    // The wait gives a second pop-up time to appear; without it the check would pass too early.
    Run(3);
    EXPECT_EQ(Buttons()->currentMenu, MenuEnum::main);
    // A new main scene offers every pop-up again; this one is not due any more.
    engine.scenes().LoadScene("MainScene");
    Run(4);
    EXPECT_EQ(Buttons()->currentMenu, MenuEnum::main);
}

TEST_F(LanguageMenuScene, WithoutTheNativeFontPersianIsHiddenAndTheCardOneRowShorter) {
    LaunchWith(5, 5);
    // The whole set of values is copied and one flag changed, so the other settings stay as they
    // were. This happens after the launch, so the menu has to follow a setting that changes once
    // its scene is built.
    StoreInfo_Remote values = world().config.storeInfo.data();
    values.isNativeFontActive = false;
    world().config.storeInfo.SetData(values);
    // Persian's position and the card's height are read before the menu opens, as the layout
    // without Persian is measured against them: Turkish moves into Persian's place and the card
    // loses one row of 150.
    const float persianY = Button("Persian")->rectTransform().anchoredPosition().y;
    engine::GameObject* card = FindComponent<LanguageMenu>("LanguageMenu")->backgroundRect.get();
    const float cardHeight = card->rect().sizeDelta().y;
    Tap(Find("LanguageButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::language, 2));
    Run(0.6);
    EXPECT_FALSE(Button("Persian")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Button("Turkish")->rectTransform().anchoredPosition().y, persianY);
    EXPECT_FLOAT_EQ(card->rect().sizeDelta().y, cardHeight - 150.f);
}

TEST(LanguageChoice, TheChosenLanguageIsUsedAtTheNextLaunch) {
    // Locals are destroyed in reverse order, so the slots declared first outlive the folder and
    // every session in this test.
    ServiceSlots slots;
    TempDir dir;
    {
        // The inner block ends the first session before the next one is prepared. Both are given
        // the same data folder, and no language is asked for in either, so the first falls back to
        // English and the second has to use the remembered Arabic.
        GameSession first;
        GameSession::Options options;
        options.dataDir = dir.path();
        std::string error;
        ASSERT_TRUE(first.Prepare(options, error)) << error;
        EXPECT_EQ(platform::LocalizationManager::Current().CurrentLanguage(), "English");
        platform::LanguageChoice::Remember("Arabic");
    }
    GameSession next;
    GameSession::Options options;
    options.dataDir = dir.path();
    std::string error;
    ASSERT_TRUE(next.Prepare(options, error)) << error;
    EXPECT_EQ(platform::LocalizationManager::Current().CurrentLanguage(), "Arabic");
    EXPECT_TRUE(I2Helper::IsRTL());
    // A language asked for on the command line wins.
    GameSession asked;
    options.language = "Spanish";
    ASSERT_TRUE(asked.Prepare(options, error)) << error;
    EXPECT_EQ(platform::LocalizationManager::Current().CurrentLanguage(), "Spanish");
}

}  // namespace
}  // namespace tilefall::test
