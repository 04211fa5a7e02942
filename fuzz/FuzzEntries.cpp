/*
 * Maps entry names to functions that push one raw byte buffer through a content reader, then drive
 * the resulting exercise, layout or list the way a pupil or screen would. Most feeders split the
 * bytes into lines and parse them under a fixed file name. They wrap the work in Refusable, so a
 * ContentError ends that run quietly while any other exception still leaves the feeder. Several
 * feeders read the same lines twice, once with ThrowRefusal and once with Ignore, to reach both
 * the stopping path and the carry-on path. Layouts are measured with FixedWidthMeasure, and draws
 * come from deterministic RandomSource classes, so a run replays exactly.
 */
#include "FuzzEntries.h"

#include "exercises/choice/ChoicePassage.h"
#include "exercises/cofanie/CofanieLayout.h"
#include "exercises/dragdrop/DragDropExercise.h"
#include "exercises/listy/ListyExercise.h"
#include "exercises/listy/ListyFile.h"
#include "exercises/listy/ListyLayout.h"
#include "exercises/przecinki/PrzecinkiLayout.h"
#include "exercises/przenoszenie/PrzenoszenieExercise.h"
#include "exercises/przypadki/PrzypadkiExercise.h"
#include "exercises/przypadki/PrzypadkiLayout.h"
#include "exercises/spacje/SpacjeExercise.h"
#include "exercises/spacje/SpacjeFile.h"
#include "exercises/truefalse/TrueFalseExercise.h"
#include "exercises/truefalse/TrueFalseLayout.h"
#include "exercises/ustawianie/UstawianieExercise.h"
#include "exercises/ustawianie/UstawianieLayout.h"
#include "exercises/wpisywanie/WpisywanieExercise.h"
#include "exercises/wpisywanie/WpisywanieLayout.h"
#include "exercises/wpisywaniecb/WpisywanieCBExercise.h"
#include "exercises/wpisywaniecb/WpisywanieCBLayout.h"
#include "exercises/wpisywanieedit/WpisywanieEditExercise.h"
#include "exercises/wpisywanieedit/WpisywanieEditLayout.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrExercise.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrLayout.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Layout.h"
#include "exercises/wybor/WyborExercise.h"
#include "exercises/wybor2/Wybor2Exercise.h"
#include "exercises/zazbloki/ZazBlokiLayout.h"
#include "exercises/zazlit/ZazLitExercise.h"
#include "exercises/zazlit/ZazLitFile.h"
#include "exercises/zazlit/ZazLitLayout.h"
#include "exercises/zaznaczanie/ZaznaczanieExercise.h"
#include "exercises/zaznaczanie/ZaznaczanieLayout.h"
#include "guidance/AdvicePage.h"
#include "guidance/InstructionText.h"
#include "htmlview/PageScan.h"
#include "navigation/Attachments.h"
#include "navigation/Catalogue.h"
#include "navigation/ExerciseDescriptor.h"
#include "navigation/ReferenceLists.h"
#include "reference/DictionaryChooser.h"
#include "reference/MultimediaPage.h"
#include "reference/RowSearch.h"
#include "shell/ContentError.h"
#include "shell/Settings.h"
#include "shell/TextLines.h"
#include "shell/TextServices.h"
#include "support/FixedWidthMeasure.h"
#include "users/FaceList.h"
#include "users/RandomSource.h"
#include "users/ResultTable.h"
#include "users/UserRegistry.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The program reports a refusal and goes on with the rest of the file; fuzzing that path
// reaches far more of a reader than stopping at the first refusal does.
void Ignore(const ContentError&) {}

// Only ContentError, the readers' refusal, is caught here; any other exception passes on to the
// caller.
template <typename Read> void Refusable(Read read) {
    try {
        read();
    } catch (const ContentError&) {
    }
}

// The same lines are read as each of four list formats. This happens first with a sink that throws
// at the first refusal, then with one that ignores refusals and reads on, so each reader is
// reached both ways.
void FeedCatalogue(std::string_view bytes) {
    const Lines lines = splitLines(bytes);
    for (const RefusalSink& sink : {RefusalSink(ThrowRefusal), RefusalSink(Ignore)}) {
        Refusable([&] { ExerciseCatalogue::Parse(lines, "_Spis.txt", sink); });
        Refusable([&] { ParseDictionaryIndex(lines, "_Wszyst.txt", sink); });
        Refusable([&] { ParseEssayList(lines, "_W_1.txt", sink); });
        Refusable([&] { ParseMultimediaIndex(lines, "_FN_1.txt", sink); });
    }
}

// A single throwing parse; a refusal simply ends the run.
void FeedDescriptor(std::string_view bytes) {
    Refusable([&] { ExerciseDescriptor::Parse(splitLines(bytes), "SP001_F.fcs"); });
}

void FeedSpacje(std::string_view bytes) {
    Refusable([&] {
        SpacjeExercise exercise(ParseSpacjeFile(splitLines(bytes), "SP001_F.spc"));
        // Each line is selected and given its own Given text, so Check and ShowSolution run over
        // an exercise whose every line was edited.
        for (int line = 0; line < exercise.LineCount(); ++line) {
            exercise.SelectLine(line);
            exercise.SetCurrentText(exercise.Line(line).Given);
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedTrueFalse(std::string_view bytes) {
    Refusable([&] {
        TrueFalseFile file = ParseTrueFalseFile(splitLines(bytes), "TF001_F.tf");
        const TrueFalseLayout layout(file, 40, 150, FixedWidthMeasure());
        // RequireOnStage runs before std::move hands the file to the exercise; after the move,
        // file must not be read.
        layout.RequireOnStage(file, "TF001_F.tf");
        TrueFalseExercise exercise(std::move(file));
        for (int k = 0; k < exercise.StatementCount(); ++k) {
            // Even statements are marked True and odd ones False (k = 3 gives False), each with
            // the enter, click and leave a mouse would send.
            const MarkColumn column = k % 2 == 0 ? MarkColumn::True : MarkColumn::False;
            exercise.MouseEnter(k, column);
            exercise.Click(k, column);
            exercise.MouseLeave(k, column);
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedWpisywanieWyr(std::string_view bytes) {
    Refusable([&] {
        WpisywanieWyrExercise exercise(ParseWpisywanieWyrFile(splitLines(bytes), "WR001_F.wp1"));
        const FixedWidthMeasure measure;
        WpisywanieWyrLayout(exercise, measure, 44, 112).RequireOnStage("WR001_F.wp1");
        // Each field gets its first answer, then the one before: shared answers lock once.
        for (int item = 0; item < exercise.ItemCount(); ++item) {
            // Select may turn an item down, and an item without answers has no front or back, so
            // both are skipped.
            if (!exercise.Select(item) || exercise.Answers(item).empty())
                continue;
            // front() and back() are the same string when the item has a single answer.
            exercise.SetCurrentText(exercise.Answers(item).front());
            exercise.JudgeCurrent();
            exercise.MoveNext();
            exercise.SetCurrentText(exercise.Answers(item).back());
            exercise.JudgeCurrent();
            exercise.MovePrevious();
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedZazBloki(std::string_view bytes) {
    Refusable([&] {
        const std::vector<ZazBlokiWord> words = ParseZazBlokiFile(splitLines(bytes), "ZB001_S.zab");
        // The trap search runs on the parsed words before the exercise is built from them.
        FindZazBlokiTraps(words);
        ZazBlokiExercise exercise(words);
        const FixedWidthMeasure measure;
        const ZazBlokiLayout layout(exercise, {measure, measure, measure}, 496);
        // Each word is clicked at its own placed coordinates, so the click goes through WordAt's
        // hit test; a miss toggles nothing.
        for (const PlacedBlockWord& word : layout.Words()) {
            if (const std::optional<int> hit = layout.WordAt(word.X, word.Y))
                exercise.ToggleBlockOf(*hit);
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedPrzecinki(std::string_view bytes) {
    Refusable([&] {
        const FixedWidthMeasure measure;
        constexpr int boxWidth = 496;
        PrzecinkiExercise exercise(ParsePrzecinkiFile(splitLines(bytes), "PR001_S.znk"));
        const PrzecinkiMeasures measures(exercise.Words(), measure, measure);
        // The result is discarded; the call is made for the measuring code it runs.
        PrzecinkiLayout::MostLines(measures, boxWidth);
        for (int slot = 0; slot < exercise.WordCount(); ++slot) {
            // The layout is rebuilt for every slot, after the previous slot's comma, and its line
            // starts are handed to the exercise before the cursor moves by line.
            const PrzecinkiLayout layout(exercise, measures, boxWidth);
            exercise.SetLineStarts(layout.LineStarts());
            const PrzecinkiPlace& place = layout.Places()[static_cast<std::size_t>(slot)];
            layout.SlotAt(place.X + place.Width, place.Y);
            // Odd slots store a comma and even slots empty text, so both outcomes of Check are
            // reached.
            exercise.StoreCursorText(slot % 2 ? "," : "");
            exercise.LineDown();
            exercise.LineUp();
            exercise.SelectSlot(slot);
            exercise.TypeComma();
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedZaznaczanie(std::string_view bytes) {
    Refusable([&] {
        ZaznaczanieExercise exercise(ParseZaznaczanieFile(splitLines(bytes), "ZZ001_F.zaz"));
        const FixedWidthMeasure measure;
        // The items are laid out 200 wide, and each one found at its own top-left corner is
        // toggled once.
        const ZaznaczanieLayout layout(exercise.Items(), 200, {measure, measure, measure});
        for (const ZaznaczaniePlace& place : layout.Places()) {
            if (const std::optional<int> hit = layout.ItemAt(place.Left, place.Top))
                exercise.Toggle(*hit);
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedWpisywanieWyr2(std::string_view bytes) {
    Refusable([&] {
        WpisywanieWyr2Exercise exercise(ParseWpisywanieWyr2File(splitLines(bytes), "WW001_F.wp2"));
        const FixedWidthMeasure measure;
        const PanelFonts fonts{measure, measure, measure};
        // This layout is built before anything is typed. Every gap it hits gets its placeholder
        // plus "x", and EditBox is asked of this same older layout.
        const WpisywanieWyr2Layout untouched(exercise, 200, fonts);
        for (const Wyr2Place& place : untouched.Places()) {
            if (const std::optional<int> hit = untouched.GapAt(place.X, place.Y)) {
                exercise.SelectGap(*hit);
                exercise.StoreCurrentText(exercise.Placeholder(*hit) + "x");
                untouched.EditBox(*hit, 0, 0);
            }
        }
        // The selection is moved forward and back once, from wherever the typing left it.
        exercise.SelectGap(exercise.NextGap());
        exercise.SelectGap(exercise.PreviousGap());
        exercise.Check();
        exercise.ShowSolution();
        // A second layout is built after ShowSolution, over the solved text.
        const WpisywanieWyr2Layout solved(exercise, 200, fonts);
    });
}

void FeedZazLit(std::string_view bytes) {
    // The lines are kept outside the lambda so that ZazLitWarnings reads the same lines the parser
    // did.
    const Lines lines = splitLines(bytes);
    Refusable([&] {
        ZazLitExercise exercise(ParseZazLitFile(lines, "LZ001_FO.zal"));
        const ZazLitLayout layout(exercise.Passage(), FixedWidthMeasure(), 200);
        // Hit-testing scans every letter; a few clicks keep a long passage quick to feed.
        const std::size_t clicks = std::min<std::size_t>(layout.Letters().size(), 64);
        for (std::size_t i = 0; i < clicks; ++i) {
            const ZazLitBox& box = layout.Letters()[i];
            if (const std::optional<int> letter = layout.LetterAt(box.Left, box.Top))
                exercise.Toggle(*letter);
        }
        exercise.Check();
        exercise.ShowSolution();
        ZazLitWarnings(lines);
    });
}

void FeedWpisywanieEdit(std::string_view bytes) {
    Refusable([&] {
        const FixedWidthMeasure measure;
        WpisywanieEditExercise exercise(ParseWpisywanieEditFile(splitLines(bytes), "WE001_F.wpe"));
        const WpisywanieEditLayout layout(exercise.Grid(), measure, measure, 30, 190);
        // The grid is checked for overflow against a 573 by 480 area.
        GridOverflow(layout, 573, 480);
        // One step per box, moving on with Next each time: a 3 by 4 grid gives 12 steps.
        const int boxes = exercise.RowCount() * exercise.ColumnCount();
        for (int step = 0; step < boxes; ++step) {
            const GridCell cell = exercise.Current();
            layout.Box(cell.Column, cell.Row);
            // Odd steps clear the cell; even steps type the first row label into it.
            exercise.SetText(cell, step % 2 ? "" : exercise.Grid().RowLabels[0]);
            exercise.Next();
        }
        exercise.Previous();
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedWpisywanie(std::string_view bytes) {
    Refusable([&] {
        WpisywanieContents contents = ParseWpisywanieFile(splitLines(bytes), "WP001_F.wpi");
        const WpisywanieLayout layout(contents, 44, 112, FixedWidthMeasure());
        (void)layout.FirstOutside(640, 480);
        // The contents move into the exercise only after the layout has been made from them.
        WpisywanieExercise exercise(std::move(contents));
        for (int k = 0; k < exercise.QuestionCount(); ++k) {
            exercise.ClickAnswer(k);
            exercise.KeyPressed();
            // The question's own text, quotes and all, as a pupil might type it.
            exercise.SetBoxText(exercise.Question(k).Text + "\"");
            exercise.Enter();
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedCofanie(std::string_view bytes) {
    Refusable([&] {
        CofanieExercise exercise(ParseCofanieFile(splitLines(bytes), "CF001_F.cof"));
        const FixedWidthMeasure measure;
        // Every movable word in turn, by click where it lies, then round the passage by Tab.
        for (int word = 0; word < exercise.WordCount(); ++word) {
            // The layout is rebuilt for each word, because each Close changes the passage that the
            // next click is measured on.
            const CofanieLayout layout(exercise, 200, measure);
            const CofaniePlace& place = layout.Places()[static_cast<std::size_t>(word)];
            if (const std::optional<int> hit = layout.MovableAt(place.X, place.Y)) {
                const std::string text = exercise.Open(*hit);
                CofanieLayout(exercise, 200, measure).EditBox(0, 0);
                // Even words are closed with their text plus "x"; odd words are closed empty,
                // which gives the word back.
                exercise.Close(word % 2 == 0 ? text + "x" : "",
                               CofanieExercise::EmptySlot::GivesBackTheWord);
            }
        }
        // The search starts from before the first slot. NoSlot means no movable word was found,
        // and the dash case is skipped.
        const int next = exercise.NextMovableRound(exercise.NextMovableAfter(-1));
        if (next != CofanieExercise::NoSlot) {
            exercise.Open(next);
            exercise.Close("", CofanieExercise::EmptySlot::ShowsADash);
        }
        exercise.Check();
        exercise.ShowSolution();
        // The solved passage is laid out once more.
        const CofanieLayout solved(exercise, 200, measure);
    });
}

class CountingRandom final : public RandomSource {
public:
    // Draws step through the range and wrap round: Draw(2, 4) gives 2, 3, 4, 2 and so on. It needs
    // high >= low, and high == low always gives low.
    int Draw(int low, int high) override { return low + (m_next++ % (high - low + 1)); }

private:
    int m_next = 0;
};

void FeedDragDrop(std::string_view bytes) {
    Refusable([&] {
        const FixedWidthMeasure measure;
        CountingRandom random;
        DragDropExercise exercise(ParseDragDropFile(splitLines(bytes), "DD001_F.ddr"), 60, 120,
                                  measure, random);
        // Every heading of the file is typed back and confirmed with Enter.
        for (const std::string& heading : exercise.File().Headings)
            exercise.TypeHeading(heading, HeadingKey::Enter);
        for (int item = 0; item < exercise.ItemCount(); ++item) {
            // Items are dealt round the columns: with 3 columns, item 4 goes to drop area 4 % 3 +
            // 1 = 2, dropped at the top centre of that area.
            const ScreenRect area = exercise.DropArea(item % exercise.File().Columns + 1);
            exercise.Drop(item, area.Left + area.Width / 2, area.Top);
        }
        exercise.Check();
        exercise.ShowSolution();
        // Each item's rectangle is asked for after the solution has been shown.
        for (int item = 0; item < exercise.ItemCount(); ++item)
            exercise.ItemRect(item);
    });
}

void FeedPrzenoszenie(std::string_view bytes) {
    Refusable([&] {
        const FixedWidthMeasure measure;
        CountingRandom random;
        PrzenoszenieExercise exercise(ParsePrzenoszenieFile(splitLines(bytes), "PR001_L.prz"), 60,
                                      110, measure, random);
        // Each expression is dropped on the top-left corner of its own field.
        for (int e = 0; e < exercise.Count(); ++e) {
            const ScreenRect field = exercise.FieldRect(e);
            exercise.Drop(e, field.Left, field.Top);
        }
        exercise.Check();
        exercise.ShowSolution();
        for (int e = 0; e < exercise.Count(); ++e)
            exercise.ExpressionRect(e);
    });
}

void FeedUstawianie(std::string_view bytes) {
    // Draws come from the input itself, so that a finding replays the same shuffle.
    class BytesRandom final : public RandomSource {
    public:
        explicit BytesRandom(std::string_view bytes)
            : m_bytes(bytes) {}
        // Draw k uses byte k, wrapping over the input. For bytes "AB" and Draw(0, 9), 'A' (65)
        // gives 5 and 'B' (66) gives 6, then 'A' comes again. An empty input counts up from 0, cut
        // to a byte.
        int Draw(int low, int high) override {
            const auto byte = m_bytes.empty() ? m_next++ : m_bytes[m_next++ % m_bytes.size()];
            return low + static_cast<unsigned char>(byte) % (high - low + 1);
        }

    private:
        std::string_view m_bytes;
        std::size_t m_next = 0;
    };
    Refusable([&] {
        std::vector<UstawianiePair> pairs = ParseUstawianieFile(splitLines(bytes), "UST01_SL.ust");
        // The stage check runs before the pairs are moved into the exercise.
        UstawianieLayout(pairs, FixedWidthMeasure(), 40, 120).RequireOnStage(pairs, "UST01_SL.ust");
        BytesRandom random(bytes);
        UstawianieExercise exercise(std::move(pairs), random);
        // The pupil's clicks, also from the input: a column by the low bit, a row by the rest.
        for (std::size_t k = 0; k < std::min<std::size_t>(bytes.size(), 64); ++k) {
            const auto byte = static_cast<unsigned char>(bytes[k]);
            const UstawianieColumn column =
                byte % 2 == 0 ? UstawianieColumn::Left : UstawianieColumn::Right;
            if (exercise.Click(column, (byte / 2) % exercise.RowCount()) == ItemClick::PairReady)
                exercise.MakePair();
            if (byte % 7 == 0)
                exercise.Check();
        }
        exercise.Check();
        exercise.ShowSolution();
        // The solution may only rearrange the right column, and must complete every row.
        for (int row = 0; row < exercise.RowCount(); ++row) {
            // std::abort turns a row left wrong after ShowSolution into a crash, so the run ends
            // as a finding.
            if (!exercise.RowRight(row))
                std::abort();
        }
    });
}

void LayOutPassage(const ChoicePassage& passage) {
    const FixedWidthMeasure measure;
    LayOutChoicePassage(passage.Words, passage.Width, 16, {measure, measure, measure});
}

void FeedWybor(std::string_view bytes) {
    Refusable([&] {
        CountingRandom random;
        WyborExercise exercise(ParseWyborFile(splitLines(bytes), "WY001_F.wyb"), random);
        LayOutPassage(exercise.File().Passage);
        LayOutAnswerColumn(exercise.File().Answers, {40, 200, 400}, 16);
        for (int answer = 0; answer < exercise.AnswerCount(); ++answer) {
            // Each answer is clicked once, and a wrong-answer comment is drawn for the tries left
            // at that moment.
            exercise.ClickAnswer(answer);
            ChooseWrongAnswerComment(exercise.TriesLeft(), random);
        }
        const int choices = static_cast<int>(exercise.File().Choices.size());
        // In drop-down mode, choices are tried in order until one is not Wrong; outside that mode
        // the loop does not run.
        for (int choice = 0; exercise.DropDownMode() && choice < choices; ++choice) {
            if (exercise.Pick(choice) != PickOutcome::Wrong)
                break;
        }
        exercise.ShowSolution();
    });
}

void FeedWybor2(std::string_view bytes) {
    Refusable([&] {
        CountingRandom random;
        Wybor2Exercise exercise(ParseWybor2File(splitLines(bytes), "WB001_S.wyb"), random);
        LayOutPassage(exercise.File().Passage);
        LayOutAnswerColumn(exercise.File().Answers, {40, 200, 400}, 16);
        for (int answer = 0; answer < exercise.AnswerCount(); ++answer) {
            // Each toggle is checked at once, so Check sees every partial selection in turn.
            exercise.Toggle(answer);
            exercise.Check();
        }
        exercise.ShowSolution();
    });
}

void FeedDictionaryIndex(std::string_view bytes) {
    const Lines lines = splitLines(bytes);
    // The throwing read only reaches the refusal path; the index used below comes from the read
    // that ignores refusals.
    Refusable([&] { ReadDictionaryIndex(lines, "_Wszyst.txt", ThrowRefusal); });
    const Lines index = ReadDictionaryIndex(lines, "_Wszyst.txt", Ignore);
    DictionaryPageList pages;
    MultimediaList multimedia;
    // Each bit of setting switches one dictionary id on: setting 5 (binary 101) turns on ids 0 and
    // 2.
    for (int setting = 0; setting < 16; ++setting) {
        DictionarySwitches switches;
        for (int id = 0; id < DictionaryCount; ++id)
            switches.On[static_cast<std::size_t>(id)] = (setting >> id & 1) != 0;
        const std::vector<DictionaryRow> rows = BuildDictionaryRows(index, switches);
        // A few rows: opening is linear in the index, and every row is opened alike.
        for (std::size_t row = 0; row < rows.size() && row < 4; ++row)
            OpenDictionaryPages(index, switches, rows[row].Entry, pages, multimedia);
        // The first word of the first line is searched for among the rows.
        if (!lines.empty())
            FindDictionaryRow(rows, FirstWord(lines.front()), setting);
    }
    // Every input line is also used as an attachments string.
    for (const std::string& attachments : lines)
        PrepareExerciseBiographies(attachments, index, pages, multimedia);
}

void FeedPageScan(std::string_view bytes) {
    // Both scans take the raw bytes, not split lines, and their results are discarded.
    PageIsUtf8(bytes);
    ScanPage(bytes);
}

void FeedListy(std::string_view bytes) {
    Refusable([&] {
        ListyFile file = ParseListyFile(splitLines(bytes), "LI001_F.lst");
        // The check for unreachable answers runs on the file before it is laid out and moved into
        // the exercise.
        UnreachableAnswers(file);
        const ListyLayout layout(file, 40, 150, FixedWidthMeasure(), FixedWidthMeasure());
        ListyExercise exercise(std::move(file));
        for (int row = 0; row < exercise.RowCount(); ++row) {
            for (int column = 0; column < exercise.ColumnCount(); ++column) {
                layout.Marker(row, column);
                const int options = static_cast<int>(exercise.Options(column).size());
                // Options are numbered from 1: with 3 options, row 1 and column 1 choose 1 + 2 % 3
                // = 3.
                exercise.Choose(row, column, 1 + (row + column) % options);
            }
        }
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedPrzypadki(std::string_view bytes) {
    Refusable([&] {
        PrzypadkiFile file = ParsePrzypadkiFile(splitLines(bytes), "PK001_F.mdc");
        const FixedWidthMeasure measure;
        const PrzypadkiLayout layout(file, measure);
        layout.CellAt(layout.Right(), 100);
        PrzypadkiExercise exercise(std::move(file));
        for (int k = 0; k < exercise.Columns(); ++k) {
            for (int r = 0; r < PrzypadkiExercise::Rows; ++r) {
                // The first answer of each cell is typed without its marks, then every one of its
                // letters is toggled.
                const std::string& first =
                    exercise.File()
                        .Columns[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]
                        .Answers.front();
                exercise.SetTyped(k, r, WithoutMarks(first));
                for (int i = 0; i < static_cast<int>(first.size()); ++i)
                    exercise.ToggleLetter(k, r, i);
            }
        }
        exercise.NextCell();
        exercise.PreviousCell();
        exercise.AdvanceAfterEnter();
        exercise.Check();
        // Check runs twice, so a second check follows the state the first one left.
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedWpisywanieCB(std::string_view bytes) {
    Refusable([&] {
        WpisywanieCBFile file = ParseWpisywanieCBFile(splitLines(bytes), "WC001_F.wcb");
        const FixedWidthMeasure measure;
        const WpisywanieCBLayout layout(file, {measure, measure, measure}, 40, 150);
        layout.TypingRowAt(layout.TypingCellX(), 30, static_cast<int>(file.Rows.size()), 13);
        WpisywanieCBExercise exercise(std::move(file));
        for (int k = 0; k < exercise.RowCount(); ++k) {
            const WpisywanieCBRow& row = exercise.File().Rows[static_cast<std::size_t>(k)];
            // Each row gets its answer typed without marks, its right choice picked, and its first
            // letter toggled.
            exercise.SetTyped(k, WithoutMarks(row.Answer));
            exercise.Pick(k, row.RightChoice);
            exercise.ToggleLetter(k, 0);
        }
        exercise.SelectRow(0);
        exercise.PreviousRow();
        exercise.NextRow();
        exercise.Check();
        exercise.Check();
        exercise.ShowSolution();
    });
}

void FeedRegistry(std::string_view bytes) {
    const Lines lines = splitLines(bytes);
    // Faces are numbered from 1 here, and each one is looked up again by its own name.
    const FaceList faces = FaceList::Parse(lines, "spis.txt", Ignore);
    for (int face = 1; face <= faces.Count(); ++face)
        faces.Find(faces.Name(face));
    // The registry is read against the number of faces parsed just before.
    const UserRegistry registry = UserRegistry::Parse(lines, "Logosy.txt", faces.Count(), Ignore);
    for (int user = 0; user < registry.Count(); ++user) {
        // A single user's record may be refused without ending the loop.
        Refusable([&] { registry.Record(user); });
        registry.Find(registry.Name(user));
    }
    registry.Format();
    // The throwing parses come last, after the tolerant reads have run.
    Refusable([&] { FaceList::Parse(lines, "spis.txt", ThrowRefusal); });
    Refusable([&] { UserRegistry::Parse(lines, "Logosy.txt", faces.Count(), ThrowRefusal); });
}

// A results file is read against a catalogue: an input may bring its own, before a line
// "----", or is read against a small one of every entry shape.
const Lines BuiltInCatalogue{
    "rzeczownik_F =Rzeczownik=x=(s)= =2=",
    "zdanie_S =Test ze sk\xb3"
    "adni=x=(s)= =2=",
    "podmiot_S =.B Podmiot=x=(s)= =2=",
    "orzeczenie_S =.C Orzeczenie=x=(s)= =4=",
    "g\xb3oski_FO =G\xb3oski=x=(s)= =1=",
};

void FeedResults(std::string_view bytes) {
    Lines lines = splitLines(bytes);
    Lines catalogueLines = BuiltInCatalogue;
    // Only the first "----" splits the input: lines "a", "----", "b" give catalogue "a" and
    // results "b". Without a "----", every line is a result line, read against BuiltInCatalogue.
    const auto split = std::find(lines.begin(), lines.end(), "----");
    if (split != lines.end()) {
        catalogueLines.assign(lines.begin(), split);
        lines.erase(lines.begin(), split + 1);
    }
    const ExerciseCatalogue catalogue =
        ExerciseCatalogue::Parse(catalogueLines, "_Spis.txt", Ignore);
    Refusable([&] { ResultTable::Parse(lines, "dane.txt", catalogue).Format(catalogue); });
}

void FeedSettings(std::string_view bytes) {
    // The parsed settings are formatted back, so both directions run.
    Refusable([&] { FormatSettings(ParseSettings(splitLines(bytes), "Dravik.ini")); });
}

void FeedPanels(std::string_view bytes) {
    const Lines lines = splitLines(bytes);
    const FixedWidthMeasure measure;
    const PanelFonts fonts{measure, measure, measure};
    constexpr int BoxWidth = 200;
    constexpr int LineHeight = 16;

    InstructionText instruction;
    // The same lines feed the instruction text and the advice page.
    instruction.Load(lines);
    instruction.LayOut(fonts, BoxWidth, LineHeight);

    AdvicePage advice;
    advice.LayOut(lines, measure, BoxWidth);
    // Scrolls to the bottom, paints there, then scrolls back to the top.
    while (advice.CanScrollDown())
        advice.ScrollDown();
    advice.Paint(fonts, LineHeight);
    while (advice.CanScrollUp())
        advice.ScrollUp();
}

void FeedMultimediaPage(std::string_view bytes) {
    const Lines lines = splitLines(bytes);
    Refusable([&] { ParseMultimediaPage(lines, "Fstrona.txt", ThrowRefusal); });
    const MultimediaPage page = ParseMultimediaPage(lines, "Fstrona.txt", Ignore);
    const FixedWidthMeasure measure;
    const PanelFonts fonts{measure, measure, measure};
    for (const MultimediaTextBlock& block : page.Blocks)
        LayOutMultimediaBlock(block.Words, fonts, 284, std::max(block.FontSize, 1));
    // These calls take heading values straight from the input, whatever their size.
    PlaceMultimediaPicture(page.Heading.Width, page.Heading.Left);
    PlaceMultimediaPicture(page.Heading.Top, page.Heading.FontSize);
    page.BackgroundFragment();
    page.MediaIsClip();
    // The index and the search over it, as the chooser reads and searches them.
    const std::vector<MultimediaIndexRow> index = ParseMultimediaIndex(lines, "_FN_1.txt", Ignore);
    // The search needs a first line to take its word from.
    if (!lines.empty())
        FindRowContaining(
            static_cast<int>(index.size()),
            [&index](int row) -> const std::string& {
                return index[static_cast<std::size_t>(row)].Title;
            },
            FirstWord(lines.front()), 0);
}

// FindFuzzEntry picks the first entry whose name matches, so names must stay distinct to be
// reachable.
constexpr std::array Entries{
    FuzzEntry{"catalogue", FeedCatalogue},
    FuzzEntry{"descriptor", FeedDescriptor},
    FuzzEntry{"spacje", FeedSpacje},
    FuzzEntry{"registry", FeedRegistry},
    FuzzEntry{"results", FeedResults},
    FuzzEntry{"settings", FeedSettings},
    FuzzEntry{"panels", FeedPanels},
    FuzzEntry{"zazbloki", FeedZazBloki},
    FuzzEntry{"zazlit", FeedZazLit},
    FuzzEntry{"przecinki", FeedPrzecinki},
    FuzzEntry{"zaznaczanie", FeedZaznaczanie},
    FuzzEntry{"wpisywaniewyr2", FeedWpisywanieWyr2},
    FuzzEntry{"wpisywaniewyr", FeedWpisywanieWyr},
    FuzzEntry{"wpisywanieedit", FeedWpisywanieEdit},
    FuzzEntry{"wpisywanie", FeedWpisywanie},
    FuzzEntry{"truefalse", FeedTrueFalse},
    FuzzEntry{"cofanie", FeedCofanie},
    FuzzEntry{"dragdrop", FeedDragDrop},
    FuzzEntry{"przenoszenie", FeedPrzenoszenie},
    FuzzEntry{"ustawianie", FeedUstawianie},
    FuzzEntry{"wybor", FeedWybor},
    FuzzEntry{"wybor2", FeedWybor2},
    FuzzEntry{"dictionaryindex", FeedDictionaryIndex},
    FuzzEntry{"pagescan", FeedPageScan},
    FuzzEntry{"listy", FeedListy},
    FuzzEntry{"przypadki", FeedPrzypadki},
    FuzzEntry{"wpisywaniecb", FeedWpisywanieCB},
    FuzzEntry{"multimediapage", FeedMultimediaPage},
};

} // namespace

std::span<const FuzzEntry> FuzzEntries() {
    // The span views a static table, so it stays valid for the whole run.
    return Entries;
}

// A linear search by exact name; an unknown name gives nullptr.
const FuzzEntry* FindFuzzEntry(std::string_view name) {
    const auto found = std::find_if(Entries.begin(), Entries.end(),
                                    [name](const FuzzEntry& entry) { return entry.Name == name; });
    return found == Entries.end() ? nullptr : &*found;
}
