/*
 * Puts the passage markup in one walker and builds reading and checking on it. ZazLitText joins
 * the file lines into one passage and keeps each line's starting offset, so a view handed out by
 * the walker maps back to a file line through OffsetOf and LineOf. ParseZazLitFile walks to count
 * letters and throws at the first one over the limit. ZazLitWarnings walks again for markers and
 * "@" that act otherwise than they look, then scans the raw lines for line ends that vanish in the
 * join.
 */
#include "ZazLitFile.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/FlowingText.h"

#include <algorithm>

// Each word gives a Word step and then one Marker or Letter step per byte; a "@" standing alone
// gives only LineBreak. A false from visit is handed back as this callback's own result.
void WalkZazLitPassage(std::string_view passage,
                       const std::function<bool(const ZazLitStep&)>& visit) {
    using Kind = ZazLitStep::Kind;
    ForEachRawWord(passage, [&visit](std::string_view word) {
        if (word == ZazLitLineBreak)
            return visit({Kind::LineBreak, word});
        if (!visit({Kind::Word, word}))
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // One step per byte, as Windows-1250 has one character per byte; substr keeps the view
            // inside the passage, so OffsetOf can find it.
            const Kind kind = word[i] == ZazLitMarker ? Kind::Marker : Kind::Letter;
            if (!visit({kind, word.substr(i, 1)}))
                return false;
        }
        return true;
    });
}

ZazLitText::ZazLitText(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // Every line records a start, an empty one too, so several lines may share an offset;
        // LineOf then names the last of them.
        LineStarts.push_back(Passage.size());
        Passage += RewriteLineQuotes(line);
    }
}

int ZazLitText::LineOf(std::size_t offset) const {
    const auto after = std::upper_bound(LineStarts.begin(), LineStarts.end(), offset);
    return static_cast<int>(std::max<std::ptrdiff_t>(after - LineStarts.begin(), 1));
}

std::string ParseZazLitFile(const std::vector<std::string>& lines, const std::string& fileName) {
    ZazLitText text(lines);
    int letters = 0;
    std::string_view overLimit;
    WalkZazLitPassage(text.Passage, [&](const ZazLitStep& step) {
        // Only letters count, so the walk stops at the letter numbered ZazLitMaxLetters + 1 and
        // keeps its view.
        if (step.Type != ZazLitStep::Kind::Letter || ++letters <= ZazLitMaxLetters)
            return true;
        overLimit = step.Text;
        return false;
    });
    // A Letter view always holds one byte, so overLimit is non-empty only when the walk stopped.
    if (!overLimit.empty())
        throw ContentError(fileName, text.LineOf(text.OffsetOf(overLimit)),
                           "tekst ćwiczenia ma tu już więcej niż " +
                               std::to_string(ZazLitMaxLetters) +
                               " liter (spacje i znaki „$” się nie liczą); podziel go na "
                               "dwa ćwiczenia");
    return std::move(text.Passage);
}

std::vector<ExerciseFileWarning> ZazLitWarnings(const std::vector<std::string>& lines) {
    using Kind = ZazLitStep::Kind;
    // Rebuilt from the lines, not from a parsed passage, because the warnings need the line
    // starts.
    const ZazLitText text(lines);
    std::vector<ExerciseFileWarning> warnings;
    const auto warn = [&](std::string_view at, std::string message) {
        warnings.push_back({text.LineOf(text.OffsetOf(at)), std::move(message)});
    };

    int markers = 0;
    // Each new "$" replaces the pending one, so every extra marker before a letter warns once.
    std::string_view pendingMarker; // the last "$" still waiting for its letter
    WalkZazLitPassage(text.Passage, [&](const ZazLitStep& step) {
        switch (step.Type) {
        case Kind::LineBreak:
            break;
        case Kind::Word:
            // A "@" inside a longer word is walked as ordinary letters.
            if (step.Text.find(ZazLitLineBreak) != std::string_view::npos)
                warn(step.Text, "„@” sklejony z innymi znakami nie łamie wiersza, tylko jest "
                                "rysowany jak zwykła litera");
            break;
        case Kind::Marker: {
            ++markers;
            if (!pendingMarker.empty())
                warn(step.Text, "dwa znaki „$” przed jedną literą: zaznacza się ją tylko raz");
            pendingMarker = step.Text;
            // The byte after the "$" in the joined passage: a space there means the letter it
            // marks is the first of the following word.
            const std::size_t next = text.OffsetOf(step.Text) + 1;
            if (next < text.Passage.size() && text.Passage[next] == ' ')
                warn(step.Text, "„$” przed spacją oznacza do zaznaczenia pierwszą literę "
                                "następnego wyrazu");
            break;
        }
        case Kind::Letter:
            pendingMarker = {};
            break;
        }
        return true;
    });
    // A marker still pending after the walk has no letter after it anywhere in the passage.
    if (!pendingMarker.empty())
        warn(pendingMarker, "po ostatnim „$” nie ma już żadnej litery: ten znak niczego nie "
                            "oznacza");
    if (markers == 0)
        warnings.push_back({1, "w tekście nie ma żadnego „$”: ćwiczenie jest rozwiązane, zanim "
                               "uczeń cokolwiek zaznaczy"});

    // The file's line ends vanish from the passage; what an author may mean by them is lost.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        // The last line is skipped, as nothing follows it to run into; a line without a trailing
        // space warns only when the next line is not empty.
        if (line.empty())
            warnings.push_back({lineNumber, "pusty wiersz niczego nie zmienia w tekście; nowy "
                                            "wiersz zaczyna dopiero słowo „@”"});
        else if (line.back() != ' ' && !lines[i + 1].empty())
            warnings.push_back({lineNumber, "wiersz nie kończy się spacją, więc jego ostatni "
                                            "wyraz zleje się z pierwszym wyrazem następnego "
                                            "wiersza"});
    }
    // The stable sort keeps walk order among warnings of one line and brings the line-scan
    // warnings in among the passage ones by line.
    std::stable_sort(
        warnings.begin(), warnings.end(),
        [](const ExerciseFileWarning& a, const ExerciseFileWarning& b) { return a.Line < b.Line; });
    return warnings;
}
