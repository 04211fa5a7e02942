#pragma once

#include <QImage>

#include <optional>

class ProgramPaths;
struct ExerciseDescriptor;

// The pictures of an exercise's drop-down cells, all below ContentRoot: the cell face and the
// open list's background named by the descriptor, and the marker chosen by its background
// name. Read together before anything of the exercise shows, so that a missing one refuses the
// exercise (a ContentError naming the picture) instead of leaving half a table.
struct DropDownPictures {
    std::optional<QImage> Marker; // none: the cell keeps the marker of the exercise before
    QImage Face;
    QImage Panel;

    // `ownTloPicture` as for DropDownMarkerPicture.
    static DropDownPictures Read(const ProgramPaths& paths, const ExerciseDescriptor& descriptor,
                                 const char* ownTloPicture = nullptr);
};
