#pragma once
// CSV reading for term tables: comma-separated cells, records ended by LF or CRLF, quoted cells
// ("a, b", "line\nbreak", "say ""hi""") and a leading UTF-8 byte-order mark.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TermCsv {
  public:
    using Row = std::vector<std::string>;

    // Fills `rows` (cleared first). False, with a reason in `error`, for text that is no sound
    // table: an unclosed quote, stray text after a closing quote, or bytes that are no UTF-8.
    static bool Parse(std::string_view text, std::vector<Row>& rows, std::string& error);

    static bool IsValidUtf8(std::string_view text);
};

}  // namespace platform
