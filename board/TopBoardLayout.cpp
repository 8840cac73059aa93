#include "board/TopBoardLayout.h"

namespace tilefall {

int TopBoardLayout::Pass(const std::vector<int>& lengths, int screenWidth, int size,
                         std::vector<Placement>& out) {
    out.assign(lengths.size(), Placement{});
    int lines = 0;
    int tw = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // The word's slots plus half a slot of gap.
        const int w = static_cast<int>(size * 0.5 + static_cast<double>(size) * lengths[i]);
        const int before = tw;
        out[i] = {static_cast<float>(tw), static_cast<float>(-lines * (size + 10)), lines};
        tw += w;
        // A word too wide for an empty line stays on it rather than leaving that line blank.
        if (tw > screenWidth && before > 0) {
            ++lines;
            tw = w;
            out[i] = {0.f, static_cast<float>(-lines * (size + 10)), lines};
        }
    }
    return lines;
}

TopBoardLayout::Result TopBoardLayout::Ordinary(const std::vector<int>& lengths, int screenWidth, int minw,
                                                int maxw) {
    Result r;
    r.tempw = maxw;
    r.linesCount = Pass(lengths, screenWidth, r.tempw, r.placements);
    while (minw < maxw && r.linesCount > 2 && r.tempw - 5 > minw) {
        r.tempw -= 5;
        r.linesCount = Pass(lengths, screenWidth, r.tempw, r.placements);
    }
    r.height = static_cast<float>((r.linesCount + 1) * (r.tempw + 10) + 30);

    // Centre each line: n words with L letters take L slots plus half a slot between words.
    std::vector<int> words(r.linesCount + 1, 0);
    std::vector<int> letters(r.linesCount + 1, 0);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        ++words[r.placements[i].line];
        letters[r.placements[i].line] += lengths[i];
    }
    r.lineStartX.resize(r.linesCount + 1);
    for (int line = 0; line <= r.linesCount; ++line) {
        const double used = r.tempw * 0.5 * (words[line] - 1) + static_cast<double>(letters[line]) * r.tempw;
        r.lineStartX[line] = static_cast<float>((screenWidth - used) * 0.5);
    }
    return r;
}

}  // namespace tilefall
