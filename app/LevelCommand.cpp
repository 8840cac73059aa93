// `tilefall level`: prints one level as the game loads it, as a JSON object.
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Commands.h"
#include "core/RandomXor32.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferences.h"
#include "level/I2Helper.h"
#include "level/LevelHolder.h"
#include "level/LevelList.h"
#include "level/LevelNumbers.h"
#include "level/LevelsSheetManager.h"
#include "level/RandomSeedManager.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

namespace {

// The number's default is never used, as the option is required. An empty `data` means that no
// stored preferences are read.
struct LevelOptions {
    std::string lang = "English";
    std::string type = "Normal";
    int number = 1;
    std::string data;
    std::string content =
        engine::DataFolders::InstalledOr("content", std::string(TILEFALL_SOURCE_DIR) + "/content").string();
};

// Returns the exit code 1, so a caller can report and leave in one statement.
int Fail(const std::string& line) {
    std::cerr << "tilefall level: " << line << "\n";
    return 1;
}

// ordered_json keeps the keys in the order they are assigned here, so moving a line changes the
// output.
nlohmann::ordered_json LevelJson(const Level& level) {
    nlohmann::ordered_json j;
    j["levelNumber"] = level.levelNumber;
    j["levelType"] = std::string(LevelTypeName(level.levelType));
    j["levelName"] = level.levelName;
    j["sentenceType"] = level.sentenceType;
    j["sentences"] = level.sentences;
    j["stackWords"] = level.stackWords;
    j["mainWords"] = level.mainWords;
    const std::string seedTerm = std::string(LevelsSheetManager::getSheetData(level.levelType).seedsPath) +
                                 std::to_string(level.levelNumber);
    // The seed comes from its own term, the sheet's seedsPath followed by the level number. The
    // lookup is without fallback, and text that gives no seed is printed as null, so the key is
    // present either way.
    if (auto seed = RandomSeedManager::ParseSeed(I2Helper::FromTermWithoutFallback(seedTerm, true))) {
        j["seed"] = *seed;
    } else {
        j["seed"] = nullptr;
    }
    return j;
}

// Makes current the preferences that the rest of the run uses. Without a folder they live in
// memory only.
bool OpenData(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        return true;
    }
    std::error_code ec;
    // The error_code form returns false on a file system error instead of throwing, so that case
    // ends in the same message.
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "the data folder " + dir + " does not exist";
        return false;
    }
    auto prefs = engine::SqlitePreferences::Open(std::filesystem::path(dir) / "prefs.db");
    // A store that is not persistent is refused before it becomes current, so no level is printed
    // without the preferences asked for.
    if (!prefs->IsPersistent()) {
        error = "cannot open the preferences " + (std::filesystem::path(dir) / "prefs.db").string();
        return false;
    }
    engine::Preferences::SetCurrent(prefs);
    return true;
}

int RunLevel(const LevelOptions& o) {
    // Only errors on the console: the JSON goes to stdout and problems to stderr.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    auto type = ParseLevelType(o.type);
    if (!type) return Fail("unknown level type \"" + o.type + "\" (Normal, Daily or DailyOnePic)");

    auto localization = std::make_shared<platform::LocalizationManager>();
    // The count is compared before and after, since errors logged earlier must not fail this load.
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    const std::size_t tables = localization->Source().LoadContent(o.content);
    if (engine::Log::ErrorCount() != errorsBefore) return 1;  // the error line is on stderr already
    if (tables == 0) return Fail("no tables in " + o.content);
    if (!localization->SetCurrentLanguage(o.lang)) {
        std::string known;
        for (const auto& name : localization->EnabledLanguages()) {
            known += (known.empty() ? "" : ", ") + name + " (" +
                     platform::LocalizationManager::LanguageCode(name) + ")";
        }
        return Fail("unknown language \"" + o.lang + "\"; known: " + known);
    }
    // LevelList::Count and I2Helper are given no localization object, so this one must be current,
    // with its language chosen, before they are used.
    platform::LocalizationManager::SetCurrent(localization);

    std::string error;
    if (!OpenData(o.data, error)) return Fail(error);

    const int count = LevelList::Count(*type);
    if (o.number < 1 || o.number > count) {
        return Fail("level " + std::to_string(o.number) +
                    " is out of range: " + localization->CurrentLanguage() + " has " + std::to_string(count) +
                    " " + o.type + " levels");
    }
    // Declared before the holder, which is given both, so they are destroyed after it.
    LevelNumbers numbers;
    RandomXor32 generator;
    LevelHolder holder(numbers, generator);
    holder.SetCurrentLevel(o.number, *type);
    std::cout << LevelJson(holder.currentLevel()).dump() << "\n";
    return 0;
}

}  // namespace

void AddLevelCommand(CLI::App& app, int& exitCode) {
    // The callback runs when the command line is parsed, after this function has returned. The
    // shared pointer keeps the options alive until then; exitCode is held by reference, so the
    // caller's variable must outlive the parsing.
    auto options = std::make_shared<LevelOptions>();
    CLI::App* cmd = app.add_subcommand("level", "Print a level as the game loads it (JSON)");
    cmd->add_option("--lang", options->lang, "Language name or code (English, fa, ...)");
    cmd->add_option("--type", options->type, "Normal, Daily or DailyOnePic");
    cmd->add_option("--number", options->number, "Level number, from 1")->required();
    cmd->add_option("--data", options->data, "The game's data folder (holds prefs.db)");
    cmd->add_option("--content", options->content, "Content folder with the term tables");
    cmd->callback([options, &exitCode] { exitCode = RunLevel(*options); });
}

}  // namespace tilefall
