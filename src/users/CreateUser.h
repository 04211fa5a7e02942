#pragma once

#include <QString>

#include <optional>

class ProgramPaths;
struct PupilAccounts;

// The typed name without the blanks and control characters around it.
QString TrimmedName(const QString& typed);

// Makes a new pupil from the new-pupil screen's choices: their folder below "\Login\" with a
// dane.txt of one line per catalogue entry, then their registry line, written back at once.
// Answers the new pupil's index in the registry. A blank name does nothing; a name the
// registry cannot take, a full registry, a missing face or a disk that refuses is told in a
// message box, and then nothing is created: whatever was written on the way is removed.
std::optional<int> CreateUser(const ProgramPaths& paths, PupilAccounts& accounts,
                              const QString& name, int face, bool woman);
