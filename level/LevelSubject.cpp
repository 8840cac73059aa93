/*
 * Splits a subject text at its "&" marks into sentences and the level name.
 */
#include "level/LevelSubject.h"

#include <algorithm>

namespace tilefall {

LevelSubject LevelSubject::Parse(std::string_view text, bool rightToLeft) {
    LevelSubject subject;
    std::vector<std::string> pieces;
    std::size_t open = text.find('&');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('&', open + 1);
        // Text after the last "&" is dropped. A lone "&" yields no piece, so the whole text
        // becomes the name.
        if (close == std::string_view::npos) break;
        pieces.emplace_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    if (pieces.empty()) {
        subject.levelName = std::string(text);
        return subject;
    }
    subject.sentenceType = true;
    // "&a&b&c&" gives name c with sentences a, b, or, when right to left, name a with sentences c,
    // b.
    if (rightToLeft) {
        subject.levelName = pieces.front();
        subject.sentences.assign(pieces.rbegin(), pieces.rend() - 1);
    } else {
        subject.levelName = pieces.back();
        subject.sentences.assign(pieces.begin(), pieces.end() - 1);
    }
    return subject;
}

}  // namespace tilefall
