/*
 * Sorts a list of indexes instead of the words themselves, so that one permutation can be applied
 * to both lists. Letters are counted once per word, before the sort starts comparing.
 */
#include "board/SortHelper.h"

#include <algorithm>
#include <numeric>

#include "board/BoardLetters.h"

namespace tilefall {

void SortHelper::SortByMain(std::vector<std::string>& mainList, std::vector<std::string>& list) {
    std::vector<int> lengths;
    lengths.reserve(mainList.size());
    for (const auto& s : mainList) lengths.push_back(static_cast<int>(BoardLetters::Count(s)));
    std::vector<std::size_t> order(mainList.size());
    std::iota(order.begin(), order.end(), 0);
    // Letter counts 5, 3, 3 give the order 1, 2, 0: equal counts keep their incoming order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return lengths[a] < lengths[b]; });

    std::vector<std::string> sortedMain;
    std::vector<std::string> sortedList;
    sortedMain.reserve(mainList.size());
    sortedList.reserve(list.size());
    for (std::size_t idx : order) {
        sortedMain.push_back(mainList[idx]);
        if (idx < list.size()) sortedList.push_back(list[idx]);
    }
    for (std::size_t i = mainList.size(); i < list.size(); ++i) sortedList.push_back(list[i]);
    mainList = std::move(sortedMain);
    list = std::move(sortedList);
}

}  // namespace tilefall
