/*
 * Implements the FFmpeg module's three media functions and hands them out through one exported
 * entry point. Each call opens the file afresh through OpenInput and picks the best decodable
 * stream of the wanted kind. It then reads only what it needs: durations for a sound, frame-rate
 * fields for a clip, or every video packet for the frames. DecodeClipFrames sends each packet to
 * the decoder and drains the decoded frames after each send. It converts them to RGB32 QImages
 * through a FrameConverter that reuses its scaler, and flushes the decoder at the end. The FFmpeg
 * objects are held by unique_ptrs, so each early return frees them.
 */
#include "FfmpegHandles.h"
#include "FfmpegModule.h"

#include <QFile>

#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// Content files are not trusted. A damaged one is reported to the pupil with its name by the
// caller, so FFmpeg's own console messages would only repeat it.
void SilenceFfmpeg() {
    static std::once_flag once;
    // call_once sets the level a single time, even when probes run on several threads at once.
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

struct InputCloser {
    // avformat_close_input takes the pointer's address to null it, hence the parameter copy.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;

// Opens a file and reads its stream parameters. A null format name lets FFmpeg recognise the
// format from the contents.
InputPtr OpenInput(const QString& path, const char* formatName) {
    SilenceFfmpeg();
    const AVInputFormat* format = formatName ? av_find_input_format(formatName) : nullptr;
    AVFormatContext* context = nullptr;
    // avformat_open_input frees the context itself when it fails, so the context is wrapped in an
    // owner only after it succeeds.
    if (avformat_open_input(&context, QFile::encodeName(path).constData(), format, nullptr) < 0)
        return {};
    InputPtr input(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return {};
    return input;
}

// The index of the best stream of the kind whose decoder FFmpeg has, or -1.
int FindDecodableStream(AVFormatContext* input, AVMediaType type, const AVCodec** decoder) {
    const int index = av_find_best_stream(input, type, -1, -1, decoder, 0);
    // Each negative error code, whether no such stream or no decoder, becomes -1.
    return index >= 0 ? index : -1;
}

bool IsPositive(AVRational rate) {
    // A rate with a zero or negative part counts as unknown, so the caller moves on to the next
    // field.
    return rate.num > 0 && rate.den > 0;
}

class FrameConverter {
public:
    QImage convert(const AVFrame& frame) {
        const auto format = static_cast<AVPixelFormat>(frame.format);
        // sws_getCachedContext reuses the given context when the sizes and formats match, and
        // otherwise frees it and makes a new one. Releasing the context first keeps the unique_ptr
        // from freeing it a second time.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height, format,
                                            frame.width, frame.height, AV_PIX_FMT_RGB32,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_scaler)
            return {};
        uint8_t* data[4] = {};
        int lineSizes[4] = {};
        // With 32-byte alignment the rows may be padded, so lineSizes[0] can exceed width * 4; it
        // is passed to QImage as the stride.
        if (av_image_alloc(data, lineSizes, frame.width, frame.height, AV_PIX_FMT_RGB32, 32) < 0)
            return {};
        sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, data, lineSizes);
        // AV_PIX_FMT_RGB32 is a native-endian 0xAARRGGBB word per pixel, as QImage's RGB32.
        QImage image =
            QImage(data[0], frame.width, frame.height, lineSizes[0], QImage::Format_RGB32).copy();
        av_freep(&data[0]);
        return image;
    }

private:
    std::unique_ptr<SwsContext, ScalerFreer> m_scaler;
};

} // namespace

namespace {

std::optional<qint64> ProbeSoundLength(const QString& path) {
    const InputPtr input = OpenInput(path, nullptr);
    if (!input)
        return std::nullopt;
    const AVCodec* decoder = nullptr;
    const int index = FindDecodableStream(input.get(), AVMEDIA_TYPE_AUDIO, &decoder);
    if (index < 0)
        return std::nullopt;
    const AVStream* stream = input->streams[index];
    // The stream's own duration is preferred: 44100 in a time base of 1/44100 rescales to 1000 ms.
    if (stream->duration != AV_NOPTS_VALUE)
        return av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    // The container duration is in AV_TIME_BASE units (microseconds), so 2500000 gives 2500 ms.
    if (input->duration != AV_NOPTS_VALUE)
        return av_rescale(input->duration, 1000, AV_TIME_BASE);
    // A sound whose length is unknown still counts as readable and is reported as 0 ms long.
    return 0;
}

std::optional<double> ProbeClipFrameRate(const QString& path) {
    const InputPtr input = OpenInput(path, "avi");
    if (!input)
        return std::nullopt;
    const AVCodec* decoder = nullptr;
    const int index = FindDecodableStream(input.get(), AVMEDIA_TYPE_VIDEO, &decoder);
    if (index < 0)
        return std::nullopt;
    const AVStream* stream = input->streams[index];
    // avg_frame_rate is tried first, then r_frame_rate, then the inverse of the time base: a time
    // base of 1/15 gives 15 frames a second.
    if (IsPositive(stream->avg_frame_rate))
        return av_q2d(stream->avg_frame_rate);
    if (IsPositive(stream->r_frame_rate))
        return av_q2d(stream->r_frame_rate);
    if (IsPositive(stream->time_base))
        return 1.0 / av_q2d(stream->time_base);
    return std::nullopt;
}

std::vector<QImage> DecodeClipFrames(const QString& path) {
    std::vector<QImage> frames;
    const InputPtr input = OpenInput(path, "avi");
    if (!input)
        return frames;
    const AVCodec* decoder = nullptr;
    const int index = FindDecodableStream(input.get(), AVMEDIA_TYPE_VIDEO, &decoder);
    if (index < 0)
        return frames;
    const CodecPtr codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), input->streams[index]->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return frames;

    const PacketPtr packet(av_packet_alloc());
    const FramePtr frame(av_frame_alloc());
    FrameConverter converter;
    const auto receiveFrames = [&] {
        for (;;) {
            const int result = avcodec_receive_frame(codec.get(), frame.get());
            // EAGAIN means the decoder wants another packet, and EOF means it is drained after the
            // flush; neither one counts as damage.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            if (result < 0)
                return false;
            QImage image = converter.convert(*frame);
            // The frame is unreferenced before the next receive, so its buffers are not kept
            // across calls.
            av_frame_unref(frame.get());
            if (image.isNull())
                return false;
            frames.push_back(std::move(image));
        }
    };

    bool intact = true;
    while (intact && av_read_frame(input.get(), packet.get()) >= 0) {
        // Packets of other streams, such as sound, are skipped here but still unreferenced below.
        if (packet->stream_index == index) {
            // An empty chunk repeats the frame before it: AVI writers store unchanged frames so.
            if (packet->size > 0)
                intact = avcodec_send_packet(codec.get(), packet.get()) >= 0 && receiveFrames();
            else if (!frames.empty())
                frames.push_back(frames.back());
        }
        // av_read_frame fills the packet anew on each pass, so the old contents are released
        // first.
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder the input has ended, so the frames it still holds come out.
    // After damage this step is skipped, so only the frames before the damage are kept.
    if (intact && avcodec_send_packet(codec.get(), nullptr) >= 0)
        receiveFrames();
    return frames;
}

} // namespace

extern "C" Q_DECL_EXPORT const FfmpegMediaFunctions* zelmora_ffmpeg_media() {
    // The table is a function-local static, so the returned pointer stays valid for as long as the
    // module is loaded.
    static const FfmpegMediaFunctions functions{ProbeSoundLength, ProbeClipFrameRate,
                                                DecodeClipFrames};
    return &functions;
}
