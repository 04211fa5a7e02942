/*
 * A QTextBrowser that loads pages itself rather than letting the browser navigate. Show reads the
 * file, scans and decodes it, records the root, fragment, path and history, sets the HTML and
 * emits the page's scripts, with the processing signals before and after. Clicked links reach
 * FollowLink, which reports them and then resolves them against the current page's folder.
 * loadResource serves only pictures from inside the root. The font size is kept in points and
 * turned into pixels, and Reload sets the kept HTML again so that a new size takes effect.
 */
#include "PageViewer.h"

#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/UserMessages.h"
#include "shell/RootedFragment.h"

#include <QAbstractPrintDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

constexpr int PrintMarginMillimetres = 20;
constexpr int FirstPrintedPage = 1;
constexpr int LastPrintedPage = 999;

// Old pages mark their fixed-pitch text with these; they should not fall back to the serif.
const char* const FixedPitchStyle = "pre, code, tt, kbd, samp { font-family: \"Courier New\"; }";

bool IsWebAddress(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    // An empty scheme is a relative name, and file: counts as local. Any other scheme, such as
    // http or mailto, is a web address.
    return !scheme.isEmpty() && scheme != QStringLiteral("file");
}

QString Backslashed(QString name) {
    // Names written with slashes in a page take the backslash form used by the fragments.
    return name.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

PageViewer::PageViewer(UserMessages& messages, QWidget* parent)
    : QTextBrowser(parent)
    , m_messages(messages) {
    // Navigation stays with FollowLink so that the root, the containment check and the history are
    // kept.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Selection flags are left out, so text cannot be selected.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFrameShape(QFrame::NoFrame);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    // The default style sheet applies to every page set after it.
    document()->setDefaultStyleSheet(QString::fromLatin1(FixedPitchStyle));
    ApplyFont();
    connect(this, &QTextBrowser::anchorClicked, this, &PageViewer::FollowLink);
}

bool PageViewer::LoadPage(const QString& root, const QString& fragment) {
    return Show(root, fragment, true);
}

bool PageViewer::Show(const QString& root, const QString& fragment, bool remember) {
    Q_EMIT processing(true);
    const QString path = ResolvePath(root, fragment);
    QFile file(path);
    // The || stops before the file is opened when the fragment climbs out of the root. On failure
    // none of the m_ fields change, so the page on show stays, and processing(false) closes the
    // earlier processing(true).
    if (!StaysInsideRoot(fragment.toStdString()) || !file.open(QIODevice::ReadOnly)) {
        Q_EMIT processing(false);
        m_messages.showMessage(QStringLiteral("Can't locate file: ") +
                               QDir::toNativeSeparators(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    m_scan = ScanPage(view);
    // Uses the same test as ScanPage, so the view and the scan read the bytes the same way.
    m_html = PageIsUtf8(view) ? QString::fromUtf8(bytes) : FromCp1250(view);
    // m_root must be set before setHtml, because loadResource resolves the page's pictures against
    // it.
    m_root = root;
    m_fragment = fragment;
    m_file = path;
    // GoBack passes false, so a page it returns to is not pushed a second time.
    if (remember) {
        m_history.append(fragment);
        m_historyRoots.append(root);
        // The two lists shrink together and stay parallel. A 31st page drops the oldest fragment
        // and its root.
        while (m_history.size() > HistoryCapacity) {
            m_history.removeFirst();
            m_historyRoots.removeFirst();
        }
    }
    setHtml(m_html);
    // Scripts are emitted after the page is set, in page order.
    for (const std::string& text : m_scan.Scripts)
        Q_EMIT script(QString::fromStdString(text));
    Q_EMIT processing(false);
    return true;
}

void PageViewer::Reload() {
    // Does nothing before the first page.
    if (m_file.isEmpty())
        return;
    Q_EMIT processing(true);
    setHtml(m_html);
    Q_EMIT processing(false);
}

QString PageViewer::CurrentFileName() const {
    return QFileInfo(m_file).fileName();
}

void PageViewer::SetDefFontSize(int points) {
    m_fontSize = std::clamp(points, SmallestFontSize, LargestFontSize);
    ApplyFont();
}

void PageViewer::ApplyFont() {
    // Points as the pages were written for a 96-dpi display.
    const int pixels = (m_fontSize * 96 + 36) / 72;
    document()->setDefaultFont(PixelFont(QStringLiteral("Times New Roman"), pixels));
}

bool PageViewer::GoBack() {
    // The current page is the last entry, so at least two entries are needed. The current one is
    // removed, and the new last one is shown without remembering it.
    if (m_history.size() < 2)
        return false;
    m_history.removeLast();
    m_historyRoots.removeLast();
    return Show(m_historyRoots.last(), m_history.last(), false);
}

QString PageViewer::FragmentBesidePage(const QString& name) const {
    const QString written = Backslashed(name);
    // A leading backslash makes the name a fragment from the root itself.
    if (written.startsWith(QLatin1Char('\\')))
        return written;
    // Keeps the current page's folder: "\A\b.htm" with "c/d.htm" gives "\A\c\d.htm". With no
    // backslash, lastIndexOf gives -1, left(0) is empty, and the name stands alone.
    const qsizetype folderEnd = m_fragment.lastIndexOf(QLatin1Char('\\'));
    return m_fragment.left(folderEnd + 1) + written;
}

void PageViewer::FollowLink(const QUrl& link) {
    const QString address = link.toString();
    QString target;
    // The target comes from the first scanned link whose parsed href equals the clicked URL. It
    // stays empty when none matches.
    for (const PageScan::Link& written : m_scan.Links) {
        if (QUrl(QString::fromStdString(written.Href)) == link) {
            target = QString::fromStdString(written.Target);
            break;
        }
    }
    // Emitted for every click, web addresses included, before anything is followed.
    Q_EMIT hotSpotTargetClick(target, address);
    // The program has no web browser to hand such links to.
    if (IsWebAddress(link))
        return;
    const QString page = link.path(QUrl::FullyDecoded);
    // An empty path means an anchor on the page on show. A page that fails to load skips the
    // scrolling.
    if (!page.isEmpty() && !Show(m_root, FragmentBesidePage(page), true))
        return;
    if (link.hasFragment())
        scrollToAnchor(link.fragment(QUrl::FullyDecoded));
}

QVariant PageViewer::loadResource(int type, const QUrl& name) {
    // Nothing but the page's pictures is read, and only from inside the page's root.
    if (type != QTextDocument::ImageResource || IsWebAddress(name) || m_root.isEmpty())
        return {};
    // Pictures are resolved against the page's folder, in the same way as links.
    const QString fragment = FragmentBesidePage(name.path(QUrl::FullyDecoded));
    if (!StaysInsideRoot(fragment.toStdString()))
        return {};
    QImageReader reader(ResolvePath(m_root, fragment));
    const QImage picture = reader.read();
    // A picture that cannot be read or decoded is treated as absent.
    if (picture.isNull())
        return {};
    return picture;
}

void PageViewer::contextMenuEvent(QContextMenuEvent* event) {
    // The text view's own menu would offer copying; the screens offer font and printing.
    Q_EMIT contextMenuRequested(event->globalPos());
    // Accepted so the event goes no further.
    event->accept();
}

void PageViewer::Print(QPrinter& printer) {
    printer.setPageMargins(QMarginsF(PrintMarginMillimetres, PrintMarginMillimetres,
                                     PrintMarginMillimetres, PrintMarginMillimetres),
                           QPageLayout::Millimeter);
    document()->print(&printer);
}

void PageViewer::PresetPages(QPrinter& printer) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(FirstPrintedPage, LastPrintedPage);
}

void PageViewer::PrintWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    // With no printer installed, output goes to a PDF file in the home folder.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath(QStringLiteral("Zelmora-wydruk.pdf")));
    }
    PresetPages(printer);
    QPrintDialog dialog(&printer, window());
    dialog.setWindowTitle(QStringLiteral("Drukuj"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(FirstPrintedPage, LastPrintedPage);
    dialog.setFromTo(FirstPrintedPage, LastPrintedPage);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    // Prints only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}
