/*
 * Registers the word marking kind under its number and name, with a factory for its screen and a
 * checker for its files. The checker runs ParseZaznaczanieFile on the file's lines, so a file the
 * parser rejects leaves CheckFile by its ContentError. It then adds one warning per surprising
 * item and one for a passage with nothing to mark, in item order.
 */
#include "ZaznaczanieRegistration.h"

#include "exercises/zaznaczanie/FrmCw_Zaznaczanie.h"
#include "exercises/zaznaczanie/ZaznaczanieFile.h"
#include "platform/Codec.h"
#include "platform/TextFiles.h"
#include "shell/FlowingText.h"

#include <algorithm>

namespace {

// Only a warning bound: the parser accepts an item with more stars.
constexpr int MaxJoinedWords = 5;

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCw_ZaznaczanieForm>(kit, session, stage);
}

// Item texts are Windows-1250 bytes; they are converted before going into the warning text, inside
// Polish quotation marks.
std::string Quoted(std::string_view cp1250) {
    return "„" + FromCp1250(cp1250).toStdString() + "”";
}

bool LooksLikeMarker(std::string_view text) {
    return text == "@" || text == "%" || text == "^" || text == "|" || text == "$";
}

void CheckItem(const ZaznaczanieItem& item, std::vector<ExerciseFileWarning>& warnings) {
    const std::string_view text = item.Text;
    // The parser takes the word after "$" as written, so a marker there becomes a plain word to
    // mark and is drawn as such.
    if (item.ToMark && LooksLikeMarker(text))
        warnings.push_back({item.Line, "po „$” stoi znacznik " + Quoted(text) +
                                           ": program pokaże go jako zwykły wyraz do "
                                           "zaznaczenia, a nie jako znacznik"});
    // Words to mark get no indent rule from the parser, so a leading tab stays part of the word.
    if (item.ToMark && !text.empty() && text.front() == '\t')
        warnings.push_back({item.Line, "po „$” stoi wyraz zaczęty tabulatorem: tabulator nie "
                                       "przesunie go w prawo, tylko zostanie w wyrazie"});
    const auto stars = std::ranges::count(text, '*');
    if (stars > MaxJoinedWords)
        warnings.push_back({item.Line, "wyraz " + Quoted(text) + " ma " + std::to_string(stars) +
                                           " gwiazdek „*”, a dozwolonych jest najwyżej " +
                                           std::to_string(MaxJoinedWords)});
    // Stars are shown as spaces, so a leading star gives a leading space.
    if (!text.empty() && text.front() == '*')
        warnings.push_back({item.Line, "wyraz " + Quoted(text) +
                                           " zaczyna się gwiazdką, więc pokaże się ze spacją "
                                           "na początku"});
    // An empty item comes from two spaces in a row; it is never a word to mark, since the parser
    // throws on that.
    if (text.empty())
        warnings.push_back({item.Line, "dwie spacje obok siebie: odstęp między wyrazami będzie "
                                       "w tym miejscu szerszy"});
    std::string indented = item.Text;
    // The layout breaks a line only on an item whose whole text is "@", so an "@" with indent
    // marks is drawn as a character.
    if (!item.ToMark && TakeIndentMarks(indented) > 0 && indented == "@")
        warnings.push_back({item.Line, "„@” z tabulatorem nie łamie wiersza, tylko pokazuje się "
                                       "jako znak „@”"});
}

// What a teacher reading the file would not expect of the screen.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const std::vector<ZaznaczanieItem> items =
        ParseZaznaczanieFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    for (const ZaznaczanieItem& item : items)
        CheckItem(item, warnings);
    if (std::ranges::none_of(items, &ZaznaczanieItem::ToMark))
        warnings.push_back({1, "w tekście nie ma żadnego „$”, więc nie ma czego zaznaczać: "
                               "ćwiczenie jest rozwiązane, zanim uczeń cokolwiek kliknie"});
    return warnings;
}

} // namespace

const KindRegistration ZaznaczanieRegistration{ZaznaczanieKindNumber, "Zaznaczanie", &CreateScreen,
                                               &CheckFile};
