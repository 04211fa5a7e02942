#include "ExerciseFiles.h"

#include "platform/ContentPath.h"

QString ExerciseFiles::Descriptor() const {
    return ResolvePath(m_installRoot, m_descriptorFragment);
}

QString ExerciseFiles::WithExtension(const char* extension) const {
    return ResolvePath(m_installRoot, m_descriptorFragment.chopped(4) + QLatin1String(extension));
}
