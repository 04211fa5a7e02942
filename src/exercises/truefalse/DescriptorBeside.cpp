/*
 * Looks for a ".fcs" descriptor in the exercise file's folder with the same complete base name;
 * with no such file the result is empty, and a file that exists is parsed, its errors passing on.
 */
#include "DescriptorBeside.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"

#include <QFileInfo>

std::optional<ExerciseDescriptor> DescriptorBeside(const QString& exerciseFilePath) {
    const QFileInfo info(exerciseFilePath);
    const QString descriptorPath =
        ResolvePath(info.absolutePath() + QLatin1Char('/'),
                    QLatin1Char('\\') + info.completeBaseName() + QStringLiteral(".fcs"));
    if (!QFileInfo::exists(descriptorPath))
        return std::nullopt;
    return ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
}
