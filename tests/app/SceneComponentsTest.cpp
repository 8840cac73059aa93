// Every component type of the game folders is in the game: both scenes, built headless as the
// game builds them (pools filled as the main scene fills them at its start, the background menu's
// rows and the shop's buttons built as they first open), carry at least one component of each
// type, or of a type derived from it. The types are found by reading the game folders' headers,
// so a new component that no scene creates fails here.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// Types that no scene of the game creates, with the reason. Each entry must stay true: a listed
// type that the scenes do create fails the test too, so that the list only shrinks.
// (None today: every component type of the game folders is in a scene.)
const std::map<std::string, std::string> kOutsideTheScenes = {};

constexpr const char* kGameFolders[] = {"core", "level", "board",      "shell",   "economy",
                                        "play", "daily", "tournament", "services"};

std::string WithoutComments(const std::string& text) {
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comments, " ");
}

// The unqualified name of a base ("public engine::Component" -> "engine::Component" kept whole,
// "public PooledComponent" -> "PooledComponent").
std::string BaseName(std::string base) {
    static const std::regex access(R"(\b(public|protected|private|virtual)\b)");
    base = std::regex_replace(base, access, " ");
    const auto first = base.find_first_not_of(" \t\n");
    const auto last = base.find_last_not_of(" \t\n");
    if (first == std::string::npos) return {};
    base = base.substr(first, last - first + 1);
    return base.substr(0, base.find('<'));
}

// Class name -> its bases, for every class declared with bases in the game folders' headers.
std::map<std::string, std::vector<std::string>> ClassesWithBases() {
    static const std::regex declaration(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    std::map<std::string, std::vector<std::string>> classes;
    const std::filesystem::path root = TILEFALL_SOURCE_DIR;
    for (const char* folder : kGameFolders) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = WithoutComments(text.str());
            for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it) {
                std::vector<std::string>& bases = classes[(*it)[1]];
                std::stringstream list((*it)[2].str());
                for (std::string base; std::getline(list, base, ',');) bases.push_back(BaseName(base));
            }
        }
    }
    return classes;
}

// The classes deriving from engine::Component, directly or through other such classes.
std::set<std::string> ComponentTypes(const std::map<std::string, std::vector<std::string>>& classes) {
    std::set<std::string> components;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : classes) {
            if (components.count(name)) continue;
            for (const std::string& base : bases) {
                if (base == "engine::Component" || components.count(base)) {
                    components.insert(name);
                    grew = true;
                    break;
                }
            }
        }
    }
    return components;
}

std::string TypeName(const engine::Component& c) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : typeid(c).name();
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void Collect(const engine::GameObject& o, std::set<std::string>& types) {
    for (const auto& c : o.components()) types.insert(TypeName(*c));
    for (const engine::GameObject* child : o.children()) Collect(*child, types);
}

void Collect(const engine::Scene& scene, std::set<std::string>& types) {
    for (const engine::GameObject* o : scene.rootObjects()) Collect(*o, types);
}

// A type counts as present when a component of it or of a type derived from it is.
bool Present(const std::string& type, const std::set<std::string>& found,
             const std::map<std::string, std::vector<std::string>>& classes) {
    if (found.count(type)) return true;
    for (const auto& [name, bases] : classes)
        for (const std::string& base : bases)
            if (base == type && Present(name, found, classes)) return true;
    return false;
}

using SceneComponentsTest = GameLaunchFixture;

TEST_F(SceneComponentsTest, EveryComponentTypeOfTheGameFoldersIsInTheScenes) {
    const auto classes = ClassesWithBases();
    const std::set<std::string> components = ComponentTypes(classes);
    ASSERT_GT(components.size(), 40u) << "the header scan found too few component types";

    std::set<std::string> found;
    Launch();
    Run(0.1);
    ASSERT_EQ(ActiveScene(), "LoadingScene");
    Collect(engine.scenes().GetActiveScene(), found);
    Run(3.0);
    ASSERT_EQ(ActiveScene(), "MainScene");
    // The background menu lays out its rows the first time it opens.
    Tap(Find("BackgroundButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::background));
    Run(0.1);
    Collect(engine.scenes().GetActiveScene(), found);
    // So does the level list: its chapter rows, buttons and level entries.
    Tap(Find("BackButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Run(0.6);
    Tap(Find("LevelsButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::levels));
    Run(0.1);
    Collect(engine.scenes().GetActiveScene(), found);
    // And the shop builds its offers' buttons the first time it opens (from the coin counter).
    Tap(Find("CoinButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::shop));
    Run(0.1);
    Collect(engine.scenes().GetActiveScene(), found);
    Collect(engine.scenes().persistentScene(), found);

    for (const std::string& type : components) {
        const bool present = Present(type, found, classes);
        if (kOutsideTheScenes.count(type))
            EXPECT_FALSE(present) << type << " is in the scenes now: take it off the list";
        else
            EXPECT_TRUE(present) << type << " is defined in the game folders but no scene creates it";
    }
    for (const auto& [type, why] : kOutsideTheScenes)
        EXPECT_TRUE(components.count(type)) << type << " is listed but is no component type any more";
}

}  // namespace
}  // namespace tilefall::test
