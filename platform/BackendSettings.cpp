/*
 * Fills the backend's settings from the environment and decides whether a server address may be
 * used at all.
 */
#include "platform/BackendSettings.h"

#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset name, so unset and empty variables come out the same.
    return value ? value : "";
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

BackendSettings BackendSettings::FromEnvironment() {
    BackendSettings settings;
    settings.address = Env("TILEFALL_BACKEND");
    settings.pushPublicKey = Env("TILEFALL_PUSH_KEY");
    // Empty parts are skipped, so "a,,b" gives two hosts; spaces stay part of a name.
    std::stringstream hosts(Env("TILEFALL_LINK_HOSTS"));
    for (std::string host; std::getline(hosts, host, ',');)
        if (!host.empty()) settings.linkHosts.push_back(host);
    return settings;
}

bool BackendSettings::AddressAllowed(const std::string& address, std::string& why) {
    // With an '@' a user name could stand where the host is read below, and the name tested would
    // not be the host that is called.
    if (address.find_first_of("@ \t\r\n\\") != std::string::npos) {
        why = "the address holds a character no plain address has";
        return false;
    }
    std::string rest;
    if (StartsWith(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWith(address, "http://")) {
        rest = address.substr(7);
        // Cuts off port and path: "localhost:8080/api" becomes "localhost".
        const std::string host = rest.substr(0, rest.find_first_of(":/"));
        if (host != "127.0.0.1" && host != "localhost") {
            why = "plain http is only for a server on this machine (127.0.0.1 or localhost); use https";
            return false;
        }
    } else {
        why = "the address is neither https:// nor http://127.0.0.1 / http://localhost";
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == ':') {
        why = "the address names no host";
        return false;
    }
    return true;
}

}  // namespace platform
