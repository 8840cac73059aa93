/*
 * Pushes the configured spreadsheet address into the sheet source, once in Start and again on each
 * fetch notification, until OnDestroy unsubscribes.
 */
#include "core/UpdateGoogleSheetURL.h"

#include "core/LogSafeUrl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace tilefall {

// The address may carry the web service's access key, so only its scheme and host are logged.

void UpdateGoogleSheetURL::Start() {
    // Both pointers are required; if either is null, nothing is subscribed and subscribed_ stays
    // false.
    if (!gameplay_Remote || !sheetSource) {
        engine::Log::Error("UpdateGoogleSheetURL on " + gameObject().name +
                           ": gameplay group or sheet source not set");
        return;
    }
    const std::string& url = gameplay_Remote->googleSheetURL();
    // The current address is applied before subscribing, so the source has one even if no fetch
    // arrives.
    sheetSource->SetWebServiceUrl(url);
    engine::Log::Info("<<<< googleSheetURL1:" + LogSafeUrl::Redact(url));
    gameplay_Remote->dataAfterFetch(
        Gameplay_RemoteConfigData::Listener::Make<&UpdateGoogleSheetURL::OnFetch>(this));
    subscribed_ = true;
}

void UpdateGoogleSheetURL::OnFetch(const Gameplay_Remote& data) {
    sheetSource->SetWebServiceUrl(data.googleSheetURL);
    engine::Log::Info("<<<< googleSheetURL2:" + LogSafeUrl::Redact(data.googleSheetURL));
}

void UpdateGoogleSheetURL::OnDestroy() {
    // The flag also guards gameplay_Remote, which may be null when Start returned early.
    if (subscribed_)
        gameplay_Remote->removeFromFetch(
            Gameplay_RemoteConfigData::Listener::Make<&UpdateGoogleSheetURL::OnFetch>(this));
}

}  // namespace tilefall
