/*
 * Handles one offer at a time. UnknownWord fills in the pending report and starts a countdown,
 * Update runs it down and sets the fade, and Report or Withdraw ends it. They share offered_:
 * while it is false, Report and Update do nothing.
 */
#include "play/MissingWordReport.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "platform/Analytics.h"
#include "platform/LocalizationManager.h"
#include "play/MissingWordReports.h"
#include "play/Toast.h"

namespace tilefall {

void MissingWordReport::UnknownWord(const std::string& word, LevelType type, int level) {
    const std::string language = platform::LocalizationManager::Current().CurrentLanguage();
    if (MissingWordReports::Contains(engine::Preferences::Current(), word, language)) {
        Withdraw();
        return;
    }
    // A new word replaces an offer still showing and restarts its time.
    word_ = word;
    language_ = language;
    type_ = type;
    level_ = level;
    left_ = kOfferSeconds;
    offered_ = true;
    // Made transparent before activation, so the control does not appear at the alpha left by the
    // last offer.
    if (fade) fade->SetAlpha(0.f);
    if (control) control->SetActive(true);
}

void MissingWordReport::Report() {
    if (!offered_) return;
    const MissingWordReports::Report report{word_, language_, type_, level_};
    // Withdrawn before storing, so a second press finds offered_ false and returns.
    Withdraw();
    const auto outcome = MissingWordReports::Add(engine::Preferences::Current(), report);
    // A full list does not stop here: the report is still logged, sent and thanked for.
    if (outcome == MissingWordReports::Outcome::known) return;
    engine::Log::Info("missing word reported: language " + report.language + ", level " + report.LevelText() +
                      ", " + std::to_string(report.word.size()) + " bytes");
    if (analytics) {
        analytics->main.LogEvent(
            kEvent, {{"word", report.word}, {"language", report.language}, {"level", report.LevelText()}});
        analytics->second.NewDesignEvent(kEvent);
    }
    if (toast) toast->SetData(ToastEnum::missingWordReported, "");
}

void MissingWordReport::Update() {
    if (!offered_) return;
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0.f) {
        Withdraw();
        return;
    }
    if (!fade) return;
    const float in = (kOfferSeconds - left_) / kFadeInSeconds;
    const float out = left_ / kFadeOutSeconds;
    // The smaller ramp wins: with 3.9 s left, in is 0.1 / 0.15 = 0.67 and out is 13, so alpha is
    // 0.67; with 0.15 s left, out gives 0.5.
    const float alpha = std::clamp(std::min(in, out), 0.f, 1.f);
    if (alpha != fade->alpha()) fade->SetAlpha(alpha);
}

void MissingWordReport::Withdraw() {
    offered_ = false;
    left_ = 0.f;
    if (control) control->SetActive(false);
}

}  // namespace tilefall
