/*
 * Builds an exercise's file paths from the install root and its descriptor fragment through
 * ResolvePath. It also reads the descriptor to place the work area by the kind's rule.
 */
#include "ExerciseFiles.h"

#include "navigation/Areas.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"

QString ExerciseFiles::Descriptor() const {
    return ResolvePath(m_installRoot, m_descriptorFragment);
}

QString ExerciseFiles::WithExtension(const char* extension) const {
    // chopped(4) drops the fragment's last four characters, the dot and the extension: "\A\B.fcs"
    // with ".spc" gives "\A\B.spc".
    return ResolvePath(m_installRoot, m_descriptorFragment.chopped(4) + QLatin1String(extension));
}

QString ExerciseFiles::Background(const QString& contentRoot, const QString& backgroundName) const {
    const QString name = backgroundName + QStringLiteral(".bmp");
    // A fragment that maps to a picture folder takes its background from below contentRoot; any
    // other fragment takes it from beside the descriptor.
    if (const auto folder = PictureFolderForPath(ToCp1250(m_descriptorFragment)))
        return ResolvePath(contentRoot, QString::fromStdString(*folder) + name);
    // With no backslash, lastIndexOf gives -1, so left(0) is empty and the picture name resolves
    // directly below InstallRoot.
    const qsizetype lastSeparator = m_descriptorFragment.lastIndexOf(QLatin1Char('\\'));
    return ResolvePath(m_installRoot, m_descriptorFragment.left(lastSeparator + 1) + name);
}

WorkAreaGeometry ExerciseFiles::WorkArea(const ExerciseKind& kind) const {
    const QString path = Descriptor();
    // The descriptor is read again on each call, and its ContentError passes to the caller.
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(path), path.toStdString());
    return PlaceWorkArea(kind.WorkArea, descriptor.WorkAreaLeft, descriptor.WorkAreaTop,
                         descriptor.WorkAreaWidth, descriptor.WorkAreaHeight);
}
