#pragma once

#include "htmlview/PageScan.h"

#include <QStringList>
#include <QTextBrowser>

class QPrinter;
class UserMessages;

// The page viewer of every reference screen: shows an HTML page of the content (old-style
// markup with tables, font tags and pictures; Windows-1250, or UTF-8 when the page was saved
// so) on white in "Times New Roman", follows the page's links by itself after reporting each
// click, reports the start and end of loading and every script of a page, changes its default
// font size and prints. A page, a link or a picture never reaches outside the root its page
// was loaded from. Text cannot be selected: the pupil reads, clicks links and scrolls.
class PageViewer : public QTextBrowser {
    Q_OBJECT

public:
    static constexpr int HistoryCapacity = 30;
    static constexpr int SmallestFontSize = 12;
    static constexpr int LargestFontSize = 28;
    // The default font size in points, as the pages were written for.
    static constexpr int StartFontSize = 12;

    PageViewer(UserMessages& messages, QWidget* parent);

    // Loads root + fragment (a backslash fragment below the root, matched without regard to
    // letter case). A page that is missing or unreadable, or a fragment that climbs out of the
    // root, is reported with "Can't locate file: " and the name; the page on show stays. False
    // then.
    bool LoadPage(const QString& root, const QString& fragment);
    // Shows the loaded page anew, at the current font size.
    void Reload();
    // The resolved path of the page on show; empty before the first page.
    const QString& CurrentFile() const { return m_file; }
    // Its name alone, as the screens compare it.
    QString CurrentFileName() const;

    int DefFontSize() const { return m_fontSize; }
    // Points, kept within 12…28; takes effect at once.
    void SetDefFontSize(int points);

    // The pages shown, oldest first: the last thirty fragments (below their roots).
    const QStringList& History() const { return m_history; }
    // Back to the page shown before this one; false when there is none.
    bool GoBack();

    // Prints the printer's pages of the page on show (as many as it has) with margins of 2 cm.
    void Print(QPrinter& printer);
    // The pages the program always asks for: 1 to 999, that is all of them.
    static void PresetPages(QPrinter& printer);
    // Asks for the printer with the pages preset to 1…999; with no printer installed the
    // dialog offers a PDF file. Nothing happens when the pupil cancels.
    void PrintWithDialog();

Q_SIGNALS:
    // A link was clicked: its target frame (empty when none) and its address as the page
    // gives it. Emitted before the viewer follows the link.
    void hotSpotTargetClick(const QString& target, const QString& address);
    // true when loading or formatting starts, false when it has ended.
    void processing(bool started);
    // A script found in the loaded page, with its text.
    void script(const QString& text);
    // The right mouse button on the page, at this global position.
    void contextMenuRequested(QPoint globalPosition);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    UserMessages& m_messages;
    QString m_root;
    QString m_fragment;
    QString m_file;
    QString m_html;
    PageScan m_scan;
    QStringList m_history;
    QStringList m_historyRoots;
    int m_fontSize = StartFontSize;

    void FollowLink(const QUrl& link);
    // The fragment of a name written in the page, below the page's own folder.
    QString FragmentBesidePage(const QString& name) const;
    bool Show(const QString& root, const QString& fragment, bool remember);
    void ApplyFont();
};
