#pragma once

#include <string>
#include <vector>

class ContentError;

enum class Severity { Warning, Error };

// One problem of the content: the file (its real path), the 1-based line (0 when the problem
// is the whole file's) and what is wrong, in UTF-8.
struct Finding {
    std::string file;
    int line = 0;
    Severity severity = Severity::Error;
    std::string message;

    bool operator==(const Finding&) const = default;
};

// "path:line: error: message", or "path: error: message" for a whole file.
std::string FormatFinding(const Finding& finding);

// Everything the checks find, in the order they find it.
class Report {
public:
    void error(std::string file, int line, std::string message);
    void warning(std::string file, int line, std::string message);
    // A reader's refusal: the program will not use the file.
    void refusal(const ContentError& refusal);

    // File by file in the order the files were first reported, each file's lines in order.
    std::vector<Finding> findings() const;
    bool hasErrors() const;

private:
    std::vector<Finding> m_findings;
};
