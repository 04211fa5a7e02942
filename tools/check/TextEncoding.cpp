/*
 * Finds texts meant to be read as Windows-1250 that were saved as UTF-8, and lines that hold NUL
 * bytes. ShapeOf walks a line one sequence at a time. FirstUtf8Line needs every line to be valid
 * and at least one multibyte sequence. CheckTextFileEncoding reads a file with ReadTextLines
 * before checking it, and turns a refusal into a finding.
 */
#include "TextEncoding.h"

#include "Report.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"

#include <algorithm>

namespace {

// How many bytes the UTF-8 sequence opened by `lead` has; 0 for a byte that opens none.
std::size_t SequenceLength(unsigned char lead) {
    // Lead bytes 0x80 to 0xC1 (continuation bytes and overlong two-byte leads) and 0xF5 to 0xFF
    // open no sequence, so a line holding one is not UTF-8.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the line is valid UTF-8, and whether it holds a sequence of several bytes.
struct LineShape {
    bool valid = true;
    bool multibyte = false;
};

LineShape ShapeOf(const std::string& line) {
    LineShape shape;
    for (std::size_t index = 0; index < line.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(line[index]));
        // A sequence that would run past the end of the line also makes the line invalid.
        if (length == 0 || index + length > line.size())
            return {false, false};
        for (std::size_t next = index + 1; next < index + length; ++next) {
            // Each byte after the lead must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(line[next]) & 0xC0) != 0x80)
                return {false, false};
        }
        shape.multibyte = shape.multibyte || length > 1;
        index += length;
    }
    return shape;
}

} // namespace

int FirstUtf8Line(const std::vector<std::string>& lines) {
    int first = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const LineShape shape = ShapeOf(lines[index]);
        if (!shape.valid)
            return 0;
        if (shape.multibyte && first == 0)
            first = static_cast<int>(index) + 1;
    }
    return first;
}

void CheckTextEncoding(Report& report, const std::string& file,
                       const std::vector<std::string>& lines) {
    if (const int line = FirstUtf8Line(lines); line > 0)
        report.error(file, line,
                     "tekst zapisano w UTF-8, a program czyta go w Windows-1250: każda polska "
                     "litera wyjdzie jako dwa obce znaki, a odpowiedzi z nimi nie da się wpisać");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Each line holding a NUL is reported on its own, whatever FirstUtf8Line found.
        if (std::ranges::find(lines[index], '\0') != lines[index].end())
            report.error(file, static_cast<int>(index) + 1,
                         "wiersz zawiera bajt NUL (kod 0); nazwa lub odpowiedź urwie się na nim");
    }
}

void CheckTextFileEncoding(Report& report, const QString& path) {
    try {
        CheckTextEncoding(report, path.toStdString(), ReadTextLines(path));
    } catch (const ContentError& refusal) {
        report.refusal(refusal);
    }
}
