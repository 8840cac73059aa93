/*
 * Reads fields out of a JSON request and turns each broken rule into a bad-request error that
 * names the field. The typed readers get their value through Field, which settles whether it is
 * present, and then check type and range. Nested objects become bodies of their own that carry
 * their path, so errors deep inside still point to the right place.
 */
#include "server/RequestBody.h"

#include "server/ApiError.h"

namespace tilefall::server {

RequestBody RequestBody::Parse(const std::string& body) {
    // An empty body counts as {}, so a request without fields need not send one.
    if (body.empty()) return RequestBody(nlohmann::json::object());
    // The false turns parser exceptions off; bad input comes back as a discarded value instead.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) throw ApiError::BadRequest("body: not valid JSON");
    if (!json.is_object()) throw ApiError::BadRequest("body: not a JSON object");
    return RequestBody(std::move(json));
}

// Compares byte by byte, and is true for an empty text.
bool RequestBody::AllIn(std::string_view text, std::string_view allowed) {
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return allowed.find(c) != std::string_view::npos; });
}

// An explicit null is treated like an absent field. The pointer leads into this body's own JSON,
// so it must not outlive the body.
const nlohmann::json* RequestBody::Field(const std::string& field, bool required) const {
    auto found = json_.find(field);
    if (found == json_.end() || found->is_null()) {
        if (required) throw ApiError::BadRequest(path_ + field + ": missing");
        return nullptr;
    }
    return &*found;
}

// An optional field that is absent gives an empty text without the length check, even when
// minLength is above 0. Lengths count bytes, so a letter outside ASCII counts more than once. An
// empty allowed set permits all characters.
std::string RequestBody::Text(const std::string& field, std::size_t minLength, std::size_t maxLength,
                              std::string_view allowed, bool required) const {
    const auto* value = Field(field, required);
    if (!value) return {};
    if (!value->is_string()) throw ApiError::BadRequest(path_ + field + ": not a text");
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() < minLength || text.size() > maxLength) {
        throw ApiError::BadRequest(path_ + field + ": length must be " + std::to_string(minLength) + ".." +
                                   std::to_string(maxLength));
    }
    if (!allowed.empty() && !AllIn(text, allowed)) {
        throw ApiError::BadRequest(path_ + field + ": characters outside " + std::string(allowed));
    }
    return text;
}

// Both limits are inclusive. A number written as 5.0 is a floating-point value in JSON and is
// refused. The unsigned check must precede the signed conversion, which would turn
// 18446744073709551615 into -1.
std::int64_t RequestBody::Integer(const std::string& field, std::int64_t min, std::int64_t max) const {
    const auto* value = Field(field, true);
    if (!value->is_number_integer()) throw ApiError::BadRequest(path_ + field + ": not an integer");
    // Unsigned values beyond the signed range read as out of range, not as negative numbers.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        throw ApiError::BadRequest(path_ + field + ": must be " + std::to_string(min) + ".." +
                                   std::to_string(max));
    }
    auto number = value->get<std::int64_t>();
    if (number < min || number > max) {
        throw ApiError::BadRequest(path_ + field + ": must be " + std::to_string(min) + ".." +
                                   std::to_string(max));
    }
    return number;
}

// The limits on the entry count are inclusive, and one entry that is not an object rejects the
// whole array.
std::vector<RequestBody> RequestBody::Objects(const std::string& field, std::size_t minSize,
                                              std::size_t maxSize) const {
    const auto* value = Field(field, true);
    if (!value->is_array()) throw ApiError::BadRequest(path_ + field + ": not an array");
    if (value->size() < minSize || value->size() > maxSize) {
        throw ApiError::BadRequest(path_ + field + ": must hold " + std::to_string(minSize) + ".." +
                                   std::to_string(maxSize) + " entries");
    }
    std::vector<RequestBody> entries;
    for (std::size_t i = 0; i < value->size(); ++i) {
        std::string path = path_ + field + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) throw ApiError::BadRequest(path + ": not an object");
        RequestBody entry((*value)[i]);
        // With the field "levels", the entry at index 2 gets the path "levels[2].", so a missing
        // "level" in it is reported as "levels[2].level: missing".
        entry.path_ = path + ".";
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace tilefall::server
