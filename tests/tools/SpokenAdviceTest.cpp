/*
 * Tests AdviceReading, which turns an advice page's text into the words to be spoken: the markers
 * @, % and ^ and the angle brackets around quoted names are dropped, line breaks and tabs run the
 * lines together with single spaces, and a page of markers alone reads as an empty string.
 */
#include "mkdemo/SpokenAdvice.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
    const char* name;
    const char* page;
    const char* reading;
};

void PrintTo(const ReadingCase& row, std::ostream* out) {
    *out << row.name;
}

class AdviceReadingText : public testing::TestWithParam<ReadingCase> {};

TEST_P(AdviceReadingText, SaysTheWordsOnly) {
    EXPECT_EQ(AdviceReading(QString::fromUtf8(GetParam().page)).toStdString(), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AdviceReadingText,
    testing::Values(
        ReadingCase{"LineBreaksAndEmphasisSilent", "% Cześć! @ @ To ^ ważne.", "Cześć! To ważne."},
        ReadingCase{"QuotationMarksSilent", "kliknij <Sprawdź>. i <dobre rady>",
                    "kliknij Sprawdź. i dobre rady"},
        ReadingCase{"LinesFlowTogether", "pierwsza\nlinia\r\n\tdruga", "pierwsza linia druga"},
        ReadingCase{"MarkersOnlyGiveSilence", "@ % ^ <>", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
