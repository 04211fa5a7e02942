#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The whole file as bytes. A missing or unreadable file raises a ContentError naming it.
std::string ReadFileBytes(const QString& path);

// The file cut into lines (CR LF, LF or CR), each line the bytes as the file holds them.
std::vector<std::string> ReadTextLines(const QString& path);

// Writes through a temporary file in the same folder that is then renamed over the old one,
// so a crash or power cut leaves the old file or the new one, never half of it. A failure (a
// full disk included) raises a ContentError naming the file and its cause, and leaves the old
// file and no temporary one behind.
void WriteFileAtomically(const QString& path, std::string_view bytes);
