/*
 * Shows one remote-configured video at most once per version, in three stages that share decoder_
 * and playing_. Group values from the remote config arrive in OnGroup() and lead to Prepare(),
 * which creates the decoder. showVideo() then either runs its action at once or mutes the scenes,
 * starts the sound stream and keeps the action. While playing_ is true, Update() moves pictures
 * from the decoder to the surface, until EndReached() undoes the muting, drops the decoder and
 * runs the kept action.
 */
#include "services/VideoPlayerManager.h"

#include <algorithm>

#include "core/LogSafeUrl.h"
#include "core/config/VideoPlayer_RemoteConfigData.h"
#include "engine/AppServices.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/RedrawSignal.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/VideoSurface.h"
#include "platform/VideoDecoder.h"
#include "platform/VideoSource.h"
#include "platform/WebLink.h"

namespace tilefall {

namespace {
using GroupListener = VideoPlayer_RemoteConfigData::Listener;
}

// Defined here rather than in the header because decoder_ is a unique_ptr to a type the header
// only declares, and destroying it needs the complete type.
VideoPlayerManager::VideoPlayerManager() = default;
VideoPlayerManager::~VideoPlayerManager() = default;

// A missing key is written as 0, so on a fresh install a remote version of 0 counts as already
// played.
int VideoPlayerManager::VideoPlayerLastVersion() {
    engine::Preferences& store = engine::Preferences::Current();
    if (!store.HasKey(kVideoPlayerLastVersion_Key)) store.SetInt(kVideoPlayerLastVersion_Key, 0);
    return store.GetInt(kVideoPlayerLastVersion_Key);
}

bool VideoPlayerManager::isPrepared() const {
    return decoder_ && decoder_->prepared() && !decoder_->failed();
}

// Compares with "not equal", not "greater": with 3 stored, a remote version of 2 is due as well as
// 4.
bool VideoPlayerManager::IsDue() const {
    return videoPlayer_Remote && videoPlayer_Remote->videoPlayerActive() &&
           videoPlayer_Remote->videoPlayerVersion() != VideoPlayerLastVersion();
}

void VideoPlayerManager::Start() {
    if (videoPlayerCanvasObject) videoPlayerCanvasObject->SetActive(false);
    if (videoPlayer_Remote) {
        // Hands the current values at once: the first preparation.
        videoPlayer_Remote->dataAfterFetch(GroupListener::Make<&VideoPlayerManager::OnGroup>(this));
        subscribed_ = true;
    }
}

// The stream carries the decoder's sound, so the output is stopped before decoder_ goes.
void VideoPlayerManager::OnDestroy() {
    if (subscribed_)
        videoPlayer_Remote->removeFromFetch(GroupListener::Make<&VideoPlayerManager::OnGroup>(this));
    subscribed_ = false;
    if (playing_) engine::AudioOutput::Current().StopStream();
    playing_ = false;
    decoder_.reset();
}

// Skipped during play, since Prepare() could replace the decoder whose pictures and sound are in
// use.
void VideoPlayerManager::OnGroup(const VideoPlayer_Remote&) {
    if (!playing_) Prepare();
}

void VideoPlayerManager::Prepare() {
    if (!IsDue()) return;
    std::string why;
    const auto source =
        platform::VideoSource::Resolve(videoPlayer_Remote->videoPlayerURL(), contentFolder, why);
    if (!source) {
        // An earlier decoder belongs to the previous address, so it is dropped rather than played
        // in place of the new one.
        decoder_.reset();
        preparedSource_.clear();
        engine::Log::Warning("Video: not played, " + why + " (\"" +
                             LogSafeUrl::Redact(videoPlayer_Remote->videoPlayerURL()) + "\")");
        return;
    }
    // Fetches that bring the same location keep the running decoder and its progress. After a
    // reported failure decoder_ is null, so the same location is tried again with the next group
    // values.
    if (decoder_ && preparedSource_ == source->location) return;  // already preparing this one
    if (exitBtnObject) exitBtnObject->SetActive(false);
    exitBtnTimer = 0.f;
    preparedSource_ = source->location;
    decoder_ = std::make_unique<platform::VideoDecoder>(source->location, source->isAddress,
                                                        engine::AudioOutput::Current().streamFormat());
}

// Needs a non-null decoder_, as the message reads its error. The reset afterwards keeps Update()
// from logging the same failure every frame.
void VideoPlayerManager::ReportFailure() {
    engine::Log::Warning("Video: cannot play \"" + LogSafeUrl::Redact(preparedSource_) +
                         "\": " + decoder_->error() + "; play goes on");
    decoder_.reset();
}

void VideoPlayerManager::showVideo(std::function<void()> action) {
    // Catches a failure that came after the last Update(), so that it is logged before the
    // decision below.
    if (decoder_ && decoder_->failed()) ReportFailure();
    if (playing_ || !IsDue() || !isPrepared()) {
        // The decoder stays in place, so a later call can still play the video once it is
        // prepared.
        if (IsDue() && decoder_) engine::Log::Info("Video: not ready yet, offered at the next start");
        if (action) action();
        return;
    }
    audioSources.clear();
    mutes.clear();
    engine::Engine::Instance().scenes().ForEachLoadedScene([this](engine::Scene& scene) {
        for (engine::GameObject* root : scene.rootObjects())
            root->GetComponentsInChildren(audioSources, true);
    });
    // mutes[i] holds the state audioSources[i] had before play; a source the game had muted itself
    // therefore stays muted afterwards.
    for (engine::AudioSource* source : audioSources) {
        mutes.push_back(source->mute());
        source->SetMute(true);
    }
    exitBtnTimer = 0.f;
    playTime_ = 0;
    fitted_ = false;
    playing_ = true;
    engine::AudioOutput::Current().PlayStream(decoder_->sound());
    // Recorded when play starts, not when it ends, so a video cut short still counts as played.
    // VideoPlayerLastVersion_Key has to equal the constant read by VideoPlayerLastVersion(), or
    // the version would stay due.
    engine::Preferences::Current().SetInt(VideoPlayerLastVersion_Key,
                                          videoPlayer_Remote->videoPlayerVersion());
    videoPlayEndAction = std::move(action);
    if (exitBtnObject) exitBtnObject->SetActive(false);
    if (videoPlayerCanvasObject) videoPlayerCanvasObject->SetActive(true);
    // playing_ must be true by now, or the routine's wait would be over at once.
    StartRoutine(WhilePlaying());
    engine::Log::Info("Video: playing version " + std::to_string(videoPlayer_Remote->videoPlayerVersion()));
}

// Keeps the engine busy (the window draws every frame) while the video plays.
engine::Routine VideoPlayerManager::WhilePlaying() {
    co_await engine::WaitUntil([this] { return !playing_; });
}

// Idle frames only watch for a failed decoder. During play the summed frame times are the clock by
// which pictures are taken.
void VideoPlayerManager::Update() {
    if (!playing_) {
        if (decoder_ && decoder_->failed()) ReportFailure();
        return;
    }
    const float dt = engine::Time::deltaTime();
    playTime_ += dt;
    if (videoPlayer_Remote->videoPlayerExitBtn()) {
        exitBtnTimer += dt;
        if (exitBtnObject && !exitBtnObject->activeSelf() &&
            exitBtnTimer >= static_cast<float>(videoPlayer_Remote->videoPlayerExitBtnAfterSeconds()))
            exitBtnObject->SetActive(true);
    }
    // With no picture to take, the surface keeps the last one and no redraw is asked for.
    if (const platform::VideoDecoder::Picture* picture = decoder_->Take(playTime_)) {
        engine::VideoSurface::Current().Show(
            {picture->width, picture->height, picture->pitch, picture->rgba.data()});
        if (!fitted_) FitPicture(picture->width, picture->height);
        engine::RedrawSignal::Mark();
    }
    // Stays last: EndReached() frees decoder_, which the lines above use.
    if (decoder_->finished()) EndReached();
}

// The picture keeps the video's shape, as large as the area allows.
void VideoPlayerManager::FitPicture(int width, int height) {
    // Set before the checks, so fitting is tried once per play, even if it could not be done.
    fitted_ = true;
    if (!videoImage || !videoArea || width <= 0 || height <= 0) return;
    const engine::Vec2 area = videoArea->rect().rect().size();
    // The smaller ratio wins: a 1920x1080 video in a 1080x1920 area gives min(0.5625, 1.78), so
    // the picture becomes 1080x607.5.
    const float scale = std::min(area.x / static_cast<float>(width), area.y / static_cast<float>(height));
    videoImage->gameObject().rect().SetSizeDelta({width * scale, height * scale});
}

// Play is not ended here; if opening the link sends the game to the background,
// OnApplicationPause(false) ends it on return.
void VideoPlayerManager::OnVideoClick() {
    if (!playing_ || !videoPlayer_Remote) return;
    const std::string& link = videoPlayer_Remote->videoPlayerOnClickURL();
    if (link.empty()) return;
    if (!platform::WebLink::IsWebAddress(link)) {
        engine::Log::Warning("Video: the link is no web address, not opened: \"" + LogSafeUrl::Redact(link) +
                             "\"");
        return;
    }
    engine::AppServices::Current().OpenURL(link);
}

void VideoPlayerManager::OnApplicationPause(bool paused) {
    if (!paused && playing_) EndReached();
}

void VideoPlayerManager::EndReached() {
    if (!playing_) return;
    // Cleared first, so a repeated call returns above and WhilePlaying() can finish.
    playing_ = false;
    for (std::size_t i = 0; i < audioSources.size() && i < mutes.size(); ++i)
        audioSources[i]->SetMute(mutes[i]);
    audioSources.clear();
    mutes.clear();
    engine::AudioOutput::Current().StopStream();
    engine::VideoSurface::Current().Clear();
    decoder_.reset();
    preparedSource_.clear();
    if (videoPlayerCanvasObject) videoPlayerCanvasObject->SetActive(false);
    engine::Log::Info("Video: ended");
    // Runs after all play state is cleared. The action is moved out and the member emptied first,
    // so an action that calls showVideo() again can store a new one without losing it.
    if (auto action = std::move(videoPlayEndAction)) {
        videoPlayEndAction = nullptr;
        action();
    }
}

}  // namespace tilefall
