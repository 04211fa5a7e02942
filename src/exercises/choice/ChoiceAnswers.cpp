/*
 * Turns one answer line of a choice file into its answer and the text left after it, and stacks
 * answers top to bottom into label and marker places for the answer column.
 */
#include "ChoiceAnswers.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"

#include <utility>

ChoiceAnswerLine ReadChoiceAnswerLine(const std::string& fileLine, const std::string& fileName,
                                      int lineNumber) {
    // Quotes are rewritten before the search, so the first "*" of the rewritten line ends the text
    // and an answer cannot contain a "*" of its own.
    const std::string line = RewriteLineQuotes(fileLine);
    const std::size_t star = line.find('*');
    if (star == line.npos)
        throw ContentError(fileName, lineNumber,
                           "odpowiedź ma kończyć się gwiazdką „*” i cyfrą 1 (dobra) albo 0 (zła)");
    if (star + 1 >= line.size() || (line[star + 1] != '0' && line[star + 1] != '1'))
        throw ContentError(fileName, lineNumber,
                           "po gwiazdce „*” ma stać cyfra 1 (dobra odpowiedź) albo 0 (zła)");
    ChoiceAnswerLine result;
    result.Answer.Text = line.substr(0, star);
    // Example: "!Kot*1 x" gives Text "Kot" with TwoLine and IsRight set, and Rest " x".
    if (!result.Answer.Text.empty() && result.Answer.Text.front() == '!') {
        result.Answer.TwoLine = true;
        result.Answer.Text.erase(0, 1);
    }
    result.Answer.IsRight = line[star + 1] == '1';
    result.Rest = line.substr(star + 2);
    return result;
}

std::vector<AnswerPlace> LayOutAnswerColumn(const std::vector<ChoiceAnswer>& answers,
                                            const AnswerArea& area, int oneLineHeight) {
    std::vector<AnswerPlace> places;
    int y = area.Top;
    for (const ChoiceAnswer& answer : answers) {
        AnswerPlace place;
        place.MarkerLeft = area.Left - MarkerOffset;
        if (answer.TwoLine) {
            place.Label = {area.Left, y, area.Width, TwoLineHeight};
            place.MarkerTop = y + 4;
        } else {
            place.Label = {area.Left, y, 0, std::max(OneLineHeight, oneLineHeight)};
            place.MarkerTop = y - 2;
        }
        // Each answer starts below the one before it. From Top 100 with a 13-pixel font, one-line
        // answers are max(16, 13) = 16 high, so they sit at 100 and 126 with markers at 98 and
        // 124.
        y += place.Label.Height + AnswerGap;
        places.push_back(place);
    }
    return places;
}
