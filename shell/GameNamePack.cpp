/*
 * Turns the name into single characters, measures the longest word, then places one tile per
 * character and fits the plate to the area they cover. Start does this once with the localized
 * name, and Layout can be repeated because it sets every tile it uses and hides the rest. Tile
 * colours come from the preference that ButtonManager writes on a theme change.
 */
#include "shell/GameNamePack.h"

#include <algorithm>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "shell/GameNameCell.h"

namespace tilefall {

namespace {

// Splits UTF-8 text into characters (code points with their bytes).
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
        // byte that fits no pattern counts as one character, so the loop always moves on.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the text takes only the bytes that are left.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Changes out only on success. The text must have six characters and the number must reach to its
// end, so "12G456" fails at the G. For 0D79D1 the channels are 13, 121 and 209, each divided by
// 255.
bool ParseHex(const std::string& hex, engine::Color& out) {
    if (hex.size() != 6) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + 6) return false;
    out = engine::Color{((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f, 1.f};
    return true;
}

}  // namespace

engine::Color GameNamePack::StoredColor() {
    engine::Color c;
    const std::string stored = engine::Preferences::Current().GetString("gameNameColor", "0D79D1");
    if (ParseHex(stored, c)) return c;
    engine::Log::Warning("GameNamePack: damaged gameNameColor \"" + stored + "\", using the default");
    ParseHex("0D79D1", c);
    return c;
}

void GameNamePack::Start() {
    Layout(I2Helper::FromTerm(gameName_string, true), I2Helper::IsRTL());
}

void GameNamePack::Layout(const std::string& name, bool rightToLeft) {
    if (allGameNameCells.empty() || !allGameNameCells[0]) return;
    // The first tile's width sets the spacing both across and between lines, so the tiles are
    // expected to be of equal size.
    const float w = allGameNameCells[0]->rectTransform().size().x;
    rtlFactor = rightToLeft ? -1 : 1;
    const std::vector<std::string> chars = Characters(name);
    int longest = 0, run = 0;
    for (const std::string& ch : chars) {
        // A space ends a word and resets the run, so longest is the length of the longest word,
        // not of the whole name.
        run = ch == " " ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    // With a longest word of 5 and tiles 100 wide, startX is -250 and the tile centres run from
    // -200 to 200. Right to left it is +250 and they run from 200 to -200. Shorter words start at
    // the same edge as the longest.
    const float startX = -(longest * 0.5f * w * rtlFactor);
    const engine::Color color = StoredColor();
    int xIndex = 0, yIndex = 0;
    float left = 0, right = 0, top = 0, bottom = 0;
    cellIndex = 0;
    for (const std::string& ch : chars) {
        if (cellIndex >= static_cast<int>(allGameNameCells.size())) break;
        if (ch == " ") {
            xIndex = 0;
            yIndex -= 1;
            continue;
        }
        GameNameCell* cell = allGameNameCells[cellIndex].get();
        cellIndex++;
        if (!cell) continue;
        if (cell->alphabetText) cell->alphabetText->SetText(ch);
        xFactor = (xIndex + 0.5f) * rtlFactor * w + startX;
        yFactor = yIndex * 0.95f * w;
        cell->rectTransform().SetAnchoredPosition({xFactor, yFactor});
        const engine::Vec2 half = cell->rectTransform().size() * 0.5f;
        // The first tile sets the bounds outright; otherwise the initial zeros would count as part
        // of the name. The check at the top ensures that this tile exists.
        const bool first = cellIndex == 1;
        left = first ? xFactor - half.x : std::min(left, xFactor - half.x);
        right = first ? xFactor + half.x : std::max(right, xFactor + half.x);
        bottom = first ? yFactor - half.y : std::min(bottom, yFactor - half.y);
        top = first ? yFactor + half.y : std::max(top, yFactor + half.y);
        if (cell->backgroundImage) cell->backgroundImage->SetColor(color);
        cell->gameObject().SetActive(true);
        cell->gameObject().SetSiblingIndex(0);
        xIndex++;
    }
    // Tiles left over from a longer name, such as one in the previous language, must disappear.
    for (int i = cellIndex; i < static_cast<int>(allGameNameCells.size()); ++i)
        if (allGameNameCells[i]) allGameNameCells[i]->gameObject().SetActive(false);
    if (backPlate) {
        // Done after the tiles, which each moved to index 0 themselves; an earlier call would
        // leave the plate in front of them.
        backPlate->gameObject().SetSiblingIndex(0);
        backPlate->SetAnchoredPosition({(left + right) * 0.5f, (top + bottom) * 0.5f});
        backPlate->SetSizeDelta({right - left + 2 * plateMargin, top - bottom + 2 * plateMargin});
    }
}

}  // namespace tilefall
