/*
 * Turns the theme files of one folder into the list of backgrounds. Load reads the order file
 * first, then each named theme in turn; ParseTheme fills in the colours and names, AlwaysOpen
 * reads the flag from the same text, and PictureTemplate wraps the result in a function that can
 * build the object later. JSON is parsed with exceptions off, so damaged text shows up as a
 * discarded value that the checks must catch.
 */
#include "shell/BackgroundCatalog.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/CanvasGroup.h"
#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "shell/BackgroundInfo.h"

namespace tilefall {

namespace {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool ParseHex(const std::string& hex, engine::Color& out) {
    if (hex.size() != 6) return false;
    char* end = nullptr;
    // Parsing stops at the first character that is not a hex digit, so "12G456" leaves end at the
    // G and is refused. On refusal out keeps its earlier value, which is how a theme colour keeps
    // its default.
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + hex.size()) return false;
    out = engine::Color::Hex(static_cast<std::uint32_t>(v));
    return true;
}

bool AlwaysOpen(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Only a real JSON boolean counts: the string "true" or the number 1 leaves the background
    // subject to its lock level.
    return j.is_object() && j.contains("alwaysOpen") && j["alwaysOpen"].is_boolean() &&
           j["alwaysOpen"].get<bool>();
}

}  // namespace

std::filesystem::path BackgroundCatalog::DefaultFolder() {
    // An environment variable that is set but empty is treated as unset, so the installed or
    // source folder is used.
    if (const char* dir = std::getenv("TILEFALL_CONTENT_DIR"); dir && *dir)
        return std::filesystem::path(dir) / "backgrounds";
    return engine::DataFolders::InstalledOr(
        "content/backgrounds", std::filesystem::path(TILEFALL_SOURCE_DIR) / "content" / "backgrounds");
}

bool BackgroundCatalog::ParseTheme(const std::string& text, const std::string& origin,
                                   BackgroundInfoClass& info, int& levelLock, std::string& picture) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Name is the one field a theme cannot do without; the other texts, the lock level and the
    // colours all have fallbacks.
    if (j.is_discarded() || !j.is_object() || !j.contains("Name") || !j["Name"].is_string()) {
        engine::Log::Error("background theme " + origin + " is damaged; left out");
        return false;
    }
    auto str = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    str("Name", info.Name);
    str("persianName", info.persianName);
    str("nameString", info.nameString);
    str("viewImage", info.viewImage);
    str("picture", picture);
    levelLock = j.contains("levelLock") && j["levelLock"].is_number_integer() ? j["levelLock"].get<int>() : 0;
    bool ok = true;
    // A bad colour only clears ok and the remaining ones are still read, so one mistake gives a
    // single warning and not a lost theme.
    auto color = [&](const char* key, engine::Color& out) {
        if (!j.contains(key) || !j[key].is_string() || !ParseHex(j[key].get<std::string>(), out)) ok = false;
    };
    color("btnMenuColor", info.btnMenuColor);
    color("btnGameColor", info.btnGameColor);
    color("btnGameColor_selected", info.btnGameColor_selected);
    color("gameplayColor_Background", info.gameplayColor_Background);
    color("gameplayColor_Foreground", info.gameplayColor_Foreground);
    color("wordHolder_background", info.wordHolder_background);
    color("textColor", info.textColor);
    color("letterColor", info.letterColor);
    if (!ok) engine::Log::Warning("background theme " + origin + ": some colours are missing or not RRGGBB");
    // Without a picture of its own, the full-screen background shows the menu's preview image.
    if (picture.empty()) picture = info.viewImage;
    return true;
}

BackgroundClass::Template BackgroundCatalog::PictureTemplate(std::string picture, BackgroundInfoClass info) {
    // The lambda owns copies of the picture name and theme, so it can be called again and again
    // after Load has returned.
    return [picture = std::move(picture), info = std::move(info)](engine::GameObject& parent) {
        engine::GameObject* object = parent.scene().CreateObject("Background_" + info.Name, &parent);
        object->rect().Stretch();
        // Neither the group nor the image takes touches, so the full-screen picture does not block
        // what lies under it.
        object->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(picture);
        image->raycastTarget = false;
        object->AddComponent<BackgroundInfo>()->info = info;
        return object;
    };
}

std::vector<BackgroundClass> BackgroundCatalog::Load(const std::filesystem::path& folder) {
    std::vector<BackgroundClass> list;
    std::string text;
    const auto listFile = folder / "backgrounds.json";
    nlohmann::json order;
    if (ReadFile(listFile, text)) order = nlohmann::json::parse(text, nullptr, false);
    // An unreadable list file leaves order as JSON null, which is not an object, so this one test
    // covers both a missing and a damaged file.
    if (order.is_discarded() || !order.is_object() || !order.contains("order") ||
        !order["order"].is_array()) {
        engine::Log::Error("background list " + listFile.string() + " is missing or damaged");
        return list;
    }
    for (const auto& name : order["order"]) {
        if (!name.is_string()) continue;
        const auto file = folder / (name.get<std::string>() + ".json");
        if (!ReadFile(file, text)) {
            engine::Log::Error("background theme " + file.string() + " is missing; left out");
            continue;
        }
        BackgroundInfoClass info;
        int lock = 0;
        std::string picture;
        // A theme left out closes the gap: with three names and a damaged second one, the third
        // gets index 1.
        if (!ParseTheme(text, file.string(), info, lock, picture)) continue;
        BackgroundClass entry;
        entry.Name = info.Name;
        entry.levelLock = lock;
        entry.alwaysOpen = AlwaysOpen(text);
        entry.picture = picture;
        entry.object_pref = PictureTemplate(picture, info);
        entry.script = std::make_shared<const BackgroundInfoClass>(info);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace tilefall
