#pragma once
// Line layout of an ordinary level's top board: the largest slot size that keeps the words (in
// their board order) within three lines, and where each word starts.
#include <vector>

namespace tilefall {

class TopBoardLayout {
  public:
    struct Placement {
        float x = 0;  // relative to its line's start (see lineStartX)
        float y = 0;
        int line = 0;
    };
    struct Result {
        int tempw = 0;       // slot size chosen
        int linesCount = 0;  // index of the last line (lines - 1)
        float height = 0;    // board height
        std::vector<Placement> placements;
        std::vector<float> lineStartX;  // centring offset of each line
        float X(std::size_t i) const { return lineStartX[placements[i].line] + placements[i].x; }
    };

    // lengths: letters of each word, in board order. Sizes shrink from maxw in steps of 5 while the
    // words need more than three lines and the next size is still above minw.
    static Result Ordinary(const std::vector<int>& lengths, int screenWidth, int minw, int maxw);

  private:
    static int Pass(const std::vector<int>& lengths, int screenWidth, int size, std::vector<Placement>& out);
};

}  // namespace tilefall
