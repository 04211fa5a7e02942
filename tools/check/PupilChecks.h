#pragma once

struct CheckContext;

// The face list: a list the program cannot read whole, and faces whose pictures are missing or
// unreadable.
void CheckFaceList(const CheckContext& context);

// The pupils: registry lines nobody can sign in through (fields missing, a folder that is no
// number, a name that held "="), faces outside the face list, folders that are missing or
// shared, and each pupil's dane.txt read as the sign-in reads it, so that a file whose lines no
// longer match the catalogue is named.
void CheckPupils(const CheckContext& context);
