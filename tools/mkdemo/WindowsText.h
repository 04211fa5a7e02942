#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

// Whether a demo source file is a text that the program reads as Windows-1250 with CR LF line
// ends (judged by its extension, in any letter case), rather than a file to copy as it is.
bool IsTextFile(const QString& fileName);

// Turns a UTF-8 source text (LF, CR LF or CR line ends; an initial byte order mark is dropped)
// into Windows-1250 bytes with CR LF after every line. A byte sequence that is not UTF-8, or a
// character Windows-1250 cannot hold, raises a ContentError naming `fileName` and the line.
std::string ToWindowsText(QByteArrayView utf8, const std::string& fileName);

// A page that names its own character set must name the one its installed bytes are in: a source
// page declaring UTF-8 would be installed as Windows-1250 and shown garbled. Such a declaration
// in a <meta> tag raises a ContentError naming `fileName` and the line; a page that declares
// Windows-1250, or nothing, passes.
void CheckPageCharset(QByteArrayView utf8, const std::string& fileName);
