#pragma once
// Lays the children in cells of cellSize, row by row from the upper-left corner. The number of
// columns is fixed (FixedColumnCount), follows from a fixed number of rows (FixedRowCount), or
// is as many as fit the inner width (Flexible). The block of cells is aligned by childAlignment.
#include "engine/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.f, 100.f};
    Vec2 spacing{};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    Vec2 PreferredSize() const override;

  private:
    int Columns(int count, float innerWidth) const;
    int ActiveChildren() const;
};

}  // namespace engine
