#pragma once
// The merge of a group's fetched text over its current record.
#include <nlohmann/json.hpp>
#include <string>

namespace tilefall {

// Parses `fetchedText` (it must be a JSON object) and merges it over `base`: each fetched
// property replaces the base property of that name, nested objects merge property by property, a
// fetched list replaces the whole base list, and null keeps the base value. Throws on a text that
// is empty or not a JSON object.
nlohmann::ordered_json MergeRemoteText(const nlohmann::ordered_json& base, const std::string& fetchedText);

void MergeInto(nlohmann::ordered_json& base, const nlohmann::ordered_json& fetched);

}  // namespace tilefall
