#pragma once

#include <string>

// The signed-in pupil as the rest of the program needs them. Texts are Windows-1250 bytes.
struct Pupil {
    std::string Name;
    std::string Folder; // below "\Login\", holding the pupil's dane.txt
    int Face = 0;
    std::string UserSex; // "man", or anything else for a girl

    bool IsMan() const { return UserSex == "man"; }
};
