/*
 * Writes a list of same-sized images as an AVI file whose frames are PNG-encoded by FFmpeg.
 * WriteAviClip first validates the list with CheckFrames. It then drives one AviEncoder through
 * open, one write per frame and finish, and stops at the first failure message. If the file was
 * already created, it closes it with abandon and deletes it. Each step returns an empty QString on
 * success and a message otherwise, which WriteAviClip prefixes with the path.
 */
#include "ClipWriter.h"

#include "platform/FfmpegHandles.h"

#include <QFile>

#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Deleter for the owned output context. avio_closep sets pb to null, so after finish or abandon it
// closes nothing twice.
struct OutputFreer {
    void operator()(AVFormatContext* output) const {
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};
using OutputPtr = std::unique_ptr<AVFormatContext, OutputFreer>;

QString FfmpegMessage(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// One clip being written: the container, its single video stream and the encoder.
class AviEncoder {
public:
    // Returns an error message, empty on success.
    QString open(const QByteArray& fileName, QSize size, int framesPerSecond) {
        AVFormatContext* output = nullptr;
        // The "avi" name picks the muxer. Nothing is opened on disk until avio_open.
        int result = avformat_alloc_output_context2(&output, nullptr, "avi", fileName.constData());
        if (result < 0)
            return QStringLiteral("cannot make an AVI container: ") + FfmpegMessage(result);
        // Owned from here on, so any later early return frees the context through OutputFreer.
        m_output.reset(output);

        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PNG);
        if (!encoder)
            return QStringLiteral("FFmpeg has no PNG encoder");
        // The stream belongs to the output context and is freed with it, hence a plain pointer.
        m_stream = avformat_new_stream(output, nullptr);
        m_codec.reset(avcodec_alloc_context3(encoder));
        if (!m_stream || !m_codec)
            return QStringLiteral("out of memory");
        m_codec->width = size.width();
        m_codec->height = size.height();
        m_codec->pix_fmt = AV_PIX_FMT_RGB24;
        // A time base of 1/fps makes a frame's pts its index: frame 3 at 25 fps has pts 3, that is
        // 0.12 s.
        m_codec->time_base = AVRational{1, framesPerSecond};
        m_codec->framerate = AVRational{framesPerSecond, 1};
        // The flag must be set before avcodec_open2 for the encoder to emit its header out of
        // band.
        if (output->oformat->flags & AVFMT_GLOBALHEADER)
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((result = avcodec_open2(m_codec.get(), encoder, nullptr)) < 0 ||
            (result = avcodec_parameters_from_context(m_stream->codecpar, m_codec.get())) < 0)
            return QStringLiteral("cannot set up the PNG encoder: ") + FfmpegMessage(result);
        // avformat_write_header may change the stream's time base, which is why writePackets
        // rescales every packet.
        m_stream->time_base = m_codec->time_base;
        m_stream->avg_frame_rate = m_codec->framerate;

        // Only now does the file exist; m_fileCreated tells WriteAviClip that a later failure must
        // remove it.
        if ((result = avio_open(&output->pb, fileName.constData(), AVIO_FLAG_WRITE)) < 0)
            return QStringLiteral("cannot create the file: ") + FfmpegMessage(result);
        m_fileCreated = true;
        if ((result = avformat_write_header(output, nullptr)) < 0)
            return QStringLiteral("cannot write the AVI header: ") + FfmpegMessage(result);

        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        if (!m_frame || !m_packet)
            return QStringLiteral("out of memory");
        m_frame->format = AV_PIX_FMT_RGB24;
        m_frame->width = size.width();
        m_frame->height = size.height();
        // Alignment 0 lets FFmpeg pad rows, so linesize may exceed width*3; write therefore copies
        // row by row.
        if ((result = av_frame_get_buffer(m_frame.get(), 0)) < 0)
            return QStringLiteral("out of memory");
        return {};
    }

    QString write(const QImage& image, int64_t index) {
        // The encoder may still reference the previous frame's buffer, so a writable buffer is
        // ensured before overwriting.
        int result = av_frame_make_writable(m_frame.get());
        if (result < 0)
            return FfmpegMessage(result);
        // QImage's RGB888 holds the bytes red, green, blue in order, as FFmpeg's RGB24.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        // Copies width*3 bytes per row because both strides may be padded: a 10-pixel row copies
        // 30 bytes. CheckFrames guarantees the size matches the frame buffer.
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(m_frame->data[0] + y * m_frame->linesize[0], rgb.constScanLine(y),
                        static_cast<size_t>(rgb.width()) * 3);
        m_frame->pts = index;
        if ((result = avcodec_send_frame(m_codec.get(), m_frame.get())) < 0)
            return QStringLiteral("cannot encode frame %1: ").arg(index + 1) +
                   FfmpegMessage(result);
        // Drains whatever packets the encoder has ready after each frame.
        return writePackets();
    }

    QString finish() {
        // A null frame starts draining, so writePackets then receives the remaining packets until
        // AVERROR_EOF.
        const int result = avcodec_send_frame(m_codec.get(), nullptr);
        if (result < 0)
            return FfmpegMessage(result);
        if (QString failure = writePackets(); !failure.isEmpty())
            return failure;
        // The trailer completes the container, and closing then flushes the file; a failed close
        // also counts as failure.
        const int trailer = av_write_trailer(m_output.get());
        if (trailer < 0)
            return QStringLiteral("cannot finish the file: ") + FfmpegMessage(trailer);
        const int closed = avio_closep(&m_output->pb);
        return closed < 0 ? QStringLiteral("cannot close the file: ") + FfmpegMessage(closed)
                          : QString();
    }

    bool fileCreated() const { return m_fileCreated; }

    // Closes the file so that the caller can remove it.
    void abandon() {
        // Only the file handle is closed; the context and the encoder stay allocated until the
        // AviEncoder is destroyed.
        if (m_output)
            avio_closep(&m_output->pb);
    }

private:
    QString writePackets() {
        for (;;) {
            int result = avcodec_receive_packet(m_codec.get(), m_packet.get());
            // EAGAIN means the encoder wants another frame, and EOF means draining is over; both
            // end this round without error.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return {};
            if (result < 0)
                return QStringLiteral("cannot encode: ") + FfmpegMessage(result);
            av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            // av_interleaved_write_frame takes over the packet's data and resets it, so the same
            // packet can receive the next one.
            if ((result = av_interleaved_write_frame(m_output.get(), m_packet.get())) < 0)
                return QStringLiteral("cannot write to the file: ") + FfmpegMessage(result);
        }
    }

    OutputPtr m_output;
    AVStream* m_stream = nullptr;
    CodecPtr m_codec;
    FramePtr m_frame;
    PacketPtr m_packet;
    bool m_fileCreated = false;
};

QString CheckFrames(const std::vector<QImage>& frames, int framesPerSecond) {
    // Checked before opening, so an unusable list creates no file.
    if (frames.empty())
        return QStringLiteral("a clip needs at least one frame");
    if (framesPerSecond <= 0)
        return QStringLiteral("the frame rate must be positive, not %1").arg(framesPerSecond);
    const QSize size = frames.front().size();
    // Only frame 1 needs the emptiness test, since every other frame must match its size.
    if (size.isEmpty())
        return QStringLiteral("frame 1 is empty");
    for (size_t i = 1; i < frames.size(); ++i) {
        // A third frame of 320x200 after a first of 320x240 gives "frame 3 is 320x200, frame 1 is
        // 320x240".
        if (frames[i].size() != size)
            return QStringLiteral("frame %1 is %2x%3, frame 1 is %4x%5")
                .arg(i + 1)
                .arg(frames[i].width())
                .arg(frames[i].height())
                .arg(size.width())
                .arg(size.height());
    }
    return {};
}

} // namespace

bool WriteAviClip(const QString& path, const std::vector<QImage>& frames, int framesPerSecond,
                  QString* error) {
    QString failure = CheckFrames(frames, framesPerSecond);
    if (failure.isEmpty()) {
        AviEncoder encoder;
        failure = encoder.open(QFile::encodeName(path), frames.front().size(), framesPerSecond);
        for (size_t i = 0; failure.isEmpty() && i < frames.size(); ++i)
            failure = encoder.write(frames[i], static_cast<int64_t>(i));
        if (failure.isEmpty())
            failure = encoder.finish();
        // A failure before avio_open leaves no file. After it, even a failed finish leaves a
        // partial file, which is closed and removed.
        if (!failure.isEmpty() && encoder.fileCreated()) {
            encoder.abandon();
            QFile::remove(path);
        }
    }
    if (failure.isEmpty())
        return true;
    // error may be null when the caller needs only the result.
    if (error)
        *error = path + QStringLiteral(": ") + failure;
    return false;
}
