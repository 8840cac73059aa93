/*
 * Keeps the tournament button current while its component is enabled. OnEnable starts a coroutine
 * that wakes once a second and works from the window read at its start; OnDisable stops it.
 * UpdateTexts sets fonts, rank and subtitle, and each tick then overwrites a joined player's
 * subtitle with the time left. OnPress refreshes the texts, runs the outside handlers and only
 * then chooses the next menu.
 */
#include "tournament/TournamentButtonManager.h"

#include "core/DateTime.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/Reachability.h"
#include "shell/ButtonManager.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentRewardDialogManager.h"
#include "tournament/TournamentTimeText.h"

namespace tilefall {

bool TournamentButtonManager::checkConnection() const {
    return !reachability || reachability->Online();
}

void TournamentButtonManager::Awake() {
    // The handler stays on the button; it acts only while the button is attached.
    if (button)
        button->onClick.AddListener([this] {
            if (attached_) OnPress();
        });
}

void TournamentButtonManager::OnEnable() {
    if (!tournamentDataSource) return;
    // With no result to see, no countdown starts and attached_ stays false, so a press does
    // nothing.
    if (tournamentDataSource->ResultShown()) {
        if (content) content->SetActive(false);
        return;
    }
    if (content) content->SetActive(true);
    attached_ = true;
    StartRoutine(Countdown());
}

void TournamentButtonManager::OnDisable() {
    StopAllRoutines();
    attached_ = false;
}

void TournamentButtonManager::UpdateTexts() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds) return;
    // Must come first: it sets myCurrentRank and, when a new tournament has begun, resets the flag
    // that FirstTime reads below.
    ds->updatePlayers();
    if (RankText) RankText->SetFont(ds->TournamentButtonFont);
    for (engine::Text* t : {TitleText, SubtitleText})
        if (t) t->SetFont(ds->TournamentItemsFont);
    if (TitleText) TitleText->SetText(ds->TournamentButtonTitle());
    if (rankBadge) rankBadge->SetActive(!ds->FirstTime());
    if (ds->FirstTime()) {
        if (RankText) RankText->SetText("");
        if (SubtitleText) SubtitleText->SetText(ds->TournamentButtonSubTitle());
    } else if (RankText) {
        RankText->SetText(std::to_string(ds->myCurrentRank));
    }
    if (ds->Ended() && SubtitleText) SubtitleText->SetText(ds->TournamentButtonSubTitleFinished());
}

engine::Routine TournamentButtonManager::Countdown() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    int ticks = 0;
    const int duration = ds->durationInMinutes();
    const DateTime start = ds->startDateTime();
    UpdateTexts();
    while (true) {
        // ticks reaches 6 after six passes, so the seventh, about six seconds in, checks the
        // connection and counts from 0 again.
        const bool check = ticks > 5;
        ++ticks;
        if (check) {
            ticks = 0;
            if (content) content->SetActive(checkConnection());
        }
        const double remaining = duration * 60.0 - DateTime::Now().SecondsSince(start);
        // A player who has not joined keeps the subtitle that UpdateTexts set.
        if (!ds->FirstTime() && SubtitleText) SubtitleText->SetText(TournamentTimeText::Format(remaining));
        // A window that is over or not yet open ends the routine; only OnEnable starts another.
        if (!ds->canShown() || remaining <= 0) {
            if (ds->Ended()) {
                if (SubtitleText) SubtitleText->SetText(ds->TournamentButtonSubTitleFinished());
                UpdateTexts();
            }
            // The component stays active so that a later tournament shows the button again.
            if (ds->ResultShown() && content) content->SetActive(false);
            co_return;
        }
        co_await engine::Wait(1.0);
    }
}

void TournamentButtonManager::OnPress() {
    UpdateTexts();
    // The handlers run even when no menu can be opened.
    for (const auto& handler : OnClick)
        if (handler) handler();
    if (!buttonManager_script || !tournamentDataSource) return;
    if (tournamentRewardDialog && tournamentRewardDialog->CanShow()) {
        buttonManager_script->SetNextMenu(MenuEnum::tournamentReward);
        return;
    }
    buttonManager_script->SetNextMenu(MenuEnum::main);
    buttonManager_script->SetNextMenu(tournamentDataSource->FirstTime() ? MenuEnum::tournamentStart
                                                                        : MenuEnum::tournament);
}

}  // namespace tilefall
