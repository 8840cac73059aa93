#pragma once
// Where the game's backend is and what it trusts: the server's address (TILEFALL_BACKEND), the
// public key that signs push-message rewards (TILEFALL_PUSH_KEY, base64 of the raw Ed25519 key),
// the hosts whose links a push message may open (TILEFALL_LINK_HOSTS, comma separated), the cap
// of a push message's coins, and the timeouts and retries of every call.
#include <string>
#include <vector>

namespace platform {

struct BackendSettings {
    std::string address;
    std::string pushPublicKey;
    std::vector<std::string> linkHosts;
    int pushCoinCap = 1000;
    double timeoutSeconds = 5;
    int attempts = 3;
    double backoffSeconds = 0.5;
    // How long the quit waits for calls still queued (the last upload) before it leaves them.
    double quitGraceSeconds = 1.5;

    static BackendSettings FromEnvironment();
    // An https address, or http to this machine (127.0.0.1, localhost) for a local server; `why`
    // says what is wrong with any other.
    static bool AddressAllowed(const std::string& address, std::string& why);
};

}  // namespace platform
