// `tilefall notifications [--data DIR]`: the pending reminders that the game left in its data
// folder, one JSON line each: {"at": ISO 8601 with offset, "title": T, "body": B}.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/Commands.h"
#include "app/DataFolder.h"
#include "platform/DesktopNotifications.h"

namespace tilefall {

namespace {

struct NotificationsOptions {
    std::string data;
};

int RunNotifications(const NotificationsOptions& o) {
    std::optional<std::filesystem::path> given;
    if (!o.data.empty()) given = o.data;
    const std::filesystem::path folder = DataFolder::Resolve(given);
    for (const platform::NotificationRequest& r :
         platform::DesktopNotifications::ReadFile(folder / platform::DesktopNotifications::kFileName)) {
        nlohmann::ordered_json line;
        line["at"] = r.at;
        line["title"] = r.title;
        line["body"] = r.body;
        std::cout << line.dump() << "\n";
    }
    return 0;
}

}  // namespace

void AddNotificationsCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<NotificationsOptions>();
    CLI::App* cmd = app.add_subcommand("notifications", "Print the pending reminders as JSON lines");
    cmd->add_option("--data", options->data, "Data folder (default: the player's own)");
    cmd->callback([options, &exitCode] { exitCode = RunNotifications(*options); });
}

}  // namespace tilefall
