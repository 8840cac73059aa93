#pragma once
// Lays the game's localized name out as letter tiles, one line per word, centred on the longest.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace tilefall {

class GameNameCell;

class GameNamePack : public engine::Component {
  public:
    std::vector<engine::Ref<GameNameCell>> allGameNameCells;
    std::string gameName_string;  // localization term of the name
    float xFactor = 0;
    float yFactor = 0;
    int cellIndex = 0;
    int rtlFactor = 1;
    // A plate behind the tiles (a child of this object, kept before the cells and centred where
    // they are), fitted to the laid-out name with `plateMargin` around it; none is fine.
    engine::RectTransform* backPlate = nullptr;
    float plateMargin = 0;

    void Start() override;
    // Lays out `name` (already localized); also used again after a language change.
    void Layout(const std::string& name, bool rightToLeft);

    // "gameNameColor" as a colour (default 0D79D1); a damaged value gives the default.
    static engine::Color StoredColor();
};

}  // namespace tilefall
