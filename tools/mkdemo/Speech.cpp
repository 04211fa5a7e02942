#include "mkdemo/Speech.h"

#include "mkdemo/DemoFiles.h"
#include "shell/ContentError.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {
// A little slower than espeak-ng's usual pace: the listeners are ten to fifteen.
const QString WordsPerMinute = QStringLiteral("150");
constexpr int SpeakingTimeLimitMs = 60000;
} // namespace

QByteArray SpokenPolish(const QString& text, const std::string& sourceName, const QString& voice) {
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw ContentError(sourceName, 0, "cannot create a temporary folder for the speech");
    const QString wave = folder.filePath(QStringLiteral("speech.wav"));

    // The text goes in through standard input as UTF-8 ("-b 1"), so the Polish letters arrive
    // whole whatever the build's locale is.
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), voice, QStringLiteral("-s"), WordsPerMinute,
                  QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("-w"), wave});
    if (!espeak.waitForStarted())
        throw ContentError(sourceName, 0,
                           "cannot start espeak-ng (Debian package espeak-ng): " +
                               espeak.errorString().toStdString());
    espeak.write(text.toUtf8());
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(SpeakingTimeLimitMs) ||
        espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0)
        throw ContentError(
            sourceName, 0,
            "espeak-ng could not speak the text: " +
                QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed().toStdString());
    return ReadWholeFile(wave);
}
