/*
 * Spreads a translated word over a fixed row of letter slots. Each activation fetches the word and
 * the reading direction again, so a language change shows the next time the object is enabled.
 * Layout measures the slots once, then places, fills or hides each slot and its shadow together.
 */
#include "play/Congrat.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "level/I2Helper.h"

namespace tilefall {

namespace {
// Splits UTF-8 into code points by their lead byte. An invalid lead byte counts as one character,
// and a sequence cut off by the end is shortened so that the index cannot pass it.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (n > text.size() - i) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}
engine::GameObject* Slot(const engine::Ref<engine::Text>& t) {
    return t ? t->gameObject().parent() : nullptr;
}
}  // namespace

void Congrat::OnEnable() {
    Layout(I2Helper::FromTerm(congratString_localize, true), I2Helper::IsRTL());
}

void Congrat::Layout(const std::string& word, bool rightToLeft) {
    // Measured once, before any slot is moved. Measuring again after a one-letter word, which
    // moves only slot 0, would give a wrong spacing.
    if (!isStartPosSet && !congratTexts.empty() && Slot(congratTexts[0])) {
        alphabet_midPos = {0, Slot(congratTexts[0])->rect().anchoredPosition().y};
        if (congratTexts.size() > 1 && Slot(congratTexts[1]))
            alphabet_xDiff = std::fabs(Slot(congratTexts[1])->rect().anchoredPosition().x -
                                       Slot(congratTexts[0])->rect().anchoredPosition().x);
        if (!congratShadows.empty() && congratShadows[0])
            shadow_midPos = {0, congratShadows[0]->rect().anchoredPosition().y};
        isStartPosSet = true;
    }
    const std::vector<std::string> letters = Characters(word);
    const int n = static_cast<int>(letters.size());
    const float k = rightToLeft ? 1.f : -1.f;
    for (std::size_t i = 0; i < congratTexts.size(); ++i) {
        engine::GameObject* slot = Slot(congratTexts[i]);
        engine::GameObject* shadow = i < congratShadows.size() ? congratShadows[i].get() : nullptr;
        // Slots beyond the word are hidden; letters beyond the last slot are not shown.
        const bool shown = static_cast<int>(i) < n;
        if (slot) slot->SetActive(shown);
        if (shadow) shadow->SetActive(shown);
        if (!shown) continue;
        // Centres the word on 0. Three letters 100 apart land at -100, 0 and 100 from left to
        // right; right to left, the signs flip and the first letter stands at 100.
        const float x = k * (n - 1 - 2 * static_cast<float>(i)) * alphabet_xDiff / 2;
        congratTexts[i]->SetText(letters[i]);
        if (slot) slot->rect().SetAnchoredPosition({x, alphabet_midPos.y});
        if (shadow) shadow->rect().SetAnchoredPosition({x, shadow_midPos.y});
    }
}

}  // namespace tilefall
