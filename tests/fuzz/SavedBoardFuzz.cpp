// The saved board a level restores from, as the store hands it back after a crash, an old
// version or a damaged file: the level's words, then the stored text of the six board arrays and
// of the found words, one per line. The board is built from them as a level start does, must be
// consistent and playable, and the level must end once every word is found.
//   line 1: the level's words, comma separated (2 to 8 letters, at most 8 words: shipped levels)
//   lines 2-7: words, MainWords, rows, cols, stackGuide, reverse (JSON arrays, as stored)
//   line 8: the found words (a JSON array, as stored)
#include <cstddef>
#include <cstdint>

#include "engine/MemoryPreferences.h"
#include "level/Level.h"
#include "level/SavedLevelState.h"
#include "tests/fuzz/FuzzBoard.h"

namespace {

using namespace tilefall;
using engine::SqlitePreferences;

constexpr int kArrayKinds[6] = {SqlitePreferences::kStrings, SqlitePreferences::kStrings,
                                SqlitePreferences::kInts,    SqlitePreferences::kInts,
                                SqlitePreferences::kBools,   SqlitePreferences::kBools};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto lines = fuzz::Lines({reinterpret_cast<const char*>(data), size});
    std::vector<std::string> words;
    if (lines.size() < 8 || !fuzz::LevelWords(lines[0], words)) return 0;

    auto prefs = std::make_shared<engine::MemoryPreferences>();
    engine::Preferences::SetCurrent(prefs);
    for (std::size_t i = 0; i < SavedLevelState::kBoardWordsBases.size(); ++i)
        fuzz::StoreArrayText(
            *prefs, SavedLevelState::LevelKey(SavedLevelState::kBoardWordsBases[i], LevelType::Normal),
            kArrayKinds[i], lines[1 + i]);
    fuzz::StoreArrayText(*prefs, FoundedWordsArray::keyName(LevelType::Normal), SqlitePreferences::kStrings,
                         lines[7]);
    {
        StackBoardRig rig(MGrid::BoardRect{1000, 1000}, &fuzz::Gameplay(), 1);
        fuzz::CompletionCount completions;
        rig.events().levelCompleted.RegisterListener(
            GameEvent::Listener::Make<&fuzz::CompletionCount::OnCompleted>(&completions));
        rig.random().setState(20240601u);
        rig.SetLevel(words, words);
        rig.BuildLikeLevelStart();
        fuzz::ShowWords(rig);
        fuzz::PlayToTheEnd(rig, completions);
        rig.events().levelCompleted.UnRegisterListener(
            GameEvent::Listener::Make<&fuzz::CompletionCount::OnCompleted>(&completions));
    }
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    return 0;
}
