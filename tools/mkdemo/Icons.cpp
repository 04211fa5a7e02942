/*
 * Builds one content-tree asset for each row of a table that pairs a button name with a background
 * colour and a symbol painter. Nothing is painted here: each asset's make later hands the colour
 * and symbol to ButtonStrip and encodes the picture with BitmapFile, so only files that
 * WriteStaleAssets finds stale cost any drawing.
 */
#include "mkdemo/Icons.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/ButtonStrip.h"
#include "mkdemo/IconSymbols.h"

namespace {

// Button colours by what the buttons do: agreeing green, refusing red, moving blue, and a
// colour of its own for each place the pupil can go. None comes near the key colour.
const QColor Green(40, 160, 75);
const QColor LightGreen(85, 175, 55);
const QColor Red(215, 55, 45);
const QColor Blue(35, 115, 215);
const QColor Sky(20, 150, 210);
const QColor Teal(0, 145, 140);
const QColor Orange(235, 130, 20);
const QColor Amber(225, 160, 0);
const QColor Violet(125, 80, 205);
const QColor Indigo(70, 80, 190);
const QColor Burgundy(170, 40, 70);
const QColor Brown(165, 100, 45);
const QColor Navy(40, 65, 150);

struct IconRow {
    const char* name;
    QColor colour;
    SymbolPainter symbol;
};

// Row order is the order of the returned assets. A symbol may serve more than one row, as Tick
// does for OK in Green and Tak2 in LightGreen.
const IconRow IconTable[] = {
    {"OK", Green, Symbol::Tick},
    {"Anuluj", Red, Symbol::Cross},
    {"Nowy", Sky, Symbol::PersonPlus},
    {"Wyjscie", Orange, Symbol::Door},
    {"NastCw", Blue, Symbol::NextExercise},
    {"_Back", Blue, Symbol::ArrowLeft},
    {"_Next", Blue, Symbol::ArrowRight},
    {"Test", Violet, Symbol::Clipboard},
    {"Wybierz", Amber, Symbol::PointingHand},
    {"_Up", Blue, Symbol::ArrowUp},
    {"_Dn", Blue, Symbol::ArrowDown},
    {"Podreczn", Brown, Symbol::OpenBook},
    {"DobreR", Navy, Symbol::LightBulb},
    {"Sprawdz", Teal, Symbol::MagnifierTick},
    {"Cwicz", Sky, Symbol::Pencil},
    {"Info", Blue, Symbol::QuestionMark},
    {"S_lit", Burgundy, Symbol::BookQuill},
    {"Multim", Indigo, Symbol::FilmNote},
    {"Biogr", Teal, Symbol::Portrait},
    {"Tak2", LightGreen, Symbol::Tick},
    {"Nie2", Red, Symbol::Cross},
    {"_Back2", Sky, Symbol::DoubleChevronLeft},
    {"Find", Sky, Symbol::Magnifier},
    {"Nast", Sky, Symbol::DoubleChevronRight},
    {"PodrBac2", Brown, Symbol::BookBack},
    {"Nowa", Green, Symbol::NewPage},
    {"Play", Green, Symbol::Play},
    {"Stop", Red, Symbol::Stop},
    {"Cofnij", Orange, Symbol::Undo},
};

} // namespace

std::vector<GeneratedAsset> IconAssets() {
    std::vector<GeneratedAsset> assets;
    for (const IconRow& row : IconTable) {
        // The name goes between folder and extension, so "OK" gives Ikonki/OK.bmp. The lambda
        // keeps its own copy of the row and paints only when make is called.
        assets.push_back({AssetTree::Content,
                          QStringLiteral("Ikonki/%1.bmp").arg(QLatin1String(row.name)),
                          [row] { return BitmapFile(ButtonStrip(row.colour, row.symbol)); }});
    }
    return assets;
}
