#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// The demo installation as the build leaves it: the installation tree and the content tree
// beside it.
QString DemoInstallRoot();
QString DemoContentRoot();

// A file's bytes; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// A file's lines as the program reads them.
std::vector<std::string> FileLines(const QString& path);
