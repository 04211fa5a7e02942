/*
 * Regenerates only the assets whose file is out of date, judged by the modification times of the
 * target, its inputs and the generator, and counts the files it writes.
 */
#include "mkdemo/GeneratedAsset.h"

#include "mkdemo/DemoFiles.h"
#include "platform/ContentPath.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isStale(const QString& target, const QString& generator, const QStringList& inputs) {
    const QFileInfo output(target);
    if (!output.exists())
        return true;
    const QDateTime made = output.lastModified();
    // Equal times count as stale, so a tie remakes the file rather than keeping it.
    return std::any_of(
               inputs.begin(), inputs.end(),
               [&](const QString& input) { return QFileInfo(input).lastModified() >= made; }) ||
           QFileInfo(generator).lastModified() >= made;
}

} // namespace

int WriteStaleAssets(const std::vector<GeneratedAsset>& assets, const DemoTrees& trees,
                     const QString& generator) {
    int written = 0;
    for (const GeneratedAsset& asset : assets) {
        const QString root = asset.tree == AssetTree::Install ? trees.install : trees.content;
        const QString target = ResolvePath(root, asset.path);
        if (!isStale(target, generator, asset.inputs))
            continue;
        // make() runs before ReplaceFile is entered, so if it throws, the old file stays in place
        // and the loop stops, leaving later assets unwritten.
        ReplaceFile(target, asset.make());
        ++written;
    }
    return written;
}
