#include "platform/TermCsv.h"

#include <cstdint>

namespace platform {

namespace {

// Tracks the line of the current character so that errors point at the right place.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;
    int line = 1;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return text[pos]; }
    char Take() {
        char c = text[pos++];
        if (c == '\n') line++;
        return c;
    }
};

bool ReadQuoted(Cursor& in, std::string& cell, std::string& error) {
    const int startLine = in.line;
    in.Take();  // opening quote
    while (!in.AtEnd()) {
        char c = in.Take();
        if (c != '"') {
            cell += c;
            continue;
        }
        if (!in.AtEnd() && in.Peek() == '"') {
            cell += in.Take();
            continue;
        }
        // Closing quote: only a separator or the end of the record may follow.
        if (in.AtEnd() || in.Peek() == ',' || in.Peek() == '\n' || in.Peek() == '\r') return true;
        error = "text after a closing quote on line " + std::to_string(in.line);
        return false;
    }
    error = "unclosed quote starting on line " + std::to_string(startLine);
    return false;
}

}  // namespace

bool TermCsv::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            i++;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; k++) {
            const auto cc = static_cast<std::uint8_t>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool TermCsv::Parse(std::string_view text, std::vector<Row>& rows, std::string& error) {
    rows.clear();
    error.clear();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    auto skip = [&error](const std::string& problem) {
        if (!error.empty()) error += "; ";
        error += problem;
    };
    Cursor in{text};
    Row row;
    std::string cell;
    std::size_t recordStart = 0;
    int recordLine = 1;
    // Bytes that are no UTF-8 are never commas, quotes or line breaks, so the records around
    // them still split right: only the records holding them are skipped.
    auto endRecord = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        if (IsValidUtf8(text.substr(recordStart, in.pos - recordStart))) {
            rows.push_back(std::move(row));
        } else {
            skip("the record on line " + std::to_string(recordLine) + " is not UTF-8 and is skipped");
        }
        row.clear();
        recordStart = in.pos;
        recordLine = in.line;
    };
    while (!in.AtEnd()) {
        if (cell.empty() && in.Peek() == '"') {
            std::string problem;
            if (ReadQuoted(in, cell, problem)) continue;
            if (in.AtEnd()) {
                // An unclosed quote runs to the end: nothing after its start can be read.
                skip(problem + "; the rest of the table is skipped");
                return false;
            }
            skip(problem + "; the record is skipped");
            while (!in.AtEnd() && in.Peek() != '\n') in.Take();
            if (!in.AtEnd()) in.Take();
            row.clear();
            cell.clear();
            recordStart = in.pos;
            recordLine = in.line;
            continue;
        }
        char c = in.Take();
        if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && !in.AtEnd() && in.Peek() == '\n') in.Take();
            endRecord();
        } else {
            cell += c;
        }
    }
    // A last record without a line break still counts.
    if (!cell.empty() || !row.empty()) endRecord();
    return error.empty();
}

}  // namespace platform
