/*
 * Decides what a push message's entries may give, keeping no state between calls. Coins looks for
 * the entry, then checks the signature, and only then reads the amount through ParseAmount and
 * caps it. Link tests the form of the address first and its host second. A refused value comes
 * back as 0 or an empty string.
 */
#include "services/PushRewardCheck.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/PushSignature.h"

namespace tilefall {

int PushRewardCheck::ParseAmount(const std::string& text) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum cannot overflow.
    // "305" builds up as 3, 30, 305; a sign, a space or a decimal point gives -1.
    if (text.empty() || text.size() > 9) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int PushRewardCheck::Coins(const Data& data, const platform::BackendSettings& settings) {
    auto coin = data.find("coin");
    if (coin == data.end()) return 0;
    // An empty key refuses the reward before Verify is called with it.
    if (settings.pushPublicKey.empty() || !platform::PushSignature::Verify(data, settings.pushPublicKey)) {
        engine::Log::Warning("push message: a coin reward without our server's signature; nothing is paid");
        return 0;
    }
    const int amount = ParseAmount(coin->second);
    if (amount < 0) {
        engine::Log::Warning("push message: the coin reward is no whole number; nothing is paid");
        return 0;
    }
    if (amount > settings.pushCoinCap) {
        engine::Log::Warning("push message: a coin reward of " + std::to_string(amount) + " is capped at " +
                             std::to_string(settings.pushCoinCap));
    }
    // With a cap of 1000, an amount of 5000 pays 1000 and an amount of 300 pays 300.
    return std::min(amount, settings.pushCoinCap);
}

std::string PushRewardCheck::Link(const Data& data, const platform::BackendSettings& settings) {
    auto url = data.find("url");
    if (url == data.end() || url->second.empty()) return {};
    const std::string& link = url->second;
    const std::string scheme = "https://";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // case-sensitive prefix test. An "@" is refused because the text before it would be user
    // information and not the host.
    if (link.rfind(scheme, 0) != 0 || link.size() > 2048 ||
        link.find_first_of(" \t\r\n\\@") != std::string::npos) {
        engine::Log::Warning("push message: the link is no plain https address; it is not opened");
        return {};
    }
    // The scheme takes 8 characters, so the host starts at index 8. With the first slash at index
    // 20 it is the 12 characters between; with no delimiter it runs to the end.
    const std::size_t end = link.find_first_of(":/?#", scheme.size());
    std::string host =
        link.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole host must equal an entry: a subdomain of a listed host does not match, nor can an
    // entry that contains an upper-case letter.
    if (std::find(settings.linkHosts.begin(), settings.linkHosts.end(), host) == settings.linkHosts.end()) {
        engine::Log::Warning("push message: the link's host " + host +
                             " is not on the list; it is not opened");
        return {};
    }
    return link;
}

}  // namespace tilefall
