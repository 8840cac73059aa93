// `tilefall prefs`: the preferences store of a data folder as one JSON object (key -> value, as
// stored, keys in order), or the value of one key. Read-only: it never writes to the store, and
// refuses a damaged one with one line.
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/Commands.h"
#include "app/DataFolder.h"
#include "engine/SqlitePreferences.h"

namespace tilefall {

namespace {

struct PrefsOptions {
    std::string data;
    std::optional<std::string> key;
};

nlohmann::json ValueJson(const engine::PrefValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

std::string Dump(const nlohmann::json& j) {
    // Stored texts are the player's; one that is no UTF-8 is shown with replacement characters.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int RunPrefs(const PrefsOptions& o) {
    const auto folder =
        DataFolder::Resolve(o.data.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.data));
    std::string error;
    auto prefs = engine::SqlitePreferences::OpenReadOnly(folder / "prefs.db", error);
    if (!prefs) {
        std::cerr << "tilefall prefs: " << error << "\n";
        return 1;
    }
    const auto& values = prefs->Values();
    if (o.key) {
        auto it = values.find(*o.key);
        if (it == values.end()) {
            std::cerr << "tilefall prefs: no key " << *o.key << " in " << (folder / "prefs.db").string()
                      << "\n";
            return 1;
        }
        std::cout << Dump(ValueJson(it->second)) << "\n";
        return 0;
    }
    const std::map<std::string, engine::PrefValue> sorted(values.begin(), values.end());
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& [key, value] : sorted) all[key] = ValueJson(value);
    std::cout << all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace

void AddPrefsCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<PrefsOptions>();
    CLI::App* cmd = app.add_subcommand("prefs", "Print the preferences store of a data folder as JSON");
    cmd->add_option("--data", options->data, "Data folder (default: the player's own)");
    cmd->add_option("--key", options->key, "Print only this key's value");
    cmd->callback([options, &exitCode] { exitCode = RunPrefs(*options); });
}

}  // namespace tilefall
