#pragma once

#include "navigation/Catalogue.h"
#include "navigation/ReferenceLists.h"

#include <QString>

#include <string_view>

// What the program reads once at start from the installation's four list files.
struct StartUpLists {
    ExerciseCatalogue Catalogue;
    ReferenceLists References;
};

// The four list files, as fragments below InstallRoot.
inline constexpr std::string_view CatalogueFile = "\\_Spis.txt";
inline constexpr std::string_view DictionaryIndexFile = "\\_Wszyst.txt";
inline constexpr std::string_view EssayListFile = "\\_W_1.txt";
inline constexpr std::string_view MultimediaIndexFile = "\\_FN_1.txt";

// Reads _Spis.txt, _Wszyst.txt, _W_1.txt and _FN_1.txt below InstallRoot. A missing file or
// one beyond its limits raises a ContentError naming the file and the line.
StartUpLists LoadCatalogue(const QString& installRoot);
