#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int TrueFalseMaxStatements = 10;
inline constexpr int TrueFalseMaxHeadingLines = 3;
inline constexpr int TrueFalseMaxSizeCode = 2;

// The two answer columns, in the order the file gives their headings.
enum class MarkColumn {
    True,
    False,
};

struct TrueFalseStatement {
    int SizeCode = 0;  // 0, 1 or 2: the height of the statement's row
    bool True = false; // the file marks the statement "P"
    std::string Text;  // quotation marks converted
    int Line = 0;      // 1-based line of the file
};

// A ".tf" file as read: the headings of the two columns, each cut into its lines, the width of
// every statement label, and the statements.
struct TrueFalseFile {
    std::array<std::vector<std::string>, 2> Headings; // [MarkColumn]; 1 to 3 lines each
    int StatementWidth = 0;
    std::vector<TrueFalseStatement> Statements; // 1 to TrueFalseMaxStatements

    const std::vector<std::string>& Heading(MarkColumn column) const {
        return Headings[static_cast<std::size_t>(column)];
    }
};

// A heading's text cut at each "@", which turns into a space that stays at the end of the line
// it closes: "Zdanie@prawdziwe" gives "Zdanie " and "prawdziwe".
std::vector<std::string> SplitHeading(std::string_view text);

// The statements' own quotation rule: each pass turns the first "<" into „ and the first ">"
// into ”, and passes repeat while a "<" was found, so a ">" that no "<" precedes by then can
// stay as it is.
std::string ConvertStatementQuotes(std::string text);

// Reads a ".tf" file from its lines (Windows-1250 bytes). Anything the exercise could not be
// shown with (a heading of more than three lines, more than ten statements, a size code other
// than 0, 1 or 2, a missing line) raises a ContentError naming `fileName`, the line and the
// limit.
TrueFalseFile ParseTrueFalseFile(const std::vector<std::string>& lines,
                                 const std::string& fileName);
