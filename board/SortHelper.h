#pragma once
// Orders the top board's words: shortest first, with a companion list following along.
#include <string>
#include <vector>

namespace tilefall {

class SortHelper {
  public:
    // Stable sort of mainList by letter count; list is rearranged by the same permutation. Both are
    // replaced by new lists. Companion entries past mainList's length keep their order at the end;
    // a shorter companion list simply has no entry for the missing indexes.
    static void SortByMain(std::vector<std::string>& mainList, std::vector<std::string>& list);
};

}  // namespace tilefall
