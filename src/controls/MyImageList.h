#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <stdexcept>
#include <vector>

class QPainter;

// A picture the list refuses. message() is the text the pupil sees; file() names the picture
// so that the caller can point at it even where the text itself does not.
class ImageListError : public std::runtime_error {
public:
    ImageListError(const QString& message, const QString& file);

    QString message() const { return m_message; }
    QString file() const { return m_file; }
    // The message as the user sees it: the file is named even where the text leaves it out.
    QString UserText() const;

private:
    QString m_message;
    QString m_file;
};

// One picture of the list: a strip of equally wide frames side by side, frame 0 at the left.
struct TMyBitmap {
    int frameWidth = 0;
    // Already masked: the pixels of the transparent colour have alpha 0, so drawing is a plain
    // blend with no per-paint colour keying.
    QImage picture;
    int defaultTop = 0;
    int defaultLeft = 0;
};

// The pictures the picture buttons draw, referred to by index from every screen.
class TMyImageList {
public:
    // What the list answers for an index it does not hold: the size and position of an empty
    // button.
    static constexpr int MissingSize = 33;

    // Loads the strip and appends it; returns its index. Throws ImageListError when the file
    // cannot be read or its width is not a whole number of frames.
    int AddPicture(const QString& file, int frames, int top, int left);

    int Count() const { return static_cast<int>(m_bitmaps.size()); }
    int FrameWidth(int index) const;
    int FrameHeight(int index) const;
    int DefaultLeft(int index) const;
    int DefaultTop(int index) const;
    void SetDefaultPosition(int index, int left, int top);

    // Draws the part of the frame that falls inside clip, frame pixel (x, y) landing on (x, y)
    // of the painter; the transparent pixels leave what is already there.
    void DrawFrame(QPainter& painter, const QRect& clip, int index, int frame) const;

private:
    const TMyBitmap* Find(int index) const;

    std::vector<TMyBitmap> m_bitmaps;
};
