#include "DropDownPictures.h"

#include "exercises/DropDownMarker.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/Pictures.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"

namespace {

QImage ContentPicture(const ProgramPaths& paths, const QString& fragment) {
    const QString path = paths.ContentPath(fragment);
    QImage picture = LoadPicture(path);
    if (picture.isNull())
        throw ContentError(path.toStdString(), 0, "nie można wczytać obrazka");
    return picture;
}

QImage BackPicture(const ProgramPaths& paths, const std::string& name) {
    return ContentPicture(paths, QStringLiteral("\\Back\\%1.bmp").arg(FromCp1250(name)));
}

} // namespace

DropDownPictures DropDownPictures::Read(const ProgramPaths& paths,
                                        const ExerciseDescriptor& descriptor,
                                        const char* ownTloPicture) {
    DropDownPictures pictures;
    // A background with no marker answer leaves Marker empty and loads no marker picture; Face and
    // Panel are loaded in every case.
    if (const auto marker = DropDownMarkerPicture(descriptor.BackgroundName, ownTloPicture))
        pictures.Marker = ContentPicture(paths, FromCp1250(*marker));
    pictures.Face = BackPicture(paths, descriptor.DescriptorPicture1);
    pictures.Panel = BackPicture(paths, descriptor.DescriptorPicture2);
    return pictures;
}
