#pragma once

class ExerciseCatalogue;
class FaceList;
class UserRegistry;

// The pupils of the installation and the faces they choose from, with the catalogue a new
// pupil's result file is laid out by.
struct PupilAccounts {
    UserRegistry& users;
    FaceList& faces;
    const ExerciseCatalogue& catalogue;
};
