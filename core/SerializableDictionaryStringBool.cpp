/*
 * Converts the dictionary to and from JSON through the parallel arrays: writing fills them from
 * the map, reading fills them from the text and then rebuilds the map.
 */
#include "core/SerializableDictionaryStringBool.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/JsonLimits.h"

namespace tilefall {

std::string SerializableDictionaryStringBool::ToJsonText() {
    OnBeforeSerialize();
    nlohmann::json j;
    j["m_keys"] = m_keys;
    j["m_values"] = m_values;
    return j.dump();
}

bool SerializableDictionaryStringBool::FromJsonText(const std::string& text) {
    clear();
    m_keys.clear();
    m_values.clear();
    try {
        if (!engine::JsonLimits::DepthWithin(text)) throw std::runtime_error("nested too deep");
        const auto j = nlohmann::json::parse(text);
        m_keys = j.at("m_keys").get<std::vector<std::string>>();
        m_values = j.at("m_values").get<std::vector<bool>>();
    } catch (const std::exception& e) {
        // m_keys may already be filled when reading m_values throws, so both are emptied again.
        m_keys.clear();
        m_values.clear();
        engine::Log::Error(std::string("SerializableDictionaryStringBool: unreadable text: ") + e.what());
        return false;
    }
    // Arrays of unequal length are cut to the shorter one here and still count as read.
    OnAfterDeserialize();
    return true;
}

}  // namespace tilefall
