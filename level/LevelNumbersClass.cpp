/*
 * Converts the per-language level numbers to and from a JSON object. FromJson starts from the
 * defaults and overwrites what it can read, so one bad field does not cost the others.
 */
#include "level/LevelNumbersClass.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace tilefall {

// Names must match exactly, case included. The pointer leads into this object and is valid only as
// long as it is.
int* LevelNumbersClass::Field(std::string_view language) {
    if (language == "English") return &English;
    if (language == "Persian") return &Persian;
    if (language == "Japanese") return &Japanese;
    if (language == "Turkish") return &Turkish;
    if (language == "Arabic") return &Arabic;
    if (language == "Spanish") return &Spanish;
    if (language == "Russian") return &Russian;
    return nullptr;
}

std::string LevelNumbersClass::ToJson() const {
    nlohmann::ordered_json j;
    j["English"] = English;
    j["Persian"] = Persian;
    j["Japanese"] = Japanese;
    j["Turkish"] = Turkish;
    j["Arabic"] = Arabic;
    j["Spanish"] = Spanish;
    j["Russian"] = Russian;
    j["idfgdf"] = idfgdf;
    return j.dump();
}

std::optional<LevelNumbersClass> LevelNumbersClass::FromJson(std::string_view json) {
    // Nesting depth is checked first, so a text that fails the check is never parsed. The false
    // argument turns parse exceptions off; bad JSON comes back as discarded and meets the same
    // test below.
    const auto j = engine::JsonLimits::DepthWithin(json) ? nlohmann::json::parse(json, nullptr, false)
                                                         : nlohmann::json(nlohmann::json::value_t::discarded);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning("LevelNumbersClass: the level numbers are no JSON object");
        return std::nullopt;
    }
    LevelNumbersClass numbers;
    // Each name listed here must be one that Field knows, since its result is dereferenced without
    // a null check.
    for (const char* name : {"English", "Persian", "Japanese", "Turkish", "Arabic", "Spanish", "Russian"}) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        // The range is tested in 64 bits before narrowing to int, so 3000000000 is refused instead
        // of being cut down. 5.0 is refused too, because the library holds it as a floating-point
        // number.
        if (it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN &&
            it->get<std::int64_t>() <= INT32_MAX) {
            *numbers.Field(name) = it->get<int>();
        } else {
            engine::Log::Warning(std::string("LevelNumbersClass: the level number of ") + name +
                                 " is not an integer");
        }
    }
    auto flag = j.find("idfgdf");
    if (flag != j.end() && flag->is_boolean()) numbers.idfgdf = flag->get<bool>();
    return numbers;
}

}  // namespace tilefall
