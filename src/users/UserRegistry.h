#pragma once

#include "shell/ContentError.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One pupil as their registry line tells them: name "=" folder "=" face "=" sex. Texts are
// Windows-1250 bytes.
struct UserRecord {
    std::string Name;
    std::string Folder;      // the pupil's folder below "\Login\", a decimal number
    std::optional<int> Face; // 1-based in the face list; nothing when the field is no number
    std::string UserSex;     // "man", or anything else for a girl
};

// What keeps a typed name out of the registry.
enum class NameRefusal {
    None,
    Blank,          // nothing was typed: nothing happens
    Taken,          // another pupil has exactly this name
    HoldsSeparator, // "=" cuts registry lines, so the other fields would be misread
    TooLong,        // longer than the name field of the new-pupil screen takes
};

// The pupils of the installation: the lines of Login\Logosy.txt, kept as read and written back
// whole. Lines the program cannot use (fields missing, a folder that is no number, more "="
// than the fields need) stay in the file and in the list, but nobody signs in through them.
class UserRegistry {
public:
    static constexpr int MaxLines = 1500;
    // The user count of the last free line would be wrong, so one line stays free.
    static constexpr int MaxUsers = MaxLines - 1;
    // What the new-pupil screen lets a pupil type. It keeps the line's every "=" far from
    // where the reader's search stops seeing them, whatever folder and face follow.
    static constexpr std::size_t MaxNameLength = 12;

    // The lines of Logosy.txt, blank ones skipped. What makes a line unusable, a face number
    // outside 1..faceCount, and a line beyond MaxLines are handed to `report`; the lines stay
    // (but not those beyond MaxLines, whose reading ends the registry's rewriting).
    static UserRegistry Parse(const std::vector<std::string>& lines, const std::string& fileName,
                              int faceCount, const RefusalSink& report);
    // A registry whose file could not be read: no pupils, and never written back, so the file
    // keeps what it holds. `fault` says why, ready to be shown.
    static UserRegistry Unreadable(std::string fileName, std::string fault);

    int Count() const { return static_cast<int>(m_lines.size()); }
    // 0-based, in registry order.
    const std::string& Line(int index) const { return m_lines.at(Index(index)).Text; }
    // The line of Logosy.txt it was read from (or holds since the last rewrite).
    int FileLine(int index) const { return m_lines.at(Index(index)).FileLine; }
    // The text before the first "=": what the login list shows.
    std::string Name(int index) const;
    // The pupil of a line; a line nobody can sign in through raises a ContentError naming it.
    UserRecord Record(int index) const;
    // The face a line names, or nothing when it names none.
    std::optional<int> Face(int index) const;
    // The first line whose name is exactly `name`.
    std::optional<int> Find(const std::string& name) const;

    // Whether the registry may be written back; when not, why not (a text to show).
    bool Writable() const { return m_fault.empty(); }
    const std::string& Fault() const { return m_fault; }
    const std::string& FileName() const { return m_fileName; }

    // Why `name` (trimmed already) cannot become a new pupil, or None.
    NameRefusal CheckNewName(const std::string& name) const;
    bool Full() const { return Count() >= MaxUsers; }
    // The folder the next pupil gets: the first number from the user count plus one that no
    // registry line names and that `occupied` (asked about what lies on the disk) lets go.
    // Numbers are never taken twice, so a gap or a folder left behind cannot block sign-ups.
    std::string NextFolder(const std::function<bool(const std::string&)>& occupied = {}) const;
    // Appends name "=" folder "=" face "=" sex; answers the new pupil's index.
    int Add(const std::string& name, int face, bool woman) {
        return Add(name, NextFolder(), face, woman);
    }
    int Add(const std::string& name, const std::string& folder, int face, bool woman);
    // Takes the last line back, when writing it out failed.
    void RemoveLast();
    // Puts a line back as the file still holds it, when writing a change failed.
    void RestoreLine(int index, std::string text);
    // Rewrites a line with another face, keeping its name, folder and sex. A line nobody can
    // sign in through, or one that would become unreadable with the new face (a name so long
    // that an "=" moves out of the reader's sight), raises a ContentError naming it and stays.
    void SetFace(int index, int face);

    // Every line, in order, as Logosy.txt holds them after a rewrite. Afterwards line i of the
    // file is index i − 1, which messages about a line then name.
    std::vector<std::string> Format() const;
    void Renumber();

private:
    struct StoredLine {
        std::string Text;
        int FileLine = 0; // for messages that point at it
    };

    std::size_t Index(int index) const { return static_cast<std::size_t>(index); }
    // Why nobody can sign in through a line, or nothing when one can.
    static std::optional<std::string> Unusable(const std::string& line);
    // The folder field of a line, when its first two "=" are found.
    static std::optional<std::string> FolderField(const std::string& line);

    std::vector<StoredLine> m_lines;
    std::string m_fileName;
    std::string m_fault;
};
