/*
 * Stacks the three rects down the page, with y falling from 0 at the top.
 */
#include "tournament/TournamentPageLayoutManager.h"

#include "engine/RectTransform.h"

namespace tilefall {

void TournamentPageLayoutManager::updateLayout() {
    if (!titleRect || !bannerRect || !scrollViewRect) return;
    const engine::RectTransform& page = rectTransform_ ? *rectTransform_ : rectTransform();
    const float w = page.size().x, h = page.size().y;
    const float titleHeight = titleRect->size().y;
    const float bannerHeight = w / bannerAspect;
    bannerRect->SetSize({w, bannerHeight});
    // The overlap is added to both the list's height and its offset, so its lower edge stays at
    // -h: with h 2000, title 100 and banner 1000, it is 946 high from -1054.
    scrollViewRect->SetSize({w, h - titleHeight - bannerHeight + kOverlap});
    titleRect->SetAnchoredPosition({titleRect->anchoredPosition().x, 0});
    bannerRect->SetAnchoredPosition({bannerRect->anchoredPosition().x, -titleHeight});
    scrollViewRect->SetAnchoredPosition(
        {scrollViewRect->anchoredPosition().x, -titleHeight - bannerHeight + kOverlap});
}

}  // namespace tilefall
