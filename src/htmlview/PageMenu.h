#pragma once

#include <QMenu>

class PageViewer;

// The menu the right mouse button opens over a page: a larger or smaller font, within the
// viewer's bounds (the item at its bound is disabled), and printing. Every screen that shows
// pages offers the same.
class PageMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int FontStep = 2;

    PageMenu(PageViewer& viewer, QWidget* parent);

    QAction* _UpperFont;
    QAction* _LowerFont;
    QAction* _Print;

    // The font two points larger or smaller, the page shown anew.
    void UpperFont();
    void LowerFont();

private:
    PageViewer& m_viewer;

    void KeepItemsInStep();
};
