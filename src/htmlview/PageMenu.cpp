/*
 * A context menu bound to one PageViewer. Its font items step the viewer's default size by
 * FontStep and redisplay the page, and its print item goes straight to the viewer's print dialog.
 * KeepItemsInStep runs at construction, before each popup and after each font change, so the
 * enabled items match the viewer's current size.
 */
#include "PageMenu.h"

#include "htmlview/PageViewer.h"

PageMenu::PageMenu(PageViewer& viewer, QWidget* parent)
    : QMenu(parent)
    , _UpperFont(addAction(QStringLiteral("Zwiększ czcionkę")))
    , _LowerFont(addAction(QStringLiteral("Zmniejsz czcionkę")))
    , m_viewer(viewer) {
    addSeparator();
    _Print = addAction(QStringLiteral("Drukuj"));
    connect(_UpperFont, &QAction::triggered, this, &PageMenu::UpperFont);
    connect(_LowerFont, &QAction::triggered, this, &PageMenu::LowerFont);
    connect(_Print, &QAction::triggered, &viewer, &PageViewer::PrintWithDialog);
    // The viewer's size can be set from outside this menu, so the items are synchronised again
    // just before the menu opens.
    connect(&viewer, &PageViewer::contextMenuRequested, this, [this](QPoint position) {
        KeepItemsInStep();
        popup(position);
    });
    KeepItemsInStep();
}

void PageMenu::UpperFont() {
    // For example, a size of 26 is below 28 and rises to 28. KeepItemsInStep then disables the
    // item. SetDefFontSize clamps, so a step past the bound stops at the bound.
    if (m_viewer.DefFontSize() < PageViewer::LargestFontSize) {
        m_viewer.SetDefFontSize(m_viewer.DefFontSize() + FontStep);
        m_viewer.Reload();
    }
    KeepItemsInStep();
}

void PageMenu::LowerFont() {
    if (m_viewer.DefFontSize() > PageViewer::SmallestFontSize) {
        m_viewer.SetDefFontSize(m_viewer.DefFontSize() - FontStep);
        m_viewer.Reload();
    }
    KeepItemsInStep();
}

void PageMenu::KeepItemsInStep() {
    _UpperFont->setEnabled(m_viewer.DefFontSize() < PageViewer::LargestFontSize);
    _LowerFont->setEnabled(m_viewer.DefFontSize() > PageViewer::SmallestFontSize);
}
