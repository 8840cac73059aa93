/*
 * Sends one Notify call to the desktop over the user's bus and reports whether it was accepted.
 * Show opens a new connection for each popup, and BusCall releases it on every way out.
 */
#include "platform/DbusNotificationPopup.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr std::uint64_t kCallTimeoutMicroseconds = 2'000'000;

// Frees what sd-bus handed out when the call is over.
struct BusCall {
    // These start as null because Show can return after any step; the release calls below accept
    // null.
    sd_bus* bus = nullptr;
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    ~BusCall() {
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        sd_bus_message_unref(call);
        // The connection goes last, after the messages that belong to it.
        sd_bus_flush_close_unref(bus);
    }
};

}  // namespace

// The two zeros among the appended arguments are the element counts of the actions array and the
// hints dictionary, so no values follow for them. An added action or hint must raise its count and
// put its values right after it.
bool DbusNotificationPopup::Show(const NotificationRequest& request) {
    BusCall c;
    if (sd_bus_open_user(&c.bus) < 0) return false;
    if (sd_bus_message_new_method_call(c.bus, &c.call, "org.freedesktop.Notifications",
                                       "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                       "Notify") < 0)
        return false;
    // app name, replaces id, icon, summary, body, actions, hints, expiry (-1: the server's choice)
    if (sd_bus_message_append(c.call, "susssasa{sv}i", "Tilefall", 0u, request.largeIcon.c_str(),
                              request.title.c_str(), request.body.c_str(), 0, 0, -1) < 0)
        return false;
    // Blocks the calling thread until the service replies, for at most two seconds.
    if (sd_bus_call(c.bus, c.call, kCallTimeoutMicroseconds, &c.error, &c.reply) < 0) {
        engine::Log::Warning(std::string("notification: the desktop did not take it: ") +
                             (c.error.message ? c.error.message : "no answer"));
        return false;
    }
    return true;
}

}  // namespace platform
