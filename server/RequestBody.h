#pragma once
// The JSON object of a request, read field by field: each reader checks the field's type and
// bounds and throws ApiError "BadRequest" with a message naming the field.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tilefall::server {

class RequestBody {
  public:
    // Parses the body (an empty body reads as {}); anything but a JSON object is refused.
    static RequestBody Parse(const std::string& body);
    explicit RequestBody(nlohmann::json json) : json_(std::move(json)) {}

    // A text of `minLength`..`maxLength` bytes whose every character is in `allowed` (empty:
    // any). An absent optional field reads as "".
    std::string Text(const std::string& field, std::size_t minLength, std::size_t maxLength,
                     std::string_view allowed = {}, bool required = true) const;
    std::int64_t Integer(const std::string& field, std::int64_t min, std::int64_t max) const;
    // An array of `minSize`..`maxSize` entries, each read as a RequestBody.
    std::vector<RequestBody> Objects(const std::string& field, std::size_t minSize,
                                     std::size_t maxSize) const;

    static bool AllIn(std::string_view text, std::string_view allowed);

  private:
    const nlohmann::json* Field(const std::string& field, bool required) const;

    nlohmann::json json_;
    std::string path_;
};

}  // namespace tilefall::server
