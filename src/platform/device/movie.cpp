/*
 * Plays a video file on the calling thread, decoding it frame by frame and showing each picture at
 * its own time. `play` opens a decoder, then repeats `advance`, `time` and `picture`; the last two
 * read the frame that `advance` left behind, so they need a successful `advance` first. `show`
 * passes the picture through the overlay to the display. Packets of other streams, such as sound,
 * are dropped.
 */
#include "platform/device/movie.h"

#include <SDL.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <thread>

#include "platform/device/resources.h"
#include "platform/log.h"
#include "platform/render/display.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"

namespace movie {
namespace {

/// Gives the pictures of a file's video, one after the other.
class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    ~Decoder() {
        sws_freeContext(converter_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&file_);
    }

    bool open(const std::string& path) {
        av_log_set_level(AV_LOG_QUIET);
        if (avformat_open_input(&file_, path.c_str(), nullptr, nullptr) < 0) return false;
        if (avformat_find_stream_info(file_, nullptr) < 0) return false;
        const AVCodec* kind = nullptr;
        stream_ = av_find_best_stream(file_, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (stream_ < 0) return false;
        codec_ = avcodec_alloc_context3(kind);
        return avcodec_parameters_to_context(codec_, file_->streams[stream_]->codecpar) >= 0 &&
               avcodec_open2(codec_, kind, nullptr) >= 0;
    }

    /// False at the end, and where the file is damaged.
    bool advance() {
        // EAGAIN means that the decoder wants input, so packets are fed until a frame comes out.
        // When the file has no more, a null packet makes the decoder hand over the frames it still
        // holds, after which it answers AVERROR_EOF.
        while ((status_ = avcodec_receive_frame(codec_, frame_)) == AVERROR(EAGAIN)) {
            const bool more = av_read_frame(file_, packet_) >= 0;
            if (!more || packet_->stream_index == stream_)
                status_ = avcodec_send_packet(codec_, more ? packet_ : nullptr);
            av_packet_unref(packet_);
            // `status_` is still EAGAIN after a packet of another stream, which is no failure.
            if (status_ < 0 && status_ != AVERROR(EAGAIN)) return false;
        }
        return status_ >= 0;
    }

    bool reached_end() const { return status_ == AVERROR_EOF; }

    // Turns the timestamp into seconds: 90 in a time base of 1/30 gives 3. A frame without a
    // timestamp gives 0 and so is shown without waiting.
    double time() const {
        if (frame_->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
        return static_cast<double>(frame_->best_effort_timestamp) * av_q2d(file_->streams[stream_]->time_base);
    }

    Picture picture() {
        const int width = frame_->width, height = frame_->height, stride = width * 4;
        converter_ = sws_getCachedContext(converter_, width, height, static_cast<AVPixelFormat>(frame_->format), width,
                                          height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!converter_) return {};
        const std::size_t size = static_cast<std::size_t>(stride) * height;
        std::vector<std::uint8_t> rgba(size + AV_INPUT_BUFFER_PADDING_SIZE);  // the converter writes whole blocks
        std::uint8_t* planes[4] = {rgba.data()};
        const int strides[4] = {stride};
        sws_scale(converter_, frame_->data, frame_->linesize, 0, height, planes, strides);
        rgba.resize(size);
        return pictures::from_pixels(width, height, std::move(rgba));
    }

private:
    AVFormatContext* file_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = av_packet_alloc();
    AVFrame* frame_ = av_frame_alloc();
    SwsContext* converter_ = nullptr;
    int stream_ = -1;
    int status_ = 0;
};

/// Fills the screen and keeps the picture's proportions.
void show(const Picture& picture) {
    if (!picture) return;
    const Vec2 natural = pictures::size_of(picture);
    // The larger scale covers the screen and the excess is cut off: 1600x800 on a 1200x900 screen
    // grows by 1.125 to 1800x900, with its corner at x = -300.
    const Vec2 size = natural * std::max(screen::width() / natural.x, screen::height() / natural.y);
    const Vec2 corner = (screen::size() - size) / 2.0f;
    overlay::draw({corner.x, corner.y, size.x, size.y}, picture);
    display::draw();
    overlay::clear();
}

}  // namespace

void play(std::string_view file) {
    Decoder decoder;
    if (!decoder.open(resources::path(file))) return logs::warning("The movie {} is missing or damaged", file);

    const auto start = std::chrono::steady_clock::now();
    while (decoder.advance()) {
        // With no display open the file is still decoded, without waiting, so damage is reported
        // all the same.
        if (!display::is_open()) continue;
        // This looks at the event queue but leaves the quit event in it for the next reader.
        if (SDL_QuitRequested()) return;
        // Counted from the start, so delays don't add up; a late picture is shown at once.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(decoder.time()));
        show(decoder.picture());
    }
    if (!decoder.reached_end()) logs::warning("The movie {} is damaged", file);
}

}  // namespace movie
