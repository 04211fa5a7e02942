/*
 * Turns the file's lines into one word list, tagging each word with its 1-based file line and
 * taking the first comma out of every token as the mark the pupil must restore.
 */
#include "PrzecinkiFile.h"

#include "shell/ContentError.h"
#include "shell/FlowingText.h"

std::vector<PrzecinkiWord> ParsePrzecinkiFile(const std::vector<std::string>& lines,
                                              const std::string& fileName) {
    std::vector<PrzecinkiWord> words;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        // Stops at the first word beyond the limit, so a huge line costs no more than the limit.
        ForEachRawWord(lines[index], [&](std::string_view token) {
            // The test runs before the push, so the first word past the limit throws and the
            // report names that word's own file line.
            if (static_cast<int>(words.size()) == PrzecinkiMaxWords)
                throw ContentError(fileName, lineNumber,
                                   "tekst ma więcej niż " + std::to_string(PrzecinkiMaxWords) +
                                       " wyrazów; ten wiersz zawiera wyraz nr " +
                                       std::to_string(PrzecinkiMaxWords + 1));
            PrzecinkiWord word;
            word.Text = std::string(token);
            word.Line = lineNumber;
            // Only the first comma is removed: "a,b" becomes "ab" with CommaAt 1, and "ab,," keeps
            // "ab," with CommaAt 2.
            if (const std::size_t comma = word.Text.find(','); comma != std::string::npos) {
                word.Text.erase(comma, 1);
                word.CommaExpected = true;
                word.CommaAt = static_cast<int>(comma);
            }
            words.push_back(std::move(word));
            return true;
        });
    }
    if (words.empty())
        throw ContentError(fileName, 1,
                           "plik nie zawiera ani jednego wyrazu, więc nie ma miejsca na "
                           "przecinek (potrzebny jest co najmniej 1 wyraz)");
    return words;
}
