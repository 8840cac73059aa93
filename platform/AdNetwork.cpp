/*
 * Turns an advert format into its fixed name; a value outside the enum gives a question mark.
 */
#include "platform/AdNetwork.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::banner:
            return "banner";
        case AdFormat::interstitial:
            return "interstitial";
        case AdFormat::rewarded:
            return "rewarded";
    }
    return "?";
}

}  // namespace platform
