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

    // Fills `rows` (cleared first) with every sound record. False, with the reasons in `error`,
    // when records were skipped: one holding bytes that are no UTF-8 or stray text after a
    // closing quote is skipped alone; an unclosed quote ends the table where it starts.
    static bool Parse(std::string_view text, std::vector<Row>& rows, std::string& error);

    static bool IsValidUtf8(std::string_view text);
};

}  // namespace platform
