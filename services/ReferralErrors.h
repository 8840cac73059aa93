#pragma once
// Why a redemption of a friend's code failed. The last two are the server's answers to a player
// who redeemed a code before and to one whose account is older than the friend's.
#include <string_view>

namespace tilefall {

enum class ReferralErrors {
    InvalidCode = 0,
    SameAsMyCode = 1,
    UserNotFound = 2,
    LoginError = 3,
    AlreadyRedeemed = 4,
    NotEligible = 5,
};

constexpr std::string_view ToString(ReferralErrors error) {
    switch (error) {
        case ReferralErrors::InvalidCode:
            return "InvalidCode";
        case ReferralErrors::SameAsMyCode:
            return "SameAsMyCode";
        case ReferralErrors::UserNotFound:
            return "UserNotFound";
        case ReferralErrors::LoginError:
            return "LoginError";
        case ReferralErrors::AlreadyRedeemed:
            return "AlreadyRedeemed";
        case ReferralErrors::NotEligible:
            return "NotEligible";
    }
    return "UserNotFound";
}

}  // namespace tilefall
