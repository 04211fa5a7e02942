/*
 * Finds one of the program's modules by trying the application's folder, then the build's module
 * folder, and resolves the module's entry point.
 */
#include "Modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

QFunctionPointer ModuleEntry(const char* moduleName, const char* entryName) {
    const QStringList folders{QCoreApplication::applicationDirPath(),
                              QStringLiteral(ZELMORA_MODULE_DIR)};
    for (const QString& folder : folders) {
        // QLibrary adds the platform's suffix itself, and a loaded library stays loaded after this
        // object goes, so the entry address stays valid.
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(moduleName));
        if (!module.load())
            continue;
        if (QFunctionPointer entry = module.resolve(entryName))
            return entry;
    }
    return nullptr;
}
