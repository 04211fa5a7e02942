/*
 * Reads the four start-up lists one after another. Each fragment is resolved below the
 * installation root, its lines are read, and its parser runs with ThrowRefusal, so the first
 * refused file raises and no partly filled StartUpLists is returned.
 */
#include "LoadCatalogue.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "reference/DictionaryIndex.h"

namespace {

// The parser gets the resolved path as its file name, so its errors name the full path.
template <typename Parse>
auto ReadList(const QString& installRoot, std::string_view fragment, Parse parse) {
    const QString path = ResolvePath(installRoot, fragment);
    return parse(ReadTextLines(path), path.toStdString(), ThrowRefusal);
}

} // namespace

StartUpLists LoadCatalogue(const QString& installRoot) {
    StartUpLists lists;
    lists.Catalogue = ReadList(installRoot, CatalogueFile, ExerciseCatalogue::Parse);
    lists.References.DictionaryIndex =
        ReadList(installRoot, DictionaryIndexFile, ReadDictionaryIndex);
    lists.References.EssayList = ReadList(installRoot, EssayListFile, ParseEssayList);
    lists.References.MultimediaIndex =
        ReadList(installRoot, MultimediaIndexFile, ParseMultimediaIndex);
    return lists;
}
