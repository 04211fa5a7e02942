#pragma once

#include "mkdemo/DemoTrees.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Which of the two trees a generated file belongs to.
enum class AssetTree { Install, Content };

// One file the generator makes rather than copies: a painted picture, a synthesised or spoken
// sound, a clip. Each subject (icons, backgrounds, sounds, …) lists its files in a table and
// hands them out as assets.
struct GeneratedAsset {
    AssetTree tree;
    QString path;                     // relative to its tree, "/"-separated
    std::function<QByteArray()> make; // the file's bytes; throws ContentError on failure
    QStringList inputs = {};          // source files it is made from, besides the generator
};

// Writes every asset whose file is missing or older than the generator program or one of its
// inputs, and returns how many it wrote. Making pictures every build would be wasted time:
// they change only when the code that paints them does.
int WriteStaleAssets(const std::vector<GeneratedAsset>& assets, const DemoTrees& trees,
                     const QString& generator);
