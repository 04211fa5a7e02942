#pragma once

#include <QFlags>
#include <QPoint>
#include <QString>
#include <QWidget>

class TMyImageList;

// A button drawn as one frame of a three-frame strip (normal, highlighted, pressed) from an
// image list. It paints only the frame's opaque pixels, so the screen's background shows
// through the rest.
class TTransparentButton : public QWidget {
    Q_OBJECT

public:
    enum TStylElement {
        tbs_Highlighted = 0x1, // the mouse over the button shows frame 1
        tbs_Pressed = 0x2,     // the left button held down shows frame 2
        tbs_DefPos = 0x4,      // the button sits at its image's default position
    };
    Q_DECLARE_FLAGS(TStyl, TStylElement)

    explicit TTransparentButton(QWidget* parent = nullptr);

    int BitmapNormal() const { return m_bitmapNormal; }
    void SetBitmapNormal(int index);

    // 0 normal, 1 highlighted, 2 pressed: the frame the button shows.
    int Stan() const { return m_stan; }
    void SetStan(int stan);

    // Not owned; the list outlives every button that draws from it.
    TMyImageList* ImageList() const { return m_imageList; }
    void SetImageList(TMyImageList* imageList);

    TStyl Style() const { return m_style; }
    void SetStyle(TStyl style);

    // Draws nothing in the normal state, so only the highlight and the press are seen.
    bool HideNormal() const { return m_hideNormal; }
    void SetHideNormal(bool hideNormal);

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitToImage();

    int m_bitmapNormal = 0;
    int m_stan = 0;
    TMyImageList* m_imageList = nullptr;
    TStyl m_style;
    bool m_hideNormal = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TTransparentButton::TStyl)

// The button every screen uses: highlighted under the mouse, pressed while held, with the
// hand cursor and a hint, at position on parent showing image bitmapNormal of imageList.
TTransparentButton* CreateStandardButton(QWidget* parent, TMyImageList* imageList, QPoint position,
                                         int bitmapNormal, const QString& hint);
