// Level sheets as a translator's spreadsheet or a damaged download may hand them over: the words,
// subjects and seeds sheets are loaded as the game loads its content, the level the player stands
// on is loaded as a launch does (a level without words is passed over) and its board is built and
// played to its end. Levels further on are loaded too.
//   byte 1: the interface language (its remainder by six picks one of the six columns)
//   the rest: LevelsSheet, SubjectsSheet and SeedsSheet as CSV, separated by form feeds (\f)
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/MemoryPreferences.h"
#include "level/LevelHolder.h"
#include "level/LevelList.h"
#include "platform/LocalizationManager.h"
#include "tests/fuzz/FuzzBoard.h"

namespace {

using namespace tilefall;

constexpr const char* kUISheet =
    "Term,English,Persian,Turkish,Arabic,Spanish,Russian\n"
    "Language,English,empty,Turkish,Arabic,Spanish,Russian\n"
    "RTL,no,yes,no,yes,no,no\n";
constexpr const char* kLanguages[] = {"English", "Persian", "Turkish", "Arabic", "Spanish", "Russian"};
constexpr const char* kSheets[] = {"LevelsSheet", "SubjectsSheet", "SeedsSheet"};

void LoadSheets(platform::LocalizationManager& loc, std::string_view text) {
    loc.Source().LoadText(kUISheet, "UISheet", "UISheet");
    for (const char* category : kSheets) {
        const std::size_t end = text.find('\f');
        loc.Source().LoadText(text.substr(0, end), category, category);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size < 1) return 0;
    auto loc = std::make_shared<platform::LocalizationManager>();
    platform::LocalizationManager::SetCurrent(loc);
    LoadSheets(*loc, {reinterpret_cast<const char*>(data) + 1, size - 1});
    loc->SetCurrentLanguage(kLanguages[data[0] % 6]);
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    {
        StackBoardRig rig(MGrid::BoardRect{1000, 1000}, &fuzz::Gameplay(), 1);
        rig.numbers().normalLevelCounter = nullptr;  // the stored counter, as in the game
        fuzz::CompletionCount completions;
        rig.events().levelCompleted.RegisterListener(
            GameEvent::Listener::Make<&fuzz::CompletionCount::OnCompleted>(&completions));
        rig.holder().SetCurrentLevel(1, LevelType::Normal);
        rig.BuildLikeLevelStart();
        fuzz::ShowWords(rig);
        if (!fuzz::TargetWords(rig.holder().currentLevel()).empty()) fuzz::PlayToTheEnd(rig, completions);
        rig.events().levelCompleted.UnRegisterListener(
            GameEvent::Listener::Make<&fuzz::CompletionCount::OnCompleted>(&completions));
        const int count = LevelList::Count(LevelType::Normal);
        for (int n : {2, count / 2, count})
            if (n >= 1 && n <= count) {
                rig.holder().allLevels.Get(LevelType::Normal, n - 1);
                LevelList::subject(n, LevelType::Normal);
            }
    }
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    platform::LocalizationManager::SetCurrent(nullptr);
    return 0;
}
