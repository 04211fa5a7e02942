/*
 * Builds file paths by joining a root with a backslash fragment through ResolvePath.
 */
#include "ProgramPaths.h"

#include "platform/ContentPath.h"

QString ProgramPaths::InstallPath(const QString& fragment) const {
    return ResolvePath(m_installRoot, fragment);
}

QString ProgramPaths::ContentPath(const QString& fragment) const {
    return ResolvePath(m_contentRoot, fragment);
}
