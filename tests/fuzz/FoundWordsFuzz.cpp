// The found words of the level in progress as the store hands them back: any kind of stored value
// under the key, any text. The level starts from them (a new board of the words still to find),
// must be consistent and playable; after one more word a relaunch on the same store restores the
// same found words, and the level ends once every word is found.
//   line 1: the level's words, comma separated (2 to 8 letters, at most 8 words: shipped levels)
//   line 2: the stored kind (0 int, 1 float, 2 text, 3 text array, 4 int array, 5 float array,
//           6 bool array)
//   line 3: the stored value as text (JSON for arrays, as stored)
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/MemoryPreferences.h"
#include "level/Level.h"
#include "tests/fuzz/FuzzBoard.h"

namespace {

using namespace tilefall;
using engine::SqlitePreferences;

void StoreFoundWords(engine::Preferences& prefs, std::string_view kindLine, std::string_view text) {
    const std::string key = FoundedWordsArray::keyName(LevelType::Normal);
    const int kind = kindLine.empty() ? SqlitePreferences::kStrings : kindLine[0] - '0';
    const std::string value(text);
    switch (kind) {
        case SqlitePreferences::kInt:
            prefs.SetInt(key, static_cast<int>(std::strtol(value.c_str(), nullptr, 10)));
            break;
        case SqlitePreferences::kFloat:
            prefs.SetFloat(key, std::strtof(value.c_str(), nullptr));
            break;
        case SqlitePreferences::kString:
            prefs.SetString(key, value);
            break;
        default:
            fuzz::StoreArrayText(prefs, key, kind, text);
    }
}

// One launch of the level on the store: builds the board as the level start does.
struct Launch {
    explicit Launch(const std::vector<std::string>& words) {
        completed.raised = 0;
        rig.events().levelCompleted.RegisterListener(
            GameEvent::Listener::Make<&fuzz::CompletionCount::OnCompleted>(&completed));
        rig.random().setState(7u);
        rig.SetLevel(words, words);
        rig.BuildLikeLevelStart();
        fuzz::ShowWords(rig);
    }
    ~Launch() {
        rig.events().levelCompleted.UnRegisterListener(
            GameEvent::Listener::Make<&fuzz::CompletionCount::OnCompleted>(&completed));
    }
    StackBoardRig rig{MGrid::BoardRect{1000, 1000}, &fuzz::Gameplay(), 1};
    fuzz::CompletionCount completed;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto lines = fuzz::Lines({reinterpret_cast<const char*>(data), size});
    std::vector<std::string> words;
    if (lines.size() < 3 || !fuzz::LevelWords(lines[0], words)) return 0;

    auto prefs = std::make_shared<engine::MemoryPreferences>();
    engine::Preferences::SetCurrent(prefs);
    StoreFoundWords(*prefs, lines[1], lines[2]);
    std::vector<std::string> found;
    {
        Launch first(words);
        fuzz::ExpectConsistentBoard(first.rig.board(), first.rig.level());
        if (first.completed.raised == 0) {
            fuzz::Expect(!first.rig.board().visibleWords.empty(), "no word can be read at the level's start");
            fuzz::DragFirstVisibleWord(first.rig);
            first.rig.engine().RunFor(1.2);
        }
        if (first.completed.raised == 0) found = first.rig.level().foundedWords.array;
    }
    if (!found.empty()) {
        Launch again(words);  // a relaunch on the same store
        fuzz::Expect(again.rig.level().foundedWords.array == found, "a relaunch lost or changed found words");
        fuzz::PlayToTheEnd(again.rig, again.completed);
    }
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    return 0;
}
