#pragma once

#include <QString>

#include <optional>

class FaceList;
class ProgramPaths;

// Brings a picture file in as a new face: copied into the face folder under the file's name
// (another name when that one is taken), appended to the face list, and the list written
// back. Answers the new face's number; a picture already in the face folder answers its own.
// A picture that cannot be read, a full or unwritable face list, or a disk that refuses is
// told in a message box, and the faces stay as they were.
std::optional<int> AddFaceFromDisk(const ProgramPaths& paths, FaceList& faces, const QString& file);
