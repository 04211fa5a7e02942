#pragma once

#include "users/FaceList.h"
#include "users/UserRegistry.h"

#include <QImage>
#include <QString>

#include <string_view>

// The files of the pupils' registry and faces below InstallRoot.
QString UserRegistryPath(const QString& installRoot); // \Login\Logosy.txt
QString FaceListPath(const QString& installRoot);     // \Facjaty\spis.txt
// "\facjaty\" + name + ".bmp"
QString FacePicturePath(const QString& installRoot, std::string_view faceName);
// The folder of a pupil, "\Login\" + folder.
QString UserFolderPath(const QString& installRoot, std::string_view folder);

// Reads the face list. A missing or unreadable file gives an unwritable empty list; that
// fault and any other go to `report`.
FaceList LoadFaceList(const QString& installRoot, const RefusalSink& report);
// Reads the registry, checking face numbers against `faceCount`. A missing file is a registry
// without pupils; an unreadable one an unwritable registry without pupils, reported.
UserRegistry LoadUserRegistry(const QString& installRoot, int faceCount, const RefusalSink& report);

// Rewrite the files whole through a temporary file renamed over the old one. A failure raises
// a ContentError naming the file and leaves the old file as it was.
void SaveUserRegistry(const QString& installRoot, UserRegistry& registry);
void SaveFaceList(const QString& installRoot, const FaceList& faces);

// The picture of a face, or a null image when the number is outside the list or the picture
// cannot be read.
QImage LoadFacePicture(const QString& installRoot, const FaceList& faces, int face);
