/*
 * Looks for a `.fcs` descriptor with the exercise file's base name, in the same folder, and parses
 * it. Gives nothing when no graphical application is running or when no such file exists.
 */
#include "DescriptorForMeasuring.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"

#include <QFileInfo>
#include <QGuiApplication>

std::optional<ExerciseDescriptor> DescriptorForMeasuring(const QString& exercisePath) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QFileInfo info(exercisePath);
    const QString descriptorPath =
        ResolvePath(info.absolutePath() + QLatin1Char('/'),
                    QLatin1Char('\\') + info.completeBaseName() + QStringLiteral(".fcs"));
    if (!QFileInfo::exists(descriptorPath))
        return std::nullopt;
    return ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
}
