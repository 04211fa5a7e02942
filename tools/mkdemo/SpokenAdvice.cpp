/*
 * Turns the advice pages into spoken sound assets. AdviceReading reduces a page's markup to the
 * words a reader would say. SpokenAdviceAssets makes one asset per page. Each asset's generator
 * rereads the page when it is called and passes the reading to SpokenPolish.
 */
#include "mkdemo/SpokenAdvice.h"

#include "mkdemo/DemoFiles.h"
#include "mkdemo/Speech.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString AdviceReading(const QString& pageText) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList spoken;
    // The text is split on any run of whitespace. Markers count only as standalone tokens, so "Ala
    // <ma> @ kota" is read as "Ala ma kota".
    for (QString word : pageText.split(blanks, Qt::SkipEmptyParts)) {
        if (word == QLatin1String("@") || word == QLatin1String("%") || word == QLatin1String("^"))
            continue;
        // "<" and ">" stand for quotation marks, which a reader does not say.
        word.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        if (!word.isEmpty())
            spoken << word;
    }
    return spoken.join(QLatin1Char(' '));
}

std::vector<GeneratedAsset> SpokenAdviceAssets(const QString& demoSource) {
    const QDir pages(QDir(demoSource).filePath(QStringLiteral("install/Ravozore")));
    std::vector<GeneratedAsset> assets;
    // Only *.txt files directly in install/Ravozore are used. completeBaseName keeps inner dots,
    // so "a.b.txt" becomes "Sound/a.b.wav".
    for (const QFileInfo& page : pages.entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString source = page.absoluteFilePath();
        assets.push_back({AssetTree::Content,
                          QStringLiteral("Sound/%1.wav").arg(page.completeBaseName()),
                          [source] {
                              return SpokenPolish(
                                  AdviceReading(QString::fromUtf8(ReadWholeFile(source))),
                                  source.toStdString());
                          },
                          {source}});
    }
    return assets;
}
