// The video decoding module (tilefall-video.so): FFmpeg's libraries are linked here only, so the
// game loads them when a video is about to play and not at start. See platform/VideoFeed.h.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/VideoFeed.h"

namespace platform {

namespace {

// Turns an FFmpeg error code into the text passed on to Fail.
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct CodecContextFree {
    // FFmpeg wants the address of the pointer, to null it after freeing; here that is only the
    // local copy.
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFree>;

// The decoding side, alive only on the decoder's worker thread: FFmpeg's contexts and scratch
// buffers.
class VideoWorker {
  public:
    VideoWorker(VideoFeed& owner, VideoFeed::Bounds limits) : owner_(owner), limits_(limits) {}
    // Also runs after an Open that stopped halfway: these FFmpeg calls accept pointers that are
    // still null. The codec contexts are freed afterwards, when their own members are destroyed.
    ~VideoWorker() {
        sws_freeContext(scale_);
        swr_free(&resample_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avformat_close_input(&format_);
    }

    void Run(const std::string& source, bool isAddress) {
        if (!Open(source, isAddress)) return;
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (!packet_ || !frame_) return owner_.Fail("out of memory");
        while (!owner_.Stopping()) {
            const int read = av_read_frame(format_, packet_);
            if (read < 0) {
                // A read cut short by stopping is not reported as a failure. Once a picture has
                // been published, a read error ends the video like its normal end, and the
                // pictures already decoded still play.
                if (read != AVERROR_EOF && !owner_.Stopping() && !owner_.Prepared())
                    return owner_.Fail(AvError(read));
                break;
            }
            if (packet_->stream_index == pictureStream_)
                Decode(picture_.get(), packet_, true);
            else if (packet_->stream_index == soundStream_)
                Decode(sound_.get(), packet_, false);
            // The packet is reused for each read, so its data must be released here, including
            // that of streams nobody decodes.
            av_packet_unref(packet_);
        }
        if (owner_.Stopping()) return;
        // A null packet tells the decoder that the input is over, which releases the frames it
        // still holds back for reordering.
        Decode(picture_.get(), nullptr, true);
        if (sound_) Decode(sound_.get(), nullptr, false);
        // Tested only after the flush, since a very short video may give its first picture there.
        if (!owner_.Prepared()) return owner_.Fail("no picture in the video");
        owner_.Finish();
    }

  private:
    // FFmpeg polls this during blocking input, and a nonzero answer aborts the call. The pointer
    // must be passed as a VideoFeed*, because the cast back from void* makes no adjustment.
    static int Interrupted(void* owner) { return static_cast<VideoFeed*>(owner)->Stopping() ? 1 : 0; }

    bool Open(const std::string& source, bool isAddress) {
        // Allocated here rather than by avformat_open_input, so that the interrupt callback is
        // already in place while the source is being opened.
        format_ = avformat_alloc_context();
        if (!format_) return owner_.Fail("out of memory"), false;
        format_->interrupt_callback = {&VideoWorker::Interrupted, &owner_};
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", isAddress ? "http,https,tcp,tls" : "file", 0);
        // 10,000,000 microseconds are 10 seconds.
        av_dict_set(&options, "rw_timeout", "10000000", 0);  // microseconds
        // The explicit prefix keeps a path that contains a colon from being read as a protocol
        // name.
        const std::string url = isAddress ? source : "file:" + source;
        // On failure this call frees the context and nulls format_, so the destructor has nothing
        // left to close.
        int result = avformat_open_input(&format_, url.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (result < 0) return owner_.Fail("cannot open (" + AvError(result) + ")"), false;
        result = avformat_find_stream_info(format_, nullptr);
        if (result < 0) return owner_.Fail("cannot read (" + AvError(result) + ")"), false;
        pictureStream_ = OpenStream(AVMEDIA_TYPE_VIDEO, picture_);
        if (pictureStream_ < 0) return owner_.Fail("no picture in the video"), false;
        soundStream_ = OpenStream(AVMEDIA_TYPE_AUDIO, sound_);
        // Sound is optional: if its resampler cannot be set up, the stream is dropped and the
        // video plays silent. A stream index of -1 matches no packet, so Run then skips the sound
        // packets.
        if (soundStream_ >= 0 && !OpenResampler()) {
            sound_.reset();
            soundStream_ = -1;
        }
        return true;
    }

    int OpenStream(AVMediaType type, CodecContext& context) {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format_, type, -1, -1, &codec, 0);
        if (index < 0 || !codec) return -1;
        context.reset(avcodec_alloc_context3(codec));
        if (!context || avcodec_parameters_to_context(context.get(), format_->streams[index]->codecpar) < 0 ||
            avcodec_open2(context.get(), codec, nullptr) < 0) {
            // Leaves the pointer null on failure, which Run relies on when it tests sound_ before
            // flushing.
            context.reset();
            return -1;
        }
        return index;
    }

    bool OpenResampler() {
        const engine::AudioStreamFormat out = owner_.SoundFormat();
        AVChannelLayout layout{};
        // The output gives only a channel count, so the default layout for that count is used,
        // such as stereo for 2.
        av_channel_layout_default(&layout, out.channels);
        const int result =
            swr_alloc_set_opts2(&resample_, &layout, AV_SAMPLE_FMT_S16, out.rate, &sound_->ch_layout,
                                sound_->sample_fmt, sound_->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        return result >= 0 && swr_init(resample_) >= 0;
    }

    void Decode(AVCodecContext* context, const AVPacket* packet, bool isPicture) {
        if (!context || avcodec_send_packet(context, packet) < 0) return;
        // One packet may yield no frame or several, so frames are fetched until the decoder asks
        // for more input or reports its end. Frames left inside could make it refuse the next
        // packet.
        while (!owner_.Stopping() && avcodec_receive_frame(context, frame_) >= 0) {
            if (isPicture)
                Picture();
            else
                Sound();
            av_frame_unref(frame_);
        }
    }

    void Picture() {
        if (!FitScaler()) return;
        std::uint8_t* pixels = owner_.Claim(width_, height_);
        // Null means the decoder is stopping, so the frame is dropped.
        if (!pixels) return;
        std::uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
        int pitches[4] = {width_ * 4, 0, 0, 0};
        sws_scale(scale_, frame_->data, frame_->linesize, 0, frame_->height, planes, pitches);
        // Stamps count in units of the stream's time base. At 1/90000, a first stamp of 180000 is
        // 2.0 seconds and a later one of 225000 is 2.5, which is published as 0.5.
        const AVRational base = format_->streams[pictureStream_]->time_base;
        const std::int64_t stamp = frame_->best_effort_timestamp;
        double time = stamp == AV_NOPTS_VALUE ? lastTime_ + 0.04 : double(stamp) * av_q2d(base);
        if (firstTime_ < 0) firstTime_ = time;
        time = std::max(0.0, time - firstTime_);
        lastTime_ = time;
        owner_.Publish(time);
    }

    // The scaler for the frame's size, fitted into the limits with even sides.
    bool FitScaler() {
        if (frame_->width <= 0 || frame_->height <= 0) return false;
        if (scale_ && frame_->width == sourceWidth_ && frame_->height == sourceHeight_) return true;
        // The smallest ratio wins and 1.0 caps it, so pictures keep their shape and are not
        // enlarged. With limits of 1080 by 1920, a 1920 by 1080 frame gets 0.5625 and becomes 1080
        // by 608, as 607.5 rounds up.
        const double fit = std::min(
            {1.0, double(limits_.maxWidth) / frame_->width, double(limits_.maxHeight) / frame_->height});
        // Clearing the lowest bit makes the side even, 607 becoming 606, and the minimum of 2
        // keeps a very thin picture from shrinking to nothing.
        width_ = std::max(2, int(std::lround(frame_->width * fit)) & ~1);
        height_ = std::max(2, int(std::lround(frame_->height * fit)) & ~1);
        sourceWidth_ = frame_->width;
        sourceHeight_ = frame_->height;
        sws_freeContext(scale_);
        scale_ = sws_getContext(frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        return scale_ != nullptr;
    }

    void Sound() {
        const int channels = std::max(1, owner_.SoundFormat().channels);
        // An upper bound per channel that includes samples the resampler still holds from earlier
        // frames.
        const int room = swr_get_out_samples(resample_, frame_->nb_samples);
        if (room <= 0) return;
        // The buffer only grows, so later frames seldom need an allocation.
        samples_.resize(std::max(samples_.size(), static_cast<std::size_t>(room) * channels));
        // One plane is enough because AV_SAMPLE_FMT_S16 interleaves the channels.
        std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(samples_.data())};
        const int made =
            swr_convert(resample_, out, room, const_cast<const std::uint8_t**>(frame_->extended_data),
                        frame_->nb_samples);
        // swr_convert counts samples per channel, while WriteSound takes single values: 1024
        // stereo samples are passed as 2048.
        if (made > 0) owner_.WriteSound(samples_.data(), static_cast<std::size_t>(made) * channels);
    }

    VideoFeed& owner_;
    VideoFeed::Bounds limits_;
    AVFormatContext* format_ = nullptr;
    CodecContext picture_;
    CodecContext sound_;
    int pictureStream_ = -1;
    int soundStream_ = -1;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* scale_ = nullptr;
    SwrContext* resample_ = nullptr;
    int sourceWidth_ = 0, sourceHeight_ = 0, width_ = 0, height_ = 0;
    double firstTime_ = -1, lastTime_ = 0;
    std::vector<std::int16_t> samples_;
};

}  // namespace

}  // namespace platform

// C linkage and default visibility keep the plain name exported; it must equal kVideoRunSymbol,
// which the decoder looks up with dlsym. The call blocks until the video ends, fails or is
// stopped, and the worker on the stack frees its FFmpeg contexts before returning.
extern "C" __attribute__((visibility("default"))) void tilefall_video_run(
    platform::VideoFeed& feed, const char* source, bool isAddress, platform::VideoFeed::Bounds bounds) {
    platform::VideoWorker worker(feed, bounds);
    worker.Run(source, isAddress);
}
