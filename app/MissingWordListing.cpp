/*
 * Reads the reported words from a data folder's store and prints them as tab-separated lines.
 * Print opens the store read-only, collects reports and warnings, sorts the reports and writes
 * them; Escape keeps each stored text within its own field and line. Listing lines go to one
 * stream and warnings and errors to the other, so the listing can be piped.
 */
#include "app/MissingWordListing.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <vector>

#include "engine/SqlitePreferences.h"
#include "play/MissingWordReports.h"

namespace tilefall {

// Works byte by byte. Bytes from 0x80 up pass unchanged, so UTF-8 letters stay readable. The
// backslash is doubled so that a stored backslash and t cannot be mistaken for an escaped tab.
std::string MissingWordListing::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and
        // pass the test for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Four characters and the terminator: byte 0x1B gives \x1B.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

int MissingWordListing::Print(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // With the error code this overload does not throw; a failed check is treated as a missing
    // folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "tilefall lint: the data folder " << folder.string() << " does not exist\n";
        return 1;
    }
    std::string error;
    const auto store = engine::SqlitePreferences::OpenReadOnly(folder / "prefs.db", error);
    if (!store) {
        err << "tilefall lint: the data folder " << folder.string() << " has no readable store: " << error
            << "\n";
        return 1;
    }
    std::vector<std::string> warnings;
    std::vector<MissingWordReports::Report> reports = MissingWordReports::Read(*store, warnings);
    for (const std::string& line : warnings) err << "tilefall lint: warning: " << Escape(line) << "\n";
    // The order is by bytes, not by alphabet. Reports with the same language and word keep the
    // order in which they were read.
    std::stable_sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) {
        return a.language != b.language ? a.language < b.language : a.word < b.word;
    });
    for (const auto& r : reports)
        out << Escape(r.language) << '\t' << r.LevelText() << '\t' << Escape(r.word) << '\n';
    out << "tilefall lint: " << reports.size() << (reports.size() == 1 ? " report" : " reports") << "\n";
    return 0;
}

}  // namespace tilefall
