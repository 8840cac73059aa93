#pragma once
// The levels reached in each language, exchanged with the cloud profile as JSON.
#include <optional>
#include <string>
#include <string_view>

namespace tilefall {

class LevelNumbersClass {
  public:
    // -1: unknown.
    int English = -1;
    int Persian = -1;
    int Japanese = -1;
    int Turkish = -1;
    int Arabic = -1;
    int Spanish = -1;
    int Russian = -1;
    bool idfgdf = false;

    // The field of a language name, or nullptr for a language without one.
    int* Field(std::string_view language);

    // Fields in declaration order.
    std::string ToJson() const;
    // Missing or mistyped fields keep their defaults; a text that is no JSON object gives nothing.
    static std::optional<LevelNumbersClass> FromJson(std::string_view json);
};

}  // namespace tilefall
