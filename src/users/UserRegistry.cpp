/*
 * Keeps each registry line as text and derives its fields on demand by finding its "=" separators,
 * never storing them split. Unusable is the one test of whether a line can sign in: Parse reports
 * with it, Record and SetFace refuse with it, and Add checks each new line with it. Edits change
 * only the held texts; Format gives them to the caller to write, and Renumber belongs after a
 * write that succeeded.
 */
#include "UserRegistry.h"

#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

#include <algorithm>
#include <set>

namespace {

// A separator value of 0 or 255 counts as not found.
bool Found(int separator) {
    return separator > 0 && separator != 255;
}

// The three "=" of a line, as the program finds them: each next one searched from the
// character right after the one before. A separator not found stops the chain.
struct Separators {
    int first = 255;
    int second = 255;
    int third = 255;
};

Separators FindSeparators(std::string_view line) {
    Separators s;
    s.first = PosFrom(1, line, "=");
    if (Found(s.first))
        s.second = PosFrom(s.first, line, "=");
    if (Found(s.second))
        s.third = PosFrom(s.second, line, "=");
    return s;
}

std::string NameField(std::string_view line, const Separators& s) {
    // Without any "=", the search's answer of 255 makes the whole line (up to its 253rd
    // character) the name.
    return CopyText(line, 1, s.first - 2);
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string WholeTail(std::string_view line, int from) {
    return CopyText(line, from, static_cast<int>(line.size()));
}

} // namespace

std::optional<std::string> UserRegistry::Unusable(const std::string& line) {
    const Separators s = FindSeparators(line);
    if (!Found(s.first))
        return "brak znaku „=” po imieniu";
    if (!Found(s.second))
        return "brak pola: numer folderu (drugi znak „=”)";
    if (!Found(s.third))
        return "brak pola: numer podobizny (trzeci znak „=”)";
    if (NameField(line, s).empty())
        return "brak imienia przed pierwszym znakiem „=”";
    // Only the folder must be digits here; a face that is no number leaves the line usable and is
    // reported by Parse instead.
    if (!AllDigits(FieldBetween(line, s.first, s.second)))
        return "numer folderu nie jest liczbą";
    // A fourth "=" means the fields after the name are misaligned, so the line is refused even
    // though all three separators exist.
    const int fourth = PosFrom(s.third, line, "=");
    if (Found(fourth))
        return "więcej niż trzy znaki „=”: imię zawierało pewnie „=”, więc folder, podobizna i "
               "płeć są odczytane z przesunięciem i mogą wskazywać folder innego ucznia";
    return std::nullopt;
}

UserRegistry UserRegistry::Parse(const std::vector<std::string>& lines, const std::string& fileName,
                                 int faceCount, const RefusalSink& report) {
    UserRegistry registry;
    registry.m_fileName = fileName;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& text = lines[index];
        // Blank lines take no slot and are dropped on rewrite, but fileLine still counts them, so
        // messages name the real file line.
        if (Trim(text).empty())
            continue;
        const int fileLine = static_cast<int>(index) + 1;
        // Checked before pushing, so at most MaxLines lines are kept; the fault then makes
        // Writable false, so a registry read only in part is never written over the file.
        if (registry.Count() == MaxLines) {
            registry.m_fault = "rejestr uczniów ma więcej niż " + std::to_string(MaxLines) +
                               " wierszy i nie został wczytany w całości";
            report(ContentError(fileName, fileLine, registry.m_fault));
            break;
        }
        // Stored before the Unusable test, so unusable lines are kept and written back unchanged.
        registry.m_lines.push_back({text, fileLine});
        const int added = registry.Count() - 1;
        if (const auto problem = Unusable(text)) {
            report(
                ContentError(fileName, fileLine, *problem + "; ten uczeń nie może się zalogować"));
            continue;
        }
        const std::optional<int> face = registry.Face(added);
        if (!face)
            report(ContentError(fileName, fileLine, "numer podobizny nie jest liczbą"));
        else if (*face < 1 || *face > faceCount)
            report(ContentError(fileName, fileLine,
                                "podobizna nr " + std::to_string(*face) +
                                    " spoza spisu podobizn (jest ich " + std::to_string(faceCount) +
                                    ")"));
    }
    return registry;
}

UserRegistry UserRegistry::Unreadable(std::string fileName, std::string fault) {
    UserRegistry registry;
    registry.m_fileName = std::move(fileName);
    registry.m_fault = std::move(fault);
    return registry;
}

std::string UserRegistry::Name(int index) const {
    const std::string& line = Line(index);
    return NameField(line, FindSeparators(line));
}

UserRecord UserRegistry::Record(int index) const {
    const StoredLine& line = m_lines.at(Index(index));
    // Unusable lines are refused; since no fourth "=" can remain, the sex is the whole tail from
    // the third separator.
    if (const auto problem = Unusable(line.Text))
        throw ContentError(m_fileName, line.FileLine, *problem);
    const Separators s = FindSeparators(line.Text);
    return {NameField(line.Text, s), FieldBetween(line.Text, s.first, s.second), Face(index),
            WholeTail(line.Text, s.third)};
}

std::optional<int> UserRegistry::Face(int index) const {
    const std::string& line = Line(index);
    const Separators s = FindSeparators(line);
    if (!Found(s.third))
        return std::nullopt;
    return ParseDecimalInteger(FieldBetween(line, s.second, s.third));
}

// Compares whole names byte for byte in registry order, unusable lines included.
std::optional<int> UserRegistry::Find(const std::string& name) const {
    for (int index = 0; index < Count(); ++index) {
        if (Name(index) == name)
            return index;
    }
    return std::nullopt;
}

// The order decides which refusal is told: a blank name is Blank even if taken, and a long name
// holding "=" is HoldsSeparator.
NameRefusal UserRegistry::CheckNewName(const std::string& name) const {
    if (name.empty())
        return NameRefusal::Blank;
    if (name.find('=') != std::string::npos)
        return NameRefusal::HoldsSeparator;
    if (name.size() > MaxNameLength)
        return NameRefusal::TooLong;
    if (Find(name))
        return NameRefusal::Taken;
    return NameRefusal::None;
}

// Needs only the first two separators, so a line refused for its face or for a fourth "=" still
// reserves its folder in NextFolder.
std::optional<std::string> UserRegistry::FolderField(const std::string& line) {
    const Separators s = FindSeparators(line);
    if (!Found(s.first) || !Found(s.second))
        return std::nullopt;
    return FieldBetween(line, s.first, s.second);
}

std::string
UserRegistry::NextFolder(const std::function<bool(const std::string&)>& occupied) const {
    std::set<std::string> named;
    for (const StoredLine& line : m_lines) {
        if (auto folder = FolderField(line.Text))
            named.insert(std::move(*folder));
    }
    // Example: three lines naming folders 1, 2 and 4 start the search at 4, which is named, so the
    // answer is 5 unless occupied claims it.
    for (long long number = Count() + 1;; ++number) {
        const std::string folder = std::to_string(number);
        if (!named.contains(folder) && !(occupied && occupied(folder)))
            return folder;
    }
}

int UserRegistry::Add(const std::string& name, const std::string& folder, int face, bool woman) {
    const std::string line =
        name + "=" + folder + "=" + std::to_string(face) + "=" + (woman ? "woman" : "man");
    // Checks the built line, so a name or folder that would misplace its separators is refused
    // before the registry changes.
    if (const auto problem = Unusable(line))
        throw ContentError(m_fileName, Count() + 1, "nowy wiersz byłby nieczytelny: " + *problem);
    m_lines.push_back({line, Count() + 1});
    return Count() - 1;
}

void UserRegistry::RemoveLast() {
    m_lines.pop_back();
}

void UserRegistry::RestoreLine(int index, std::string text) {
    m_lines.at(Index(index)).Text = std::move(text);
}

void UserRegistry::SetFace(int index, int face) {
    // Record throws first for an unusable line; the new text replaces the old only after it passes
    // Unusable, so a refusal leaves the line untouched.
    const UserRecord record = Record(index);
    StoredLine& line = m_lines.at(Index(index));
    std::string changed =
        record.Name + "=" + record.Folder + "=" + std::to_string(face) + "=" + record.UserSex;
    if (Unusable(changed))
        throw ContentError(m_fileName, line.FileLine,
                           "imię ucznia jest tak długie, że z podobizną nr " +
                               std::to_string(face) +
                               " program nie odczytałby jego wiersza i uczeń nie mógłby się "
                               "zalogować; podobizna pozostaje bez zmian");
    line.Text = std::move(changed);
}

std::vector<std::string> UserRegistry::Format() const {
    std::vector<std::string> lines;
    lines.reserve(m_lines.size());
    for (const StoredLine& line : m_lines)
        lines.push_back(line.Text);
    return lines;
}

void UserRegistry::Renumber() {
    // After a rewrite the blank lines are gone, so each line's FileLine is its index plus one.
    for (std::size_t index = 0; index < m_lines.size(); ++index)
        m_lines[index].FileLine = static_cast<int>(index) + 1;
}
