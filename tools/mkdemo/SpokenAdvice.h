#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <QString>

#include <vector>

// What a reader says for an advice page in its markup: the words in order, without the line
// break and emphasis markers, with "<" and ">" read as the quotation marks they stand for.
QString AdviceReading(const QString& pageText);

// Ravozore's advice read aloud: for every page <name>.txt in the demo's install/Ravozore/, the
// sound Sound/<name>.wav in the content tree, which the advice panel plays with the page.
std::vector<GeneratedAsset> SpokenAdviceAssets(const QString& demoSource);
