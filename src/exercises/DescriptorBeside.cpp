/*
 * Finds and parses the descriptor lying beside an exercise file, and tells whether a graphical
 * application exists to measure texts.
 */
#include "DescriptorBeside.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"

#include <QFileInfo>
#include <QGuiApplication>

QString DescriptorPathBeside(const QString& exerciseFilePath) {
    const QFileInfo info(exerciseFilePath);
    // completeBaseName drops only the last suffix, so lesson.2.txt is paired with lesson.2.fcs.
    return ResolvePath(info.absolutePath() + QLatin1Char('/'),
                       QLatin1Char('\\') + info.completeBaseName() + QStringLiteral(".fcs"));
}

std::optional<ExerciseDescriptor> DescriptorBeside(const QString& exerciseFilePath) {
    const QString descriptorPath = DescriptorPathBeside(exerciseFilePath);
    // A missing file yields nullopt instead of reaching the parser.
    if (!QFileInfo::exists(descriptorPath))
        return std::nullopt;
    return ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
}

bool CanMeasureTexts() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
