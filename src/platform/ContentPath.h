#pragma once

#include <QString>

#include <string_view>

// Turns a root plus a content fragment into a real path. Fragments use backslashes in any
// letter case ("\Facjaty\" and "\facjaty\" are one folder), as the content files were written
// for a case-blind file system: backslashes become "/", doubled separators collapse, and each
// component is matched against the folder's real entries without regard to case. A component
// that does not exist yet is kept as written, so the result also names a file about to be
// created. The root itself is taken as it is.
QString ResolvePath(const QString& root, const QString& fragment);

// The same for a fragment held as Windows-1250 bytes, as the model keeps names.
QString ResolvePath(const QString& root, std::string_view cp1250Fragment);

// Whether the resolved file exists.
bool ContentFileExists(const QString& root, const QString& fragment);

// Drops what is remembered of a folder's entries; call after writing into it.
void ForgetFolderListing(const QString& folder);
