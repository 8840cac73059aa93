#pragma once
// `tilefall lint --reports DIR`: the missing words players reported in a data folder, for the level
// designers. One line per report, "<language>\t<level>\t<word>", sorted by language then word,
// then a count line. The stored texts are the players': a tab, a line break, a backslash or any
// other control character in them is written as an escape ("\t", "\n", "\\", "\x01").
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tilefall {

class MissingWordListing {
  public:
    // 0 after listing; 1, with an error line on `err`, when the folder or its store cannot be read.
    // Reports that do not read give a warning line on `err` each and are left out.
    static int Print(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);
    static std::string Escape(std::string_view text);
};

}  // namespace tilefall
