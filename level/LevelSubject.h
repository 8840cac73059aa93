#pragma once
// A level's subject text. A sentence level is written as "&sentence&...&subject&" in reading
// order; every piece between two "&" counts, each "&" closing one piece and opening the next.
#include <string>
#include <string_view>
#include <vector>

namespace tilefall {

struct LevelSubject {
    std::string levelName;
    bool sentenceType = false;
    std::vector<std::string> sentences;

    // `rightToLeft`: the text was reordered for a right-to-left display, so its pieces stand in
    // reverse reading order.
    static LevelSubject Parse(std::string_view text, bool rightToLeft);
};

}  // namespace tilefall
