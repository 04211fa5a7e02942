#pragma once

#include <QImage>
#include <QWidget>

enum TQuality {
    quHi,  // every point of the bands
    quLow, // every other point, in a checkerboard
};

enum TShadowPos { shTopLeft, shTopRight, shBottomLeft, shBottomRight };

// Darkens the two bands of image that make a shadow on the given side, each band width pixels
// wide: every colour component loses intensity, a result below 0 becoming 1 and, for a
// negative intensity, one above 255 becoming 254. Points of the bands outside the image are
// skipped.
void DarkenShadow(QImage& image, int intensity, TQuality quality, TShadowPos position, int width);

// A drop shadow: darkens two edges of whatever the screen shows beneath it. It has no look of
// its own and lets the mouse through to what lies beneath.
class TShadow : public QWidget {
    Q_OBJECT

public:
    explicit TShadow(QWidget* parent = nullptr);

    int ShadowIntensity() const { return m_intensity; }
    void SetShadowIntensity(int intensity);

    TQuality ShadowQuality() const { return m_quality; }
    void SetShadowQuality(TQuality quality);

    TShadowPos ShadowPosition() const { return m_position; }
    void SetShadowPosition(TShadowPos position);

    int ShadowWidth() const { return m_width; }
    void SetShadowWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Beneath() const;

    int m_intensity = 60;
    TQuality m_quality = quLow;
    TShadowPos m_position = shBottomRight;
    int m_width = 4;
};
