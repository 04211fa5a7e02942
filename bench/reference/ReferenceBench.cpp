#include "controls/MyImageList.h"
#include "htmlview/PageViewer.h"
#include "navigation/Attachments.h"
#include "navigation/Catalogue.h"
#include "platform/Codec.h"
#include "platform/UserMessages.h"
#include "reference/EssayNavigation.h"
#include "reference/FrmFindSlow.h"
#include "reference/FrmMultimedia.h"
#include "reference/FrmPodrecznik.h"
#include "reference/FrmUniversal2.h"
#include "reference/FrmWybierzCos.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

class SilentMessages final : public UserMessages {
public:
    void showMessage(const QString&) override {}
    void beep() override {}
};

// Keeps the last message, to tell why a benchmark could not run.
class KeptMessages final : public UserMessages {
public:
    void showMessage(const QString& text) override { last = text; }
    void beep() override {}
    QString last;
};

class NoQuitting final : public QuitControl {
public:
    void ConfirmQuit() override {}
    void EndProgram() override {}
    bool Ended() const override { return false; }
};

// What a screen is made with outside any program, over a content folder.
struct ContentKit {
    explicit ContentKit(const QString& contentRoot) { paths.SetContentRoot(contentRoot); }

    KeptMessages messages;
    ProgramPaths paths{QDir::tempPath() + QDir::separator(), messages};
    SharedServices services{paths.ContentRoot(), messages};
    TMyImageList icons;
    NoQuitting quit;
    const ScreenKit kit{paths, services, icons, quit};
};

void WriteBenchFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the benchmark's files");
}

QByteArray Picture(QSize size, const char* format, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A long dictionary page as the content has them: a heading, a portrait and three more
// pictures, a table of forms, font tags and about three screens of text.
QByteArray PageWithPictures() {
    QString page =
        QStringLiteral("<html><head><title>Rzeczownik</title><script>R_rzecz,R_odm,</script></head>"
                       "<body bgcolor=white><h2><font color=navy>Rzeczownik</font></h2>"
                       "<table><tr><td><img src=\"obrazki/portret.jpg\"></td><td><img "
                       "src=\"obrazki/tabela.png\"></td><td><img src=\"obrazki/znak.bmp\"></td>"
                       "<td><img src=\"obrazki/ramka.png\"></td></tr></table>");
    page += QStringLiteral("<table border=1 cellpadding=3>");
    for (int row = 0; row < 8; ++row) {
        page += QStringLiteral("<tr><td><b>mianownik</b></td><td>kot</td><td>koty</td>"
                               "<td><font color=red>ów</font></td></tr>");
    }
    page += QStringLiteral("</table>");
    for (int paragraph = 0; paragraph < 30; ++paragraph) {
        page += QStringLiteral(
            "<p><font size=3 face=\"Times New Roman\">Rzeczownik to odmienna część mowy, "
            "która nazywa osoby, zwierzęta, rzeczy, rośliny, zjawiska i pojęcia. Odmienia "
            "się przez <i>przypadki</i> i <b>liczby</b>; ma też rodzaj.</font> <a "
            "href=\"G_przym.htm\">Zobacz też: przymiotnik</a></p>");
    }
    page += QStringLiteral("</body></html>");
    return QByteArray::fromStdString(ToCp1250(page));
}

// The page and its four pictures in a folder below the root.
void WritePageWithPictures(const QTemporaryDir& root, const QString& folder, const QString& name) {
    WriteBenchFile(root.filePath(folder + QLatin1Char('/') + name), PageWithPictures());
    WriteBenchFile(root.filePath(folder + QStringLiteral("/obrazki/portret.jpg")),
                   Picture({160, 200}, "JPEG", QColor(200, 150, 120)));
    WriteBenchFile(root.filePath(folder + QStringLiteral("/obrazki/tabela.png")),
                   Picture({240, 160}, "PNG", QColor(120, 200, 150)));
    WriteBenchFile(root.filePath(folder + QStringLiteral("/obrazki/znak.bmp")),
                   Picture({64, 64}, "BMP", QColor(40, 90, 200)));
    WriteBenchFile(root.filePath(folder + QStringLiteral("/obrazki/ramka.png")),
                   Picture({100, 100}, "PNG", QColor(250, 220, 90)));
}

void BM_OpenPageWithPictures(benchmark::State& state) {
    QTemporaryDir root;
    WritePageWithPictures(root, QStringLiteral("S_gram"), QStringLiteral("G_rzecz.htm"));
    SilentMessages messages;
    PageViewer viewer(messages, nullptr);
    viewer.resize(521, 277);
    QImage frame(viewer.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!viewer.LoadPage(root.path(), QStringLiteral("\\S_gram\\G_rzecz.htm")))
            throw std::runtime_error("the page did not load");
        viewer.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OpenPageWithPictures)->Unit(benchmark::kMillisecond);

// What the dictionary screens are made with, outside any program: a full index of 1500
// lines, titles of every dictionary in no order.
struct DictionaryBench {
    std::vector<std::string> index = FullIndex();
    SilentMessages messages;
    ProgramPaths paths{QDir::tempPath() + QDir::separator(), messages};
    SharedServices services{paths.ContentRoot(), messages};
    TMyImageList icons;
    NoQuitting quit;
    const ScreenKit kit{paths, services, icons, quit};
    DictionaryPageList pages;
    MultimediaList multimedia;
    QList<QPixmap> rowIcons;
    const DictionaryData data{index, pages, multimedia, rowIcons};

    static std::vector<std::string> FullIndex() {
        std::vector<std::string> lines;
        const char* const prefixes[] = {"P_", "G_", "L_", "B_"};
        for (int line = 0; line < 1500; ++line) {
            const int mixed = (line * 7919) % 1500;
            lines.push_back(
                std::string(prefixes[line % 4]) + "h" + std::to_string(line) + " = " +
                ToCp1250(QStringLiteral("Hasło słownikowe numer %1 o łące").arg(mixed)) +
                " = Fobraz" + std::to_string(line) + ", = =");
        }
        return lines;
    }
};

void BM_BuildChooserList(benchmark::State& state) {
    DictionaryBench bench;
    TS_Universal2Form pageScreen(bench.kit, bench.index, bench.pages, bench.multimedia, nullptr);
    TWybierzCosForm chooser(bench.kit, bench.data, pageScreen, nullptr);
    QImage frame(chooser.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chooser.RebuildList();
        chooser.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_BuildChooserList)->Unit(benchmark::kMillisecond);

// What every step to another essay costs besides its page: the writers' list made again from
// a full index, the named writer among the last.
void BM_PrepareEssayBiographies(benchmark::State& state) {
    DictionaryBench bench;
    for (auto _ : state) {
        if (!PrepareEssayBiographies("B_h1499", bench.index, bench.pages, bench.multimedia))
            throw std::runtime_error("no writer was listed");
        benchmark::DoNotOptimize(bench.pages.Current);
    }
}
BENCHMARK(BM_PrepareEssayBiographies)->Unit(benchmark::kMicrosecond);

// What the dictionaries add to the program's start: their three screens are made with the
// others (the chooser lists its titles only when first opened).
void BM_CreateDictionaryScreens(benchmark::State& state) {
    DictionaryBench bench;
    for (auto _ : state) {
        TS_Universal2Form pageScreen(bench.kit, bench.index, bench.pages, bench.multimedia,
                                     nullptr);
        TWybierzCosForm chooser(bench.kit, bench.data, pageScreen, nullptr);
        TFindSlowForm search(bench.kit, chooser, nullptr);
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(BM_CreateDictionaryScreens)->Unit(benchmark::kMillisecond);

// A link followed in the handbook opened from the room: the page with pictures loaded, laid
// out and painted with the whole screen, and the exercises of the page picked from a full
// catalogue of 1500 entries.
void BM_OpenHandbookPage(benchmark::State& state) {
    QTemporaryDir root;
    WritePageWithPictures(root, QStringLiteral("html"), QStringLiteral("Rzecz.htm"));
    WriteBenchFile(root.filePath(QStringLiteral("html/1ST.htm")),
                   "<html><body>Start</body></html>");
    std::vector<std::string> lines;
    for (int entry = 0; entry < 1500; ++entry) {
        const char* const areas[] = {"_F", "_S", "_SL", "_FO"};
        lines.push_back("cw" + std::to_string(entry) + areas[entry % 4] +
                        (entry % 10 == 0 ? " =Test " : " =Ćwiczenie ") + std::to_string(entry) +
                        "=x=(" + (entry % 3 == 0 ? "Rzecz" : "Inna") + ")= =2=");
    }
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(lines, "_Spis.txt");
    ContentKit content(root.path());
    TPodrecznikForm handbook(content.kit, catalogue, HandbookDoors{}, nullptr);
    handbook.OpenHandbookAtStart();
    QImage frame(handbook.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        handbook.History().Follow("Rzecz.htm");
        if (!handbook.LoadHandbookPage("Rzecz.htm") || handbook.PageExercises().empty())
            throw std::runtime_error("the page did not load");
        handbook.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OpenHandbookPage)->Unit(benchmark::kMillisecond);

// A multimedia page with a tall picture (shrunk to fit) and a sound opening in the viewer:
// the page read, the picture and the background loaded, the sound opened, the three caption
// blocks of 150 words laid out, and the whole screen painted.
void BM_OpenMultimediaPage(benchmark::State& state) {
    QTemporaryDir root;
    WriteBenchFile(root.filePath(QStringLiteral("Back/Multim.bmp")),
                   Picture({640, 480}, "BMP", QColor(70, 60, 125)));
    WriteBenchFile(root.filePath(QStringLiteral("Extras/zamek.bmp")),
                   Picture({600, 500}, "BMP", QColor(200, 170, 120)));
    {
        // Two seconds of silence, 16-bit mono at 22050 Hz.
        const quint32 dataBytes = 22050 * 2 * 2;
        QByteArray bytes("RIFF");
        const auto put = [&bytes](quint32 value, int size) {
            for (int i = 0; i < size; ++i)
                bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
        };
        put(36 + dataBytes, 4);
        bytes.append("WAVEfmt ");
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(22050, 4);
        put(22050 * 2, 4);
        put(2, 2);
        put(16, 2);
        bytes.append("data");
        put(dataBytes, 4);
        bytes.append(QByteArray(static_cast<qsizetype>(dataBytes), '\0'));
        WriteBenchFile(root.filePath(QStringLiteral("Extras/wiatr.wav")), bytes);
    }
    std::string words;
    for (int word = 0; word < 150; ++word)
        words += word % 25 == 0 ? "@ " : (word % 7 == 0 ? "% " : "mury ");
    std::string page = "Obrazek:zamek.bmp\r\nNaglowek:20=20=600=Arial=18=BOLD=Zamek w "
                       "Malborku=\r\n";
    for (int block = 0; block < 3; ++block)
        page += "Tekst:0=0=0=Arial=10=" + words + "\r\n";
    page += "Film:0=0=wiatr.wav\r\n\r\n";
    WriteBenchFile(root.filePath(QStringLiteral("Extras/Fzamek.txt")),
                   QByteArray::fromStdString(page));

    ContentKit content(root.path());
    MultimediaList list;
    TMultimediaForm viewer(content.kit, list, nullptr);
    QImage frame(viewer.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!viewer.LoadMultimediaPage("Fzamek.txt"))
            throw std::runtime_error("the page did not load: " +
                                     content.messages.last.toStdString());
        viewer.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OpenMultimediaPage)->Unit(benchmark::kMillisecond);

} // namespace
