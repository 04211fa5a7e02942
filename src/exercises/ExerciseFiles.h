#pragma once

#include "exercises/ExerciseKinds.h"

#include <QString>

// Where an exercise's files lie: its descriptor below InstallRoot, and the exercise file of
// the same base name beside it, found without regard to letter case.
class ExerciseFiles {
public:
    ExerciseFiles(QString installRoot, QString descriptorFragment)
        : m_installRoot(std::move(installRoot))
        , m_descriptorFragment(std::move(descriptorFragment)) {}

    QString Descriptor() const;
    // The file beside the descriptor with the given extension (such as ".spc").
    QString WithExtension(const char* extension) const;
    // The exercise's background picture: in the content's area folder its path names, or else
    // beside the descriptor.
    QString Background(const QString& contentRoot, const QString& backgroundName) const;
    const QString& DescriptorFragment() const { return m_descriptorFragment; }
    // The work area the launcher will give an exercise of the kind, read from the descriptor:
    // what a kind that wraps its text measures against while the screen still shows the
    // exercise before. A descriptor that cannot be read raises its ContentError.
    WorkAreaGeometry WorkArea(const ExerciseKind& kind) const;

private:
    QString m_installRoot;
    QString m_descriptorFragment;
};
