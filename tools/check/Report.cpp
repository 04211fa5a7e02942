/*
 * Collects the checks' findings in a vector as they arrive, passing each message through
 * PrintableMessage, and hands them back grouped by file for printing with FormatFinding. A
 * reader's refusal becomes an error whose message adds that the program will not accept the file.
 * hasErrors looks only at severity, so warnings alone never count.
 */
#include "Report.h"

#include "shell/ContentError.h"

#include <algorithm>

std::string FormatFinding(const Finding& finding) {
    std::string text = finding.file;
    if (finding.line > 0)
        text += ":" + std::to_string(finding.line);
    text += finding.severity == Severity::Error ? ": error: " : ": warning: ";
    return text + finding.message;
}

void Report::error(std::string file, int line, std::string message) {
    m_findings.push_back({std::move(file), line, Severity::Error, PrintableMessage(message)});
}

void Report::warning(std::string file, int line, std::string message) {
    m_findings.push_back({std::move(file), line, Severity::Warning, PrintableMessage(message)});
}

void Report::refusal(const ContentError& refusal) {
    error(refusal.file(), refusal.line(), refusal.problem() + "; program nie przyjmie tego pliku");
}

std::vector<Finding> Report::findings() const {
    // The files in the order each first appears; a finding's rank is its file's index in this
    // list, found by linear search.
    std::vector<std::string> files;
    for (const Finding& finding : m_findings) {
        if (std::ranges::find(files, finding.file) == files.end())
            files.push_back(finding.file);
    }
    const auto fileOrder = [&files](const Finding& finding) {
        return std::ranges::find(files, finding.file) - files.begin();
    };
    std::vector<Finding> ordered = m_findings;
    // stable_sort keeps findings on the same file and line in the order they were reported. For
    // example, a.txt:5, b.txt:0, a.txt:2 rank as (0,5), (1,0), (0,2) and come out a.txt:2,
    // a.txt:5, b.txt:0.
    std::ranges::stable_sort(ordered, [&fileOrder](const Finding& a, const Finding& b) {
        return std::pair(fileOrder(a), a.line) < std::pair(fileOrder(b), b.line);
    });
    return ordered;
}

bool Report::hasErrors() const {
    return std::ranges::any_of(m_findings,
                               [](const Finding& f) { return f.severity == Severity::Error; });
}
