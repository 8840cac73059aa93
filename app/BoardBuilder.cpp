/*
 * Loads the gameplay values, then builds board rigs that are given a pointer to them. Call
 * `LoadGameplay` first and go on only if it returns an empty text, and keep the builder for as
 * long as a rig is in use.
 */
#include "app/BoardBuilder.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/StackBoardController.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Log.h"

namespace tilefall {

std::string BoardBuilder::LoadGameplay(const std::string& file) {
    if (!RemoteConfigRegistry::LoadBuiltIn(gameplay_))
        return "cannot read the built-in gameplay values in " +
               RemoteConfigRegistry::DefaultConfigDir().string();
    if (file.empty()) return {};
    std::ifstream over(file);
    if (!over) return "--gameplay: cannot read " + file;
    std::stringstream overText;
    overText << over.rdbuf();
    const std::string merged = overText.str();
    // `accept` tests the syntax first, so `parse` does not throw; valid JSON that is no object,
    // such as `[1]`, is refused too.
    if (!nlohmann::json::accept(merged) || !nlohmann::json::parse(merged).is_object())
        return "--gameplay: " + file + " is not a JSON object";
    // A value that does not fit is noticed by the error count growing during the merge.
    const std::size_t errors = engine::Log::ErrorCount();
    gameplay_.UpdateFromText(merged);
    if (engine::Log::ErrorCount() != errors)
        return "--gameplay: " + file + " does not fit the gameplay values";
    return {};
}

std::unique_ptr<StackBoardRig> BoardBuilder::Build(const std::vector<std::string>& words, std::uint32_t seed,
                                                   MGrid::BoardRect rect, int levelCounter) {
    auto rig = std::make_unique<StackBoardRig>(rect, &gameplay_, levelCounter);
    rig->SetLevel(words, words);
    // The seed has to be in place before the build below draws from the generator.
    rig->random().setState(seed);
    rig->BuildLikeLevelStart();
    return rig;
}

}  // namespace tilefall
