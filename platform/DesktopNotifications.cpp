/*
 * Keeps a schedule of reminders in memory and in a JSON file, and shows those whose time has come.
 * The constructor loads the file, ReplaceSchedule swaps the whole list, and ShowDue takes out what
 * is due. Each change to the list is followed by NoteEarliest, whose cached time lets ShowDue
 * return early, and the two later changes also by Write. Times are on the system clock, so they
 * keep their meaning across restarts.
 */
#include "platform/DesktopNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {

using Clock = std::chrono::system_clock;
// 1,048,576 bytes, checked before the file is loaded into memory; a file of exactly this size is
// still read.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

nlohmann::json ToJson(const NotificationRequest& r) {
    // Stored as whole seconds since the epoch, so a fraction is lost on reload: 10.9 s comes back
    // as 10 s.
    const auto due = std::chrono::duration_cast<std::chrono::seconds>(r.due.time_since_epoch()).count();
    return {{"at", r.at},
            {"due", due},
            {"title", r.title},
            {"body", r.body},
            {"userInfo", r.userInfo},
            {"smallIcon", r.smallIcon},
            {"largeIcon", r.largeIcon}};
}

// The time, title and body are required and throw when missing, while user info and icons fall
// back to empty. ReadFile catches the exception.
NotificationRequest FromJson(const nlohmann::json& j) {
    NotificationRequest r;
    r.at = j.at("at").get<std::string>();
    r.due = Clock::time_point(std::chrono::seconds(j.at("due").get<std::int64_t>()));
    r.title = j.at("title").get<std::string>();
    r.body = j.at("body").get<std::string>();
    r.userInfo = j.value("userInfo", std::map<std::string, std::string>{});
    r.smallIcon = j.value("smallIcon", std::string());
    r.largeIcon = j.value("largeIcon", std::string());
    return r;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path folder) {
    // Without a folder `file_` stays empty, and the schedule lives in memory alone.
    if (folder.empty()) return;
    file_ = folder / kFileName;
    pending_ = ReadFile(file_);
    NoteEarliest();
}

std::vector<NotificationRequest> DesktopNotifications::ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        engine::Log::Warning("notifications: " + file.string() +
                             " is too large or unreadable; no reminders kept");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        std::vector<NotificationRequest> schedule;
        const nlohmann::json document = nlohmann::json::parse(text.str());
        // All or nothing: one bad entry throws, and the entries already read are given up with it.
        for (const nlohmann::json& entry : document.at("pending")) schedule.push_back(FromJson(entry));
        return schedule;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning("notifications: cannot read " + file.string() + " (" + e.what() +
                             "); no reminders kept");
        return {};
    }
}

void DesktopNotifications::ReplaceSchedule(std::vector<NotificationRequest> schedule) {
    pending_ = std::move(schedule);
    NoteEarliest();
    Write();
}

int DesktopNotifications::ShowDue(Clock::time_point now) {
    if (!earliest_ || *earliest_ > now) return 0;
    int shown = 0;
    std::vector<NotificationRequest> later;
    for (NotificationRequest& r : pending_) {
        // A reminder due exactly now is shown. With now at 100 and reminders at 90, 100 and 130,
        // two are shown and 130 becomes the earliest.
        if (r.due > now) {
            later.push_back(std::move(r));
            continue;
        }
        // Without a popup, or when it refuses, the reminder goes to the log and still counts as
        // shown, so it is not tried again.
        if (!popup_ || !popup_->Show(r)) engine::Log::Info("notification: " + r.title + " | " + r.body);
        ++shown;
    }
    pending_ = std::move(later);
    NoteEarliest();
    Write();
    return shown;
}

void DesktopNotifications::NoteEarliest() {
    earliest_.reset();
    for (const NotificationRequest& r : pending_)
        if (!earliest_ || r.due < *earliest_) earliest_ = r.due;
}

void DesktopNotifications::Write() const {
    if (file_.empty()) return;
    nlohmann::json all = nlohmann::json::array();
    for (const NotificationRequest& r : pending_) all.push_back(ToJson(r));
    // Written beside the real file and then renamed over it, so a failed write leaves the earlier
    // schedule whole. The inner block closes the stream before the rename.
    const std::filesystem::path side = file_.string() + ".new";
    {
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"pending", all}}.dump(2) << '\n';
        // Flushed before the test, since buffered output could otherwise fail unnoticed when the
        // stream closes.
        out.flush();
        if (!out) {
            engine::Log::Error("notifications: cannot write " + side.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(side, file_, ec);
    if (ec) engine::Log::Error("notifications: cannot replace " + file_.string() + ": " + ec.message());
}

}  // namespace platform
