#pragma once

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

private:
    QString m_installRoot;
    QString m_descriptorFragment;
};
