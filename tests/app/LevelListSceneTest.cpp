// The level list in the real main scene: which chapters open, which entries are locked, the
// recycling of the chapter buttons while scrolling, and a press on an entry.
#include <gtest/gtest.h>

#include <string>

#include "app/GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "level/LevelList.h"
#include "platform/BidiText.h"
#include "platform/LocalizationManager.h"
#include "shell/ButtonManager.h"
#include "shell/EmptyLevel.h"
#include "shell/LevelListBtn.h"
#include "shell/LevelListManager.h"
#include "shell/SingleLevel.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// Each test calls OpenAt first: it fills the list pointer, which the other helpers use without
// checking. A chapter holds ten levels, and chapter 1 sits in row 2 of the list, so chapter n is
// found in row n + 1.
class LevelListScene : public GameLaunchFixture {
  protected:
    // Launches in `language` with `last` levels reached (of `levelCount` levels when given, in
    // place of the sheets' count) and opens the level list.
    void OpenAt(int last, int levelCount = 0, const std::string& language = "English") {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, language, error)) << error;
        // The count is replaced between preparing and launching, so the scene builds its rows from
        // it. The text loaded here has an English column only, and the tests that give a count run
        // in English.
        if (levelCount > 0) {
            const std::string n = std::to_string(levelCount);
            platform::LocalizationManager::Current().Source().LoadText(
                "Term,English\nLevelsCount," + n + "\n", "LevelsSheet", "test count");
        }
        // Persian levels are stored without a language prefix, so the key for Persian is just
        // "levelNum_last".
        engine::Preferences::Current().SetInt((language == "Persian" ? "" : language) + "levelNum_last",
                                              last);
        session.Launch(engine);
        Run(3.1);
        Tap(Find("LevelsButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::levels, 2));
        Run(0.8);
        list = FindComponent<LevelListManager>("LevelList");
        ASSERT_NE(list, nullptr);
    }
    EmptyLevel* OpenRow() const {
        // There is no open row while lastEmptyLevel_object is empty; the result is then null.
        return list->lastEmptyLevel_object ? list->lastEmptyLevel_object->GetComponent<EmptyLevel>()
                                           : nullptr;
    }
    // The entries shown in the open row, in order.
    std::vector<SingleLevel*> OpenEntries() const {
        // The list has two sets of ten entries, one for the open row and a spare. An entry's
        // parent is a container inside the row, so the row is two levels up, and the set whose row
        // is the open one is returned. The result is a copy of the pointers, which stays as it is
        // when the list later swaps its sets. It is empty when neither set is in the open row.
        for (auto* set : {&list->singleLevel_list1, &list->singleLevel_list2})
            if (!set->empty() &&
                set->front()->gameObject().parent()->parent() == list->lastEmptyLevel_object.get())
                return *set;
        return {};
    }
    // Every chapter button sits in a listed row, one per row, in chapter order.
    void ExpectButtonsInRange() const {
        // The range between the top and bottom index is the rows that have a button now, which may
        // be fewer than the listed rows. A button's levelPack counts chapters from zero, so with
        // the first row at 2 the button in row 5 must have levelPack 3, which is chapter 4.
        const int start = list->levelBtn_availableIndexStart, end = list->levelBtn_availableIndexEnd;
        EXPECT_GE(list->levelBtn_curentIndex_top, start);
        EXPECT_LE(list->levelBtn_curentIndex_bottom, end);
        for (int row = list->levelBtn_curentIndex_top; row <= list->levelBtn_curentIndex_bottom; ++row) {
            LevelListBtn* b = list->ButtonAt(row);
            ASSERT_NE(b, nullptr) << "row " << row;
            EXPECT_EQ(b->levelPack, row - start);
        }
    }
    // Presses at the centre of the view, moves the pointer in equal steps, one per frame, and lets
    // go. A positive distance pushes the content up and brings later chapters into view; a
    // negative one goes back. The frame count sets the speed: 600 over 6 frames is 100 per frame,
    // while -300 over 20 is only 15.
    void DragList(float up, int frames) {
        engine::GameObject* view = &list->scroll->gameObject();
        engine::Vec2 p = view->rect().TransformPoint(view->rect().rect().center());
        engine.input().SetPointer(p, true);
        engine.Step(1.0 / 60);
        for (int i = 0; i < frames; ++i) {
            p.y += up / static_cast<float>(frames);
            engine.input().SetPointer(p, true);
            engine.Step(1.0 / 60);
        }
        // The release is at the last point of the drag, so letting go adds no movement of its own.
        engine.input().SetPointer(p, false);
        engine.Step(1.0 / 60);
    }

    // The capture is made with the fixture, before the launch, so messages logged while the list
    // is being built are in it as well.
    engine::LogCapture log;
    LevelListManager* list = nullptr;
};

TEST_F(LevelListScene, AtLevel35TheFourthChapterUnfoldsWithItsLockedTail) {
    OpenAt(35);
    // The whole-number division drops a last chapter with fewer than ten levels.
    EXPECT_EQ(list->emptyLevel_num, LevelList::Count(LevelType::Normal) / 10);
    for (int chapter = 0; chapter < list->emptyLevel_num; ++chapter) {
        LevelListBtn* b = list->ButtonAt(chapter + 2);
        ASSERT_NE(b, nullptr);
        // Level 35 gives (35 - 1) / 10 = 3, the fourth chapter counting from zero, so the chapters
        // from index 4 on are locked.
        EXPECT_EQ(b->lockObject->activeSelf(), chapter >= 4) << "chapter " << chapter + 1;
    }
    EXPECT_EQ(list->ButtonAt(5)->numText_pack->text(), "Chapter 4");
    EXPECT_EQ(list->ButtonAt(5)->numText_levels->text(), "31 - 40");
    ASSERT_EQ(OpenRow(), list->Row(5)->GetComponent<EmptyLevel>());
    EXPECT_TRUE(OpenRow()->isOpen());
    // The row has reached its full height because OpenAt waits 0.8 s after the menu appears, long
    // enough for the unfolding to end.
    EXPECT_FLOAT_EQ(OpenRow()->height(), OpenRow()->openHeight);
    const std::vector<SingleLevel*> entries = OpenEntries();
    ASSERT_EQ(entries.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const SingleLevel& e = *entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.levelNum, 31 + i);
        // Entry 4 is level 35 itself and is open; entry 5, level 36, is the first locked one.
        // Locked entries show neither number nor subject.
        EXPECT_EQ(e.isLock, i >= 5) << e.levelNum;
        EXPECT_EQ(e.lockObject->activeSelf(), i >= 5);
        EXPECT_EQ(e.levelNumText->text(), i >= 5 ? "" : std::to_string(31 + i) + "  :");
        EXPECT_EQ(e.nameText->text(), i >= 5 ? "" : LevelList::subject(31 + i, LevelType::Normal));
    }
    // The list glided so that the open chapter starts at the top of the view.
    EXPECT_FALSE(list->isMoving);
    // Three chapters lie above the fourth, and the content must have moved up by more than 200 for
    // each of them.
    EXPECT_GT(list->parentLevels_transform.get()->rect().anchoredPosition().y, 3 * 200.f);
}

// The last level of a chapter belongs to that chapter, and the last listed level to the last row.
class LevelListChapterEnd : public LevelListScene, public ::testing::WithParamInterface<int> {};

TEST_P(LevelListChapterEnd, OpensItsOwnChapterAndNothingLandsOutOfRange) {
    // 0: the last listed level, 150 of 155 (the last five are not listed).
    const int last = GetParam() > 0 ? GetParam() : 150;
    // Passing 155 levels gives 15 full chapters, whose last level is 150. The other cases pass 0
    // and keep the count from the sheets.
    OpenAt(last, GetParam() > 0 ? 0 : 155);
    // One is taken off before dividing so that a chapter's last level stays in it: level 10 gives
    // row 2, level 20 row 3 and level 150 row 16. Without that, level 10 would point to row 3.
    const int row = 2 + (last - 1) / 10;
    ASSERT_NE(list->Row(row), nullptr);
    ASSERT_EQ(OpenRow(), list->Row(row)->GetComponent<EmptyLevel>());
    const std::vector<SingleLevel*> entries = OpenEntries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.back()->levelNum, last);
    EXPECT_FALSE(entries.back()->isLock);
    // The spare set sits in a listed row too.
    for (auto* set : {&list->singleLevel_list1, &list->singleLevel_list2}) {
        ASSERT_EQ(set->size(), 10u);
        // An entry's row is two parents up, and its place among its siblings is the row number the
        // list counts with.
        const int setRow = set->front()->gameObject().parent()->parent()->GetSiblingIndex();
        EXPECT_GE(setRow, list->levelBtn_availableIndexStart);
        EXPECT_LE(setRow, list->levelBtn_availableIndexEnd);
    }
    ExpectButtonsInRange();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "**"));
}

// The cases are the end of the first chapter, the end of the second, and 0 for the end of the
// list.
INSTANTIATE_TEST_SUITE_P(ChapterEnds, LevelListChapterEnd, ::testing::Values(10, 20, 0));

TEST_F(LevelListScene, ALockedEntryIgnoresPressesAndAnOpenOneStartsItsLevel) {
    OpenAt(35);
    const std::vector<SingleLevel*> entries = OpenEntries();
    ASSERT_EQ(entries.size(), 10u);
    Tap(&entries[7]->gameObject());  // level 38, locked
    Run(0.5);
    // The press is logged for a locked entry too. This shows that the tap reached the entry, so
    // the menu stayed because of the lock and not because the tap missed.
    EXPECT_TRUE(log.Contains("selected level - 38"));
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::levels);
    Tap(&entries[1]->gameObject());  // level 32
    ASSERT_TRUE(WaitForMenu(MenuEnum::game, 10));
    EXPECT_EQ(world().levelNumbers.levelNum_current, 32);
    EXPECT_EQ(world().levelNumbers.levelNum_last, 35) << "a replay leaves the level reached";
}

TEST_F(LevelListScene, OpeningAnotherChapterMovesTheSpareSetAndGlidesToIt) {
    OpenAt(35);
    // Kept to compare with the set in use after the other chapter has opened.
    const std::vector<SingleLevel*> before = OpenEntries();
    DragList(-300, 20);  // chapter 3 comes into view above the open chapter
    Run(1.0);
    Tap(&list->ButtonAt(4)->gameObject());  // chapter 3, while chapter 4 closes
    Run(0.1);
    // Only 0.1 s after the tap the old row is still folding and the list still gliding; the 0.8 s
    // that follow let both finish. A longer first wait would miss this state.
    EXPECT_TRUE(list->Row(5)->GetComponent<EmptyLevel>()->IsAnimating());
    EXPECT_TRUE(list->isMoving);
    Run(0.8);
    EXPECT_FALSE(list->isMoving);
    const std::vector<SingleLevel*> after = OpenEntries();
    ASSERT_EQ(after.size(), 10u);
    // The closing row still shows its entries while it folds, so the new row has to take the other
    // set. Reusing the same one would empty the old row in the middle of its animation.
    EXPECT_NE(after.front(), before.front()) << "the closing row kept its own set";
    // Chapter 3 begins at 2 * 10 + 1 = 21 and ends at 30, below the reached level 35, so even its
    // last entry is open.
    EXPECT_EQ(after.front()->levelNum, 21);
    EXPECT_FALSE(after.back()->isLock);
    // The closed row is back at the height of a row without entries.
    EXPECT_FLOAT_EQ(list->Row(5)->GetComponent<EmptyLevel>()->height(), list->emptyLevel_sizeDelta.y);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "**"));
}

TEST_F(LevelListScene, AfterAdvancingTheListRefreshesItsChapters) {
    OpenAt(35);
    Tap(Find("BackButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::main, 2));
    // The player reached level 42 meanwhile (as after playing).
    FindComponent<StartManager>("Managers")->LevelNumCurrent(42);
    Run(0.6);
    Tap(Find("LevelsButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::levels, 2));
    Run(0.8);
    // The list was built for level 35, and opening it again after the level has changed brings its
    // locks and open chapter up to date.
    EXPECT_TRUE(log.Contains("** refresh level list "));
    // Level 42 gives (42 - 1) / 10 = 4, which is row 6, so that row is unlocked and row 7 is not.
    // In the open chapter, entry 1 is level 42 and entry 2, level 43, is the first locked one.
    EXPECT_FALSE(list->ButtonAt(6)->lockObject->activeSelf()) << "chapter 5 is reached now";
    EXPECT_TRUE(list->ButtonAt(7)->lockObject->activeSelf());
    const std::vector<SingleLevel*> entries = OpenEntries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front()->levelNum, 41);
    EXPECT_FALSE(entries[1]->isLock);
    EXPECT_TRUE(entries[2]->isLock);
}

TEST_F(LevelListScene, ScrollingFollowsTheFingerAndFlings) {
    OpenAt(35);
    Run(0.5);
    engine::GameObject* content = list->parentLevels_transform.get();
    const float y0 = content->rect().anchoredPosition().y;
    DragList(600, 6);
    const float released = content->rect().anchoredPosition().y;
    // The content may lag up to 100 behind the finger's 600, so the check does not depend on an
    // exact match.
    EXPECT_GT(released, y0 + 500);
    Run(0.5);
    EXPECT_GT(content->rect().anchoredPosition().y, released + 50) << "the fling carries on";
    Run(3);
    engine::ScrollRect* scroll = list->scroll.get();
    // After three more seconds the speed must be exactly zero, not just small, so the fling really
    // ends.
    EXPECT_EQ(scroll->velocity(), engine::Vec2{});
    ExpectButtonsInRange();
}

// Past 20 chapters the buttons are recycled: wherever the list scrolls, every row in view has its
// button, labelled for its own chapter, and no button leaves the listed rows.
TEST_F(LevelListScene, RecyclingDownAndUpKeepsEveryRowInViewLabelled) {
    OpenAt(35, 505);  // 50 chapters; levels 501 to 505 are not listed
    ASSERT_EQ(list->emptyLevel_num, 50);
    // Twenty buttons serve 50 rows, so scrolling has to move buttons from one end to the other.
    ASSERT_EQ(list->levelBtn_curentIndex_bottom - list->levelBtn_curentIndex_top + 1, 20);
    engine::ScrollRect* scroll = list->scroll.get();
    engine::RectTransform& view = list->scroll->rectTransform();
    // Checks the rows in view and not just the range of buttons. Each row's corners are converted
    // to the view's own space, where corner 1 gives the top and corner 0 the bottom. A row counts
    // as in view as soon as part of it overlaps the view; one that only touches the edge does not.
    auto rowsInViewHaveButtons = [&] {
        for (int row = list->levelBtn_availableIndexStart; row <= list->levelBtn_availableIndexEnd; ++row) {
            const auto c = list->Row(row)->rect().GetWorldCorners();
            const float top = view.InverseTransformPoint(c[1]).y, bottom = view.InverseTransformPoint(c[0]).y;
            if (bottom < view.rect().y + view.rect().height && top > view.rect().y) {
                EXPECT_NE(list->ButtonAt(row), nullptr) << "row " << row << " is in view without its button";
            }
        }
    };
    // The position runs from 1 at the top to 0 at the bottom. The limit of 40 drags keeps the loop
    // from running forever if the list stops moving, and the check after it then fails. The
    // buttons are checked after every drag, so a gap halfway down is found too.
    for (int i = 0; i < 40 && scroll->verticalNormalizedPosition() > 0.f; ++i) {
        DragList(1400, 8);
        Run(0.4);
        ExpectButtonsInRange();
        rowsInViewHaveButtons();
    }
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    EXPECT_EQ(list->levelBtn_curentIndex_bottom, list->levelBtn_availableIndexEnd);
    EXPECT_EQ(list->ButtonAt(list->levelBtn_availableIndexEnd)->numText_pack->text(), "Chapter 50");
    // The way back up is tested on its own, because here buttons have to move from the bottom end
    // to the top.
    for (int i = 0; i < 40 && scroll->verticalNormalizedPosition() < 1.f; ++i) {
        DragList(-1400, 8);
        Run(0.4);
        ExpectButtonsInRange();
        rowsInViewHaveButtons();
    }
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_EQ(list->levelBtn_curentIndex_top, list->levelBtn_availableIndexStart);
    EXPECT_EQ(list->ButtonAt(2)->numText_pack->text(), "Chapter 1");
}

// Levels after the last full chapter are not listed but stay the player's next levels.
TEST_F(LevelListScene, AnUnlistedLastLevelOpensTheLastChapterAndTheStartButtonPlaysIt) {
    OpenAt(143, 145);  // 14 chapters listed; 141 to 145 follow them
    EXPECT_EQ(list->emptyLevel_num, 14);
    // Level 143 alone would give (143 - 1) / 10 = 14, row 16, which does not exist with 14
    // chapters. The last one, row 15, opens instead, with levels 131 to 140.
    ASSERT_EQ(OpenRow(), list->Row(15)->GetComponent<EmptyLevel>());
    const std::vector<SingleLevel*> entries = OpenEntries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.back()->levelNum, 140);
    EXPECT_FALSE(entries.back()->isLock);
    ExpectButtonsInRange();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "**"));
    Tap(Find("BackButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::main, 2));
    Run(0.6);
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game, 10));
    // Opening chapter 14 leaves the player's next level at 143; it is not pulled back to 140.
    EXPECT_EQ(world().levelNumbers.levelNum_current, 143);
}

// The expected side and texts for one language. One flag serves both the entry and the chapter
// button, as both follow the same reading direction.
struct DirectionCase {
    const char* language;
    bool numberAtRight;  // the level number's box, and the chapter caption's
    std::string chapter;
    std::string number;
};

class LevelListDirection : public LevelListScene, public ::testing::WithParamInterface<DirectionCase> {};

// A row reads from the reading side: number then subject, chapter caption then range.
TEST_P(LevelListDirection, RowsReadFromTheLanguagesSide) {
    const DirectionCase& c = GetParam();
    // Level 12 is in chapter 2, so its button is in row 3 and the first entry is level 11.
    OpenAt(12, 0, c.language);
    const std::vector<SingleLevel*> entries = OpenEntries();
    ASSERT_EQ(entries.size(), 10u);
    const SingleLevel& e = *entries.front();
    // The number's position is kept to compare with an entry of another chapter at the end.
    const float numberX = e.levelNumText->rectTransform().anchoredPosition().x;
    const float subjectX = e.nameText->rectTransform().anchoredPosition().x;
    EXPECT_EQ(numberX > subjectX, c.numberAtRight);
    EXPECT_EQ(e.levelNumText->text(), c.number);
    LevelListBtn& b = *list->ButtonAt(3);
    EXPECT_EQ(b.numText_pack->rectTransform().anchoredPosition().x >
                  b.numText_levels->rectTransform().anchoredPosition().x,
              c.numberAtRight);
    EXPECT_EQ(b.numText_pack->text(), c.chapter);
    // A second chapter opened later keeps the same sides (the texts are mirrored once).
    DragList(-400, 20);  // chapter 1 comes into view
    Run(1.0);
    // Chapter 1 is opened second, so its entries come from the set that was spare. Mirroring a
    // text twice would put it back on the wrong side, and the number would then not be at numberX.
    Tap(&list->ButtonAt(2)->gameObject());
    Run(1.0);
    ASSERT_EQ(OpenRow(), list->Row(2)->GetComponent<EmptyLevel>());
    EXPECT_EQ(OpenEntries().front()->levelNumText->rectTransform().anchoredPosition().x, numberX);
}

// One language read from the left and two from the right. The right-to-left captions are given in
// display order, with the number first in the string and so to the left of the word.
INSTANTIATE_TEST_SUITE_P(
    Languages, LevelListDirection,
    ::testing::Values(
        DirectionCase{"English", false, "Chapter 2", "11  :"},
        DirectionCase{"Persian", true, "2 " + platform::BidiText::FixForDisplay("فصل"), ":  11"},
        DirectionCase{"Arabic", true, "2 " + platform::BidiText::FixForDisplay("الفصل"), ":  11"}),
    [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace tilefall::test
