#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>

class QLabel;
class TFreshOnMouse;

// The open list of a drop-down cell: its picture over an olive ground, the cell's current text
// as the title with a dashed line under it, and up to nine entries that turn yellow under the
// mouse. It lies on the screen beside the cell, not inside it, so it may reach past the cell.
// A mouse move over the screen's own surface (its background) closes it.
class DropDownPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxEntries = 9;
    static constexpr int EntryLeft = 8;
    static constexpr int FirstEntryTop = 32;
    static constexpr int EntryPitch = 20;

    explicit DropDownPanel(QWidget* screen);

    QLabel* lbl_Panel_Tyt;
    QLabel* Label1; // the separator
    std::array<TFreshOnMouse*, MaxEntries> Entries{};

    void SetPicture(const QImage& picture);
    // The title's, the separator's and the entries' font.
    void SetEntryFont(const QFont& font);

    // Fills the entries (at most MaxEntries), each `entryWidth` wide, titles the list and shows
    // it over `cell`, the face of the cell it belongs to, as wide as that face: downward from
    // the cell's top, or upward to the cell's bottom when it would reach LowestBottom.
    // `bottomMargin` is the room under the title and the entries beyond their own.
    void Open(const QRect& cell, const QString& title, const QStringList& entries, int entryWidth,
              int bottomMargin);

    // A list whose bottom would reach this line of the screen opens upward instead.
    static constexpr int LowestBottom = 475;

Q_SIGNALS:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage m_picture;
};

// A drop-down cell as the exercises draw it: a face picture behind the text with a small
// arrow marker in its lower right corner; a click opens the list of entries (downward, or
// upward when the list would reach the screen's lower edge) and reports the entry picked.
// The cell knows nothing of right and wrong: the screen that owns it decides what a pick
// means and whether the cell may still be opened.
//
// A table cell uses it as it is: SetEntries once per exercise, PlaceAtText (or setGeometry)
// for the cell, the pictures from the exercise's descriptor, SetOpenable(false) once the
// exercise is over.
class DropDownCell : public QWidget {
    Q_OBJECT

public:
    // The text starts this far in from the face's left edge.
    static constexpr int TextInset = 8;
    // A list whose bottom would reach this line of the screen opens upward instead.
    static constexpr int LowestListBottom = DropDownPanel::LowestBottom;

    explicit DropDownCell(QWidget* screen);

    // The text's font and the entries' font (bold in the exercises).
    void SetFonts(const QFont& textFont, const QFont& entryFont);
    void SetTextColour(const QColor& colour);
    void SetFacePicture(const QImage& picture);
    void SetMarkerPicture(const QImage& picture);
    void SetPanelPicture(const QImage& picture) { m_panel->SetPicture(picture); }

    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    // At most MaxEntries are kept.
    void SetEntries(const QStringList& entries);
    const QStringList& Entries() const { return m_entries; }
    // The widest entry in the entries' font: the width every entry and the text get.
    int EntryWidth() const { return m_entryWidth; }
    // One line of the text's font.
    int TextHeight() const;

    // Places the cell so that its text starts at (textLeft, top): the face reaches TextInset
    // pixels to either side of the widest entry and one pixel below the text.
    void PlaceAtText(int textLeft, int top);

    // Whether a click opens the list; the cursor tells the pupil.
    void SetOpenable(bool openable);
    bool Openable() const { return m_openable; }

    void OpenList();
    void CloseList();
    DropDownPanel& Panel() const { return *m_panel; }

Q_SIGNALS:
    void opened();
    // An entry was picked (0-based); the cell shows it already and the list has closed.
    void picked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DropDownPanel* m_panel;
    QFont m_textFont;
    QColor m_textColour = Qt::black;
    QImage m_face;
    QImage m_marker;
    QString m_text;
    QStringList m_entries;
    int m_entryWidth = 0;
    bool m_openable = true;
};
