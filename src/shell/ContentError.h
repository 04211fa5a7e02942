#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// A message quotes content text; a NUL byte in it would end the message early wherever it is
// printed, so it is shown as "\0".
inline std::string PrintableMessage(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            printable += "\\0";
        else
            printable += c;
    }
    return printable;
}

// A content or user file that cannot be used as it stands. Carries the file and the line
// (1-based; 0 when the fault is not on one line, such as a missing file) so that the pupil's
// message and the checker's report can point at the place to mend. The file name and the
// problem are UTF-8 text, ready to be shown.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, int line, std::string_view problem)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + PrintableMessage(problem))
        , m_file(std::move(file))
        , m_line(line)
        , m_problem(PrintableMessage(problem)) {}

    const std::string& file() const { return m_file; }
    int line() const { return m_line; }
    const std::string& problem() const { return m_problem; }

private:
    std::string m_file;
    int m_line;
    std::string m_problem;
};

// Where a reader sends a fault that makes the program refuse the file. The program's readers
// throw it; the content checker collects it and lets the reader go on, so one reading names
// every such line.
using RefusalSink = std::function<void(const ContentError&)>;

// The program's own way with a refusal: the reading stops and the file is not used.
[[noreturn]] inline void ThrowRefusal(const ContentError& refusal) {
    throw refusal;
}
