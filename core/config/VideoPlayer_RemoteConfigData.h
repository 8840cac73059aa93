/*
 * Gives typed read access to the promotional video group through the shared RemoteConfigData base
 * and its inherited constructors. Values are fetched from data() at each call and not cached here.
 */
#pragma once
// The VideoPlayer configuration group.
#include "core/config/RemoteConfigData.h"
#include "core/config/VideoPlayer_Remote.h"

namespace tilefall {

class VideoPlayer_RemoteConfigData : public RemoteConfigData<VideoPlayer_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    bool videoPlayerActive() const { return data().videoPlayerActive; }
    // Both addresses are returned by reference into the record, so a caller that needs its own
    // text has to copy it.
    const std::string& videoPlayerURL() const { return data().videoPlayerURL; }
    int videoPlayerVersion() const { return data().videoPlayerVersion; }
    bool videoPlayerExitBtn() const { return data().videoPlayerExitBtn; }
    int videoPlayerExitBtnAfterSeconds() const { return data().videoPlayerExitBtnAfterSeconds; }
    const std::string& videoPlayerOnClickURL() const { return data().videoPlayerOnClickURL; }
};

}  // namespace tilefall
