/*
 * Tests PageViewer, a page widget that loads pages from a content root given Windows-style
 * relative paths and matches file names without regard to case. It also emits script and
 * processing signals, follows links, keeps a history, clamps the font size and prints. Each test
 * writes files into a TempTree, loads one through LoadPage(root, path), and then checks the shown
 * text, the messages recorded by RecordingMessages, and the signals. Paths that climb out of the
 * root are reported like missing files.
 */
#include "htmlview/PageViewer.h"
#include "htmlview/PageMenu.h"
#include "platform/Codec.h"
#include "support/RecordingMessages.h"
#include "support/TempTree.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Lets gtest print a mismatching QString as quoted text in failure output.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A page's text in Windows-1250, as the content holds it.
std::string Cp1250Page(const QString& body) {
    // Wraps the body in html and body tags and encodes the whole page to Windows-1250.
    return ToCp1250(QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"));
}

std::string Picture(const QImage& image, const char* format) {
    // Encodes the image in the named format into a byte string, ready to be written as a file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// One red pixel; Qt reads GIF but does not write it.
const std::string RedGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04"
                         "\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                         "\x44\x01\x00\x3b",
                         43);

struct PageViewerTest : ::testing::Test {
    TempTree tree;
    RecordingMessages messages;
    // Members are built in declaration order, so messages already exists when the viewer receives
    // a reference to it.
    PageViewer viewer{messages, nullptr};
    QString root = QString::fromStdString(tree.path().string());

    // A fixed size gives a fixed layout for the link positions that FirstLink computes.
    void SetUp() override { viewer.resize(521, 277); }

    // The rectangle of the first link on show, in the viewport's coordinates.
    QPoint FirstLink() {
        for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isAnchor()) {
                    QTextCursor cursor(viewer.document());
                    // Position + 1 puts the cursor inside the anchor fragment rather than on its
                    // first boundary.
                    cursor.setPosition(it.fragment().position() + 1);
                    return viewer.cursorRect(cursor).center();
                }
            }
        }
        ADD_FAILURE() << "no link on the page";
        // Returns a default point after the failure is recorded, so the caller's click simply
        // misses.
        return {};
    }
};

TEST_F(PageViewerTest, ShowsWindows1250AndUtf8PagesWithTheirPolishLetters) {
    tree.write("s_gram/G_cp.htm", Cp1250Page(QStringLiteral("Źdźbło łąki, „cudzysłów”")));
    tree.write("s_gram/G_utf.htm", "<html><body>Źdźbło łąki, „cudzysłów”</body></html>");
    // The requested paths differ in case and slash style from the written files, yet both load.
    // One is Windows-1250 and the other UTF-8, and both must show the same Polish text.
    for (const char* page : {"\\S_GRAM\\g_cp.htm", "\\s_gram\\G_utf.htm"}) {
        ASSERT_TRUE(viewer.LoadPage(root, QString::fromLatin1(page))) << page;
        EXPECT_EQ(viewer.toPlainText(), QStringLiteral("Źdźbło łąki, „cudzysłów”")) << page;
    }
    EXPECT_EQ(viewer.CurrentFileName(), QStringLiteral("G_utf.htm"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PageViewerTest, AMissingPageIsReportedAndThePageOnShowStays) {
    tree.write("html/1ST.htm", Cp1250Page(QStringLiteral("Strona startowa")));
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\1ST.htm")));
    const QString shown = viewer.CurrentFile();
    // The second path climbs above the root and is reported the same way as a file that does not
    // exist.
    for (const char* page : {"\\html\\brak.htm", "\\html\\..\\..\\etc\\passwd"}) {
        messages.shown.clear();
        EXPECT_FALSE(viewer.LoadPage(root, QString::fromLatin1(page))) << page;
        ASSERT_EQ(messages.shown.size(), 1) << page;
        EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("Can't locate file: "))) << page;
        // A failed load leaves the current file and its text as they were.
        EXPECT_EQ(viewer.CurrentFile(), shown) << page;
        EXPECT_EQ(viewer.toPlainText(), QStringLiteral("Strona startowa")) << page;
    }
}

TEST_F(PageViewerTest, DrawsPicturesOfTheUsualFormatsFoundWithoutRegardToCase) {
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    tree.write("html/Obrazki/kot.png", Picture(red, "PNG"));
    tree.write("html/Obrazki/kot.jpg", Picture(red, "JPEG"));
    tree.write("html/Obrazki/kot.bmp", Picture(red, "BMP"));
    tree.write("html/Obrazki/kot.gif", RedGif);
    // This file lies outside the html folder, so the page's "../../tajne.png" cannot reach it.
    tree.write("tajne.png", Picture(red, "PNG"));
    const struct {
        const char* src;
        QSize size; // empty: no picture
    } cases[] = {
        {"obrazki/KOT.PNG", {4, 3}}, {"OBRAZKI/kot.jpg", {4, 3}},
        {"obrazki/kot.BMP", {4, 3}}, {"obrazki/kot.gif", {1, 1}},
        {"obrazki/brak.png", {}},    {"../../tajne.png", {}}, // outside the content
    };
    QString body;
    for (const auto& c : cases)
        body += QStringLiteral("<img src=\"%1\">").arg(QLatin1String(c.src));
    tree.write("html/obrazy.htm", Cp1250Page(body));
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\obrazy.htm")));
    for (const auto& c : cases) {
        // Each picture is fetched from the document by its src exactly as the page spells it.
        const QImage picture = qvariant_cast<QImage>(
            viewer.document()->resource(QTextDocument::ImageResource, QUrl(QLatin1String(c.src))));
        if (c.size.isEmpty()) {
            EXPECT_TRUE(picture.isNull()) << c.src;
            continue;
        }
        EXPECT_EQ(picture.size(), c.size) << c.src;
        // JPEG keeps the red only nearly.
        EXPECT_GE(QColor(picture.pixel(0, 0)).red(), 240) << c.src;
        EXPECT_LE(QColor(picture.pixel(0, 0)).green(), 15) << c.src;
    }
}

TEST_F(PageViewerTest, HandsOverTheScriptsOfEachPage) {
    tree.write("html/rady.htm", "<html><head><script>R_rzecz,Xinne,R_odm,</script></head>"
                                "<body>Tekst<script>R_drugi,</script></body></html>");
    QStringList scripts;
    QStringList events;
    QObject::connect(&viewer, &PageViewer::script, &viewer, [&](const QString& text) {
        scripts.append(text);
        events.append(QStringLiteral("script"));
    });
    QObject::connect(&viewer, &PageViewer::processing, &viewer, [&](bool started) {
        events.append(started ? QStringLiteral("start") : QStringLiteral("end"));
    });
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\rady.htm")));
    EXPECT_EQ(scripts,
              (QStringList{QStringLiteral("R_rzecz,Xinne,R_odm,"), QStringLiteral("R_drugi,")}));
    // processing(true) comes before the first script and processing(false) after the last, so all
    // script signals fall inside that bracket.
    EXPECT_EQ(events, (QStringList{QStringLiteral("start"), QStringLiteral("script"),
                                   QStringLiteral("script"), QStringLiteral("end")}));
    // The script text is handed over, not shown as page text.
    EXPECT_FALSE(viewer.toPlainText().contains(QStringLiteral("R_rzecz")));
}

TEST_F(PageViewerTest, ReportsALinkClickThenFollowsIt) {
    tree.write("html/a.htm",
               Cp1250Page(QStringLiteral("<a href=\"Podstrony/B.htm\" target=\"okno\">Dalej</a>")));
    tree.write("html/podstrony/b.htm", Cp1250Page(QStringLiteral("Strona B")));
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\a.htm")));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QString target;
    QString address;
    QString shownWhenReported;
    QObject::connect(&viewer, &PageViewer::hotSpotTargetClick, &viewer,
                     [&](const QString& linkTarget, const QString& linkAddress) {
                         target = linkTarget;
                         address = linkAddress;
                         // Still "a.htm" here, so the click is reported before the link is
                         // followed.
                         shownWhenReported = viewer.CurrentFileName();
                     });
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, FirstLink());
    EXPECT_EQ(target, QStringLiteral("okno"));
    EXPECT_EQ(address, QStringLiteral("Podstrony/B.htm"));
    EXPECT_EQ(shownWhenReported, QStringLiteral("a.htm"));
    EXPECT_EQ(viewer.toPlainText(), QStringLiteral("Strona B"));
    // The history joins the page's folder with the href as written ("Podstrony\\B.htm"), even
    // though the file on disk is "podstrony/b.htm".
    EXPECT_EQ(viewer.History().last(), QStringLiteral("\\html\\Podstrony\\B.htm"));
}

TEST_F(PageViewerTest, ALinkOutOfTheContentIsNotFollowed) {
    tree.write("html/a.htm",
               Cp1250Page(QStringLiteral("<a href=\"../../../etc/hostname\">Dalej</a>")));
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\a.htm")));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, FirstLink());
    EXPECT_EQ(viewer.CurrentFileName(), QStringLiteral("a.htm"));
    EXPECT_EQ(viewer.toPlainText(), QStringLiteral("Dalej"));
    // Exactly one message reports the refused link, and the page stays on show.
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(PageViewerTest, KeepsTheLastThirtyPagesAndGoesBack) {
    for (int page = 1; page <= 35; ++page) {
        const std::string name = "html/p" + std::to_string(page) + ".htm";
        tree.write(name, Cp1250Page(QStringLiteral("Strona %1").arg(page)));
        ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\p%1.htm").arg(page)));
    }
    // 35 loads keep only the last HistoryCapacity pages, so the oldest kept page is p6, after p1
    // to p5 are dropped.
    ASSERT_EQ(viewer.History().size(), PageViewer::HistoryCapacity);
    EXPECT_EQ(viewer.History().first(), QStringLiteral("\\html\\p6.htm"));
    ASSERT_TRUE(viewer.GoBack());
    // One step back from p35 shows p34.
    EXPECT_EQ(viewer.toPlainText(), QStringLiteral("Strona 34"));
    while (viewer.GoBack()) {
    }
    EXPECT_EQ(viewer.toPlainText(), QStringLiteral("Strona 6"));
}

TEST_F(PageViewerTest, FontMenuKeepsTheSizeWithinItsBounds) {
    tree.write("html/a.htm", Cp1250Page(QStringLiteral("Tekst")));
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\a.htm")));
    PageMenu menu(viewer, nullptr);
    const struct {
        const char* name;
        int from;
        bool larger;
        int to;
        bool upperEnabled;
        bool lowerEnabled;
    } cases[] = {
        {"26 grows to 28, the top", 26, true, 28, false, true},
        {"28 stays", 28, true, 28, false, true},
        {"14 shrinks to 12, the bottom", 14, false, 12, true, false},
        {"12 stays", 12, false, 12, true, false},
        {"16 grows to 18", 16, true, 18, true, true},
    };
    for (const auto& c : cases) {
        viewer.SetDefFontSize(c.from);
        c.larger ? menu.UpperFont() : menu.LowerFont();
        EXPECT_EQ(viewer.DefFontSize(), c.to) << c.name;
        EXPECT_EQ(menu._UpperFont->isEnabled(), c.upperEnabled) << c.name;
        EXPECT_EQ(menu._LowerFont->isEnabled(), c.lowerEnabled) << c.name;
    }
    // Values outside the range are clamped to the nearest bound, and the document's pixel size
    // follows.
    viewer.SetDefFontSize(40);
    EXPECT_EQ(viewer.DefFontSize(), PageViewer::LargestFontSize);
    const int largest = viewer.document()->defaultFont().pixelSize();
    viewer.SetDefFontSize(3);
    EXPECT_EQ(viewer.DefFontSize(), PageViewer::SmallestFontSize);
    EXPECT_LT(viewer.document()->defaultFont().pixelSize(), largest);
}

TEST_F(PageViewerTest, PrintsEveryPageOfTheDocumentToAPdfFile) {
    // Long enough for several printed pages: the last words must be printed too.
    QString body = QStringLiteral("<p>Źdźbło łąki</p>");
    for (int paragraph = 0; paragraph < 150; ++paragraph)
        body += QStringLiteral("<p>Akapit %1</p>").arg(paragraph);
    body += QStringLiteral("<p>Ostatnie słowo</p>");
    tree.write("html/druk.htm", Cp1250Page(body));
    ASSERT_TRUE(viewer.LoadPage(root, QStringLiteral("\\html\\druk.htm")));
    const QString pdf = root + QStringLiteral("/druk.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The printer is prepared with PresetPages before Print is called.
    PageViewer::PresetPages(printer);
    viewer.Print(printer);

    QProcess text;
    // pdftotext writes the PDF's text to standard output ("-") in UTF-8.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Źdźbło łąki"))) << printed.left(200).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Ostatnie słowo")));
    // pdftotext ends each page with a form feed, so two or more means at least two pages.
    EXPECT_GE(printed.count(QLatin1Char('\f')), 2);
}

} // namespace
