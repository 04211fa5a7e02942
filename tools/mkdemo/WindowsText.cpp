/*
 * Turns demo source texts from UTF-8 into the Windows-1250, CR LF form the program reads, and
 * rejects HTML pages that declare another character set. IsTextFile picks, by extension, which
 * files take this path. Every fault raises a ContentError with the file name and a 1-based line,
 * so the author can find it in the UTF-8 source. The helpers in the anonymous namespace only
 * format the error messages and lower-case page text.
 */
#include "mkdemo/WindowsText.h"

#include "platform/Codec.h"
#include "shell/ContentError.h"
#include "shell/TextLines.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// The plain-text pages and lists, the exercise descriptors, and one extension per exercise
// kind's file.
constexpr std::array TextExtensions{"txt", "ini", "htm", "html", "fcs", "zab", "spc", "tf",
                                    "lst", "znk", "prz", "wpi",  "ddr", "wp1", "wcb", "mdc",
                                    "wp2", "wpe", "cof", "wyb",  "ust", "zal", "zaz"};

// Pads to at least four hex digits, so 0xE9 gives U+00E9 followed by the character itself.
QString describeCharacter(char32_t codePoint) {
    const QString hex = QString::number(static_cast<uint>(codePoint), 16).toUpper();
    return QStringLiteral("U+%1 \"%2\"")
        .arg(hex.rightJustified(4, QLatin1Char('0')), QString::fromUcs4(&codePoint, 1));
}

// The first character of a line that Windows-1250 has no byte for, with its 1-based column.
std::string unencodableCharacter(const QString& line) {
    // Counts whole code points, so a character outside the Basic Multilingual Plane takes one
    // column, not two.
    int column = 0;
    for (const char32_t codePoint : line.toUcs4()) {
        ++column;
        if (!FitsCp1250(QString::fromUcs4(&codePoint, 1)))
            return "column " + std::to_string(column) + ": " +
                   describeCharacter(codePoint).toStdString() +
                   " has no Windows-1250 code; write it differently";
    }
    // Reached only if every code point fits on its own although the whole line did not.
    return "a character has no Windows-1250 code";
}

// Only A to Z change and the length stays the same, so offsets in the result match offsets in the
// source bytes.
std::string asciiLower(QByteArrayView text) {
    std::string lower(text.data(), static_cast<std::size_t>(text.size()));
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

} // namespace

bool IsTextFile(const QString& fileName) {
    // The suffix is taken after the last dot, so "notes.old.TXT" gives "txt"; a name with no dot
    // gives an empty suffix and false.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const char* text : TextExtensions) {
        if (extension == QLatin1String(text))
            return true;
    }
    return false;
}

std::string ToWindowsText(QByteArrayView utf8, const std::string& fileName) {
    constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    if (utf8.startsWith(ByteOrderMark))
        utf8 = utf8.sliced(ByteOrderMark.size());

    // UTF-8 never uses the bytes of CR and LF inside a character, so cutting the bytes into
    // lines first keeps every character whole and gives each fault its line number.
    const std::vector<std::string> sourceLines =
        splitLines(std::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())));
    std::vector<std::string> lines;
    lines.reserve(sourceLines.size());
    int lineNumber = 0;
    for (const std::string& sourceLine : sourceLines) {
        ++lineNumber;
        // A new decoder for each line keeps hasError about this line alone.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString line = decoder.decode(QByteArrayView(sourceLine));
        if (decoder.hasError())
            throw ContentError(fileName, lineNumber, "the line is not valid UTF-8");
        if (!FitsCp1250(line))
            throw ContentError(fileName, lineNumber, unencodableCharacter(line));
        lines.push_back(ToCp1250(line));
    }
    return joinCrLf(lines);
}

void CheckPageCharset(QByteArrayView utf8, const std::string& fileName) {
    const std::string page = asciiLower(utf8);
    const std::string_view key = "charset=";
    for (std::size_t meta = page.find("<meta"); meta != std::string::npos;
         meta = page.find("<meta", meta + 1)) {
        // A tag with no closing '>' runs to the end of the page.
        const std::size_t tagEnd = std::min(page.find('>', meta), page.size());
        // A "charset=" found past this tag belongs to later text and is ignored here.
        const std::size_t at = page.find(key, meta);
        if (at == std::string::npos || at > tagEnd)
            continue;
        std::size_t start = at + key.size();
        // For content="text/html; charset=UTF-8" the value read is "utf-8", stopping at the
        // closing quote.
        while (start < tagEnd && (page[start] == '"' || page[start] == '\''))
            ++start;
        std::size_t end = start;
        while (end < tagEnd && std::string_view("\"' ;/>").find(page[end]) == std::string::npos)
            ++end;
        const std::string declared = page.substr(start, end - start);
        if (declared == "windows-1250" || declared == "cp1250")
            continue;
        // The line is one more than the number of LF bytes before the declaration.
        const int line =
            1 +
            static_cast<int>(std::count(page.begin(), page.begin() + static_cast<long>(at), '\n'));
        throw ContentError(fileName, line,
                           "the page declares the character set \"" + declared +
                               "\" but is installed as Windows-1250; declare "
                               "charset=windows-1250");
    }
}
