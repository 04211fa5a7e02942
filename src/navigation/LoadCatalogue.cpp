#include "LoadCatalogue.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"

namespace {

template <typename Parse>
auto ReadList(const QString& installRoot, const char* fragment, Parse parse) {
    const QString path = ResolvePath(installRoot, QString::fromLatin1(fragment));
    return parse(ReadTextLines(path), path.toStdString());
}

} // namespace

StartUpLists LoadCatalogue(const QString& installRoot) {
    StartUpLists lists;
    lists.Catalogue = ReadList(installRoot, "\\_Spis.txt", ExerciseCatalogue::Parse);
    lists.References.DictionaryIndex = ReadList(installRoot, "\\_Wszyst.txt", ParseDictionaryIndex);
    lists.References.EssayList = ReadList(installRoot, "\\_W_1.txt", ParseEssayList);
    lists.References.MultimediaIndex = ReadList(installRoot, "\\_FN_1.txt", ParseMultimediaIndex);
    return lists;
}
