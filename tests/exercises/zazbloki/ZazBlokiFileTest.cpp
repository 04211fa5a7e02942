/*
 * Tests ParseZazBlokiFile, which turns the lines of a block file into words carrying a block
 * number, an answer flag and marker flags. It also tests FindZazBlokiTraps, which looks through
 * the parsed words for problems in the file. Each word is reduced to a short text, so a whole
 * parse compares as one vector of strings. Refusals come back as a ContentError that names the
 * file, the line and the limit.
 */
#include "exercises/zazbloki/ZazBlokiFile.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A word as "text|block" followed by its flags: a answer, b bold, i italic, x barrier.
std::string Describe(const ZazBlokiWord& word) {
    // Flags follow in a fixed order, and '|b' is written for any word whose Clickable is false.
    std::string text = word.Text + "|" + std::to_string(word.Block);
    if (word.Answer)
        text += "|a";
    if (!word.Clickable)
        text += "|b";
    if (word.Italic)
        text += "|i";
    if (word.Barrier)
        text += "|x";
    return text;
}

std::vector<std::string> Read(const std::vector<std::string>& lines) {
    std::vector<std::string> described;
    for (const ZazBlokiWord& word : ParseZazBlokiFile(lines, "ZB001_S.zab"))
        described.push_back(Describe(word));
    return described;
}

TEST(ZazBlokiFile, ReadsWordsBlocksAnswersAndMarkers) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> words;
    } cases[] = {
        {"quotes, then tabs turned into indent marks",
         {"Ala <ma>> \t\tkota"},
         {"Ala|1", "\x84ma\x94>|1", "``kota|1"}},
        {"two spaces give an empty word", {"a  b "}, {"a|1", "|1", "b|1"}},
        {"line ends do not break the text, \"@\" is a word",
         {"$ Ala", "ma @ # kota"},
         {"Ala|1|a", "ma|1|a", "@|1|a", "kota|2"}},
        {"markers on their own mark the next word",
         {"% du\xbfy ^ kot | pies las"},
         {"du\xbfy|1|b", "kot|1|i", "pies|1|x", "las|1"}},
        {"a marker glued to a word reaches the word after it too",
         {"%du\xbfy kot ko^t las pies| sad ogr\xf3"
          "d"},
         {"du\xbfy|1|b", "kot|1|b", "kot|1|i", "las|1|i", "pies|1|x", "sad|1|x",
          "ogr\xf3"
          "d|1"}},
        {"markers mark the next word, not the one before", {"a % # b"}, {"a|1", "b|2|b"}},
        {"\"#\" ends an answer run and starts a block",
         {"a # $ b c # d"},
         {"a|1", "b|2|a", "c|2|a", "d|3"}},
        {"a marker on its own ends an answer run", {"$ a ^ b c"}, {"a|1|a", "b|1|i", "c|1"}},
        {"a glued marker ends the run at its own word", {"$ a %b c"}, {"a|1|a", "b|1|b", "c|1|b"}},
        {"a bold answer word: the marker before the run",
         {"% $ du\xbfy kot # pies"},
         {"du\xbfy|1|a|b", "kot|1|a", "pies|2"}},
        {"the markers are taken in order, each once", {"|% a b"}, {"a|1|b|x", "b|1|x"}},
        {"\"$\" and \"#\" glued to a word are text", {"$a b#"}, {"$a|1", "b#|1"}},
    };
    // As the cases show, '#' raises the block number for the next word, and '$' starts an answer
    // run that lasts until '#' or a marker, across line ends. A marker standing alone flags the
    // next word, and one glued to a word flags that word and the one after it.
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.lines), c.words) << c.name;
}

TEST(ZazBlokiFile, RefusesWhatTheExerciseCannotHoldNamingFileLineAndLimit) {
    std::string fullLine;
    // Each '$ a # ' adds one answer word in its own block, so the full line holds exactly
    // ZazBlokiMaxWords words and the last one is in block ZazBlokiMaxWords.
    for (int i = 0; i < ZazBlokiMaxWords; ++i)
        fullLine += "$ a # ";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;              // 0 when accepted
        const char* mentioned; // in the message
    } cases[] = {
        {"exactly as many words as it holds", {fullLine}, 0, ""},
        {"one word more, on the next line", {fullLine, "% ^ | # $", "b"}, 3, "300"},
        {"one word more, on the same line", {fullLine + "b"}, 1, "300"},
        {"no word at all", {"# $ %", ""}, 2, "wyrazu"},
        {"an empty file", {}, 0, "wyrazu"},
    };
    for (const auto& c : cases) {
        try {
            const std::vector<ZazBlokiWord> words = ParseZazBlokiFile(c.lines, "ZB001_S.zab");
            EXPECT_EQ(c.line, 0) << c.name << ": accepted";
            EXPECT_EQ(static_cast<int>(words.size()), ZazBlokiMaxWords) << c.name;
            EXPECT_EQ(words.back().Block, ZazBlokiMaxWords) << c.name;
        } catch (const ContentError& refusal) {
            EXPECT_NE(std::string(c.mentioned), "") << c.name << ": refused";
            EXPECT_EQ(refusal.file(), "ZB001_S.zab") << c.name;
            EXPECT_EQ(refusal.line(), c.line) << c.name;
            EXPECT_NE(refusal.problem().find(c.mentioned), std::string::npos)
                << c.name << ": " << refusal.what();
        }
    }
}

TEST(ZazBlokiFile, FindsTheTrapsATeacherCannotSee) {
    using enum ZazBlokiTrapKind;
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::pair<ZazBlokiTrapKind, int>> traps; // kind and line
    } cases[] = {
        {"a sound exercise", {"Kot # $ \xb6pi # na % piecu"}, {}},
        {"a block of answer and other words", {"Kot # kot $ \xb6pi", "# na"}, {{MixedBlock, 1}}},
        {"an answer run ended by a glued marker", {"a #", "$ du\xbfy %kot # b"}, {{MixedBlock, 2}}},
        {"an answer block of bold, italic and barrier words only",
         {"a #", "% $ b ^ $ c | $ d # e"},
         {{UnclickableBlock, 2}}},
        {"no answer word", {"a # b"}, {{NoAnswer, 1}}},
        {"every word an answer word", {"$ a # $ b"}, {{AllAnswer, 1}}},
        {"signs glued to words", {"a $b # $ c#", "d"}, {{GluedAnswerSign, 1}, {GluedBlockSign, 1}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<ZazBlokiTrapKind, int>> found;
        for (const ZazBlokiTrap& trap :
             FindZazBlokiTraps(ParseZazBlokiFile(c.lines, "ZB001_S.zab")))
            found.emplace_back(trap.Kind, trap.Line);
        EXPECT_EQ(found, c.traps) << c.name;
    }
}

} // namespace
