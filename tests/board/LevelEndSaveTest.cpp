// The level's end is stored in one piece, and a save holding every word found ends the level.
#include <gtest/gtest.h>

#include <set>

#include "board/WordObjectArray.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/FoundedWordsArray.h"
#include "tests/board/support/BoardFixture.h"

namespace tilefall::test {
namespace {

using K = WordObjectArray::WordObjectArraySavedData;

// Records which keys each commit of the backend carried (a write outside a batch is a commit).
class CommitLog final : public engine::Preferences {
  public:
    // One set of keys per commit, oldest first.
    std::vector<std::set<std::string>> commits;

  protected:
    // Only the key is kept, and a removal is logged like a write. A key found in a commit may
    // therefore have been deleted by it.
    void Store(const std::string& key, const engine::PrefValue&) override { Touch(key); }
    void Remove(const std::string& key) override { Touch(key); }
    void RemoveAll() override {}
    // Starting a batch drops whatever was pending. Batches do not nest here: a second begin before
    // the commit would lose the first one's keys.
    void BeginWrites() override { open_ = true, pending_.clear(); }
    void CommitWrites() override {
        open_ = false;
        // A batch that touched nothing adds no entry, so the counts compared in the tests cover
        // only commits that carried keys.
        if (!pending_.empty()) commits.push_back(pending_);
    }

  private:
    // Inside a batch the keys gather in one set, so writing and then removing the same key counts
    // once. Outside a batch each call becomes a commit of its own, which is how a write that
    // escaped the batch would show up as an extra entry.
    void Touch(const std::string& key) {
        if (open_) {
            pending_.insert(key);
        } else {
            commits.push_back({key});
        }
    }
    bool open_ = false;
    std::set<std::string> pending_;
};

// Stands for the level flow: moves the stored level counter when the level completes.
struct CounterMover {
    // Not owned; Listen sets it, so it has to run before the event can be raised.
    engine::Preferences* prefs;
    int raised = 0;
    // Writes while the event is being raised, so the counter joins the board's commit only if the
    // board still has its batch open at that moment. With no stored counter the default 1 becomes
    // 2.
    void OnCompleted() {
        ++raised;
        prefs->SetInt("levelNum_last", prefs->GetInt("levelNum_last", 1) + 1);
    }
};

class LevelEndSaveTest : public BoardFixture {
  protected:
    // Has to run before the board is restored, so that the board's writes go through the log from
    // the start. The fixture's pointer and the global current one are switched together, since the
    // tests read through the first.
    void UseCommitLog() {
        log = std::make_shared<CommitLog>();
        prefs = log;
        engine::Preferences::SetCurrent(prefs);
    }
    // Needs a rig, because the events belong to it. A test that replaces the rig has to call this
    // again.
    void Listen() {
        mover.prefs = prefs.get();
        rig->events().levelCompleted.RegisterListener(
            GameEvent::Listener::Make<&CounterMover::OnCompleted>(&mover));
    }
    // The listener points at the mover, a member of this fixture, so it is taken off before the
    // base class tears down. The equal listener is built anew from the same method and object. The
    // rig is checked because a test may stop before making one.
    void TearDown() override {
        if (rig)
            rig->events().levelCompleted.UnRegisterListener(
                GameEvent::Listener::Make<&CounterMover::OnCompleted>(&mover));
        BoardFixture::TearDown();
    }
    std::shared_ptr<CommitLog> log;
    CounterMover mover;
};

// The first drag finds "cat", and the 1.1 seconds let its tiles go and "at" come to stand in
// column 0. The commits are counted only then, so the single new entry belongs to the last word
// alone.
TEST_F(LevelEndSaveTest, TheLastWordTheCounterAndTheClearedStateAreOneCommit) {
    UseCommitLog();
    Restore({"cat", "at"}, kCatAt);
    Settle();
    Listen();
    Drag(At(0, 0), At(0, 2));
    rig->engine().RunFor(1.1);
    const std::size_t before = log->commits.size();
    Drag(At(0, 0), At(1, 0));  // "at", the last word
    ASSERT_EQ(mover.raised, 1);
    ASSERT_EQ(log->commits.size(), before + 1);
    const std::set<std::string>& end = log->commits.back();
    EXPECT_TRUE(end.contains(FoundedWordsArray::keyName(LevelType::Normal)));
    EXPECT_TRUE(end.contains(K::keyName_words(LevelType::Normal)));
    EXPECT_TRUE(end.contains(K::keyName_rows(LevelType::Normal)));
    EXPECT_TRUE(end.contains("levelNum_last"));
    // The commit touched these keys yet they are absent afterwards, so it ended by removing them.
    EXPECT_FALSE(prefs->HasKey(FoundedWordsArray::keyName(LevelType::Normal)));
    EXPECT_FALSE(prefs->HasKey(K::keyName_words(LevelType::Normal)));
}

// No board is saved here, only the found words. Each pass makes a new rig, and the outcome has to
// follow from comparing the level's words with the found list, whatever its order.
TEST_F(LevelEndSaveTest, ASaveWithEveryWordFoundEndsTheLevelOnLoad) {
    const std::vector<std::vector<std::string>> saves = {
        {"cat", "at"}, {"at", "cat", "dog"},  // a stray word does not stop it
    };
    for (const auto& found : saves) {
        engine::LogCapture capture;
        prefs->SetStringArray(FoundedWordsArray::keyName(LevelType::Normal), found);
        rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 1000}, &gameplay, 1);
        rig->SetLevel({"cat", "at"}, {"cat", "at"});
        // Before the build, because the level completes during it and a later listener would miss
        // the event.
        Listen();
        rig->BuildLikeLevelStart();
        EXPECT_EQ(mover.raised, 1);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "every word was already found"));
        EXPECT_FALSE(prefs->HasKey(FoundedWordsArray::keyName(LevelType::Normal)));
        EXPECT_FALSE(prefs->HasKey(K::keyName_words(LevelType::Normal)));
        // The next pass replaces the rig and its events, so the listener is taken off this one
        // first and the count starts again from 0.
        rig->events().levelCompleted.UnRegisterListener(
            GameEvent::Listener::Make<&CounterMover::OnCompleted>(&mover));
        mover.raised = 0;
    }
    // Some words still to find: the level goes on.
    prefs->SetStringArray(FoundedWordsArray::keyName(LevelType::Normal), {"cat"});
    rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 1000}, &gameplay, 1);
    rig->SetLevel({"cat", "at"}, {"cat", "at"});
    Listen();
    rig->BuildLikeLevelStart();
    EXPECT_EQ(mover.raised, 0);
    EXPECT_EQ(board().wordObjects->Count(), 1u);
}

// The level has two words but the saved board holds only "at". If "cat" stayed unfound, no tiles
// would be left to read it from and the level could never end.
TEST_F(LevelEndSaveTest, AWordNeitherOnTheSavedBoardNorFoundCountsAsFound) {
    // "cat" left the saved board, but its found mark is gone (a missing or unreadable key).
    for (const bool unreadable : {false, true}) {
        engine::LogCapture capture;
        // An integer stored under a key that is read as a string array makes the found list
        // unreadable. It is set before the restore, which reads it. The first pass leaves the key
        // missing instead.
        if (unreadable) prefs->SetInt(FoundedWordsArray::keyName(LevelType::Normal), 7);
        Restore({"cat", "at"}, {{"at", false, {{0, 0}, {0, 1}}}});
        Settle();
        Listen();
        EXPECT_TRUE(rig->level().foundedWords.Contains("cat")) << unreadable;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "neither on the saved board nor found"));
        // The repaired list is also written back, replacing the integer in the second pass.
        EXPECT_EQ(prefs->GetStringArray(FoundedWordsArray::keyName(LevelType::Normal)),
                  std::vector<std::string>{"cat"});
        Drag(At(0, 0), At(0, 1));
        EXPECT_EQ(mover.raised, 1) << "the level can end";
        rig->events().levelCompleted.UnRegisterListener(
            GameEvent::Listener::Make<&CounterMover::OnCompleted>(&mover));
        mover.raised = 0;
    }
}

}  // namespace
}  // namespace tilefall::test
