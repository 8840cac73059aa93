#pragma once
// Marks a subtree that is drawn (and hit) in its own sorting order instead of in tree order:
// with overrideSorting, every graphic below is drawn after all graphics of lower orders and
// before those of higher orders. The rest of the tree has order 0.
#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
  public:
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

  private:
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
