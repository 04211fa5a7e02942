#pragma once

#include "navigation/Catalogue.h"
#include "navigation/ReferenceLists.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class Report;

// One of the list files read at start: its real path and its lines as the file holds them
// (none when it could not be read).
struct ListFile {
    QString path;
    std::vector<std::string> lines;

    std::string name() const { return path.toStdString(); }
};

// The line numbers (1-based) of the first `count` lines a reference list keeps: the lists keep
// no line numbers, so the file's are found again by the reader's rule.
std::vector<int> KeptLineNumbers(const ListFile& file, std::size_t count);

// An installation as the program reads it at start. Lines the readers refuse are left out of
// the catalogue and the lists, so the checks see what would be read without them.
struct Installation {
    QString installRoot;
    QString contentRoot;
    ListFile catalogueFile;
    ListFile dictionaryIndexFile;
    ListFile essayListFile;
    ListFile multimediaIndexFile;
    ExerciseCatalogue catalogue;
    ReferenceLists lists;
};

// Reads the settings file, the two roots, the files the start-up looks for and the four lists,
// reporting what the program would refuse or misread. Nothing when the installation cannot be
// read at all: no usable settings file, or no content folder where it points.
std::optional<Installation> LoadInstallation(const QString& installRoot, Report& report);
