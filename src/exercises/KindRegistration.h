#pragma once

#include <memory>
#include <string>
#include <vector>

class ExerciseScreen;
class ExerciseSession;
class QString;
class QWidget;
struct ScreenKit;

// A line of an exercise file that the program reads, but otherwise than its author meant.
struct ExerciseFileWarning {
    int Line;            // 1-based
    std::string Message; // UTF-8
};

// What an exercise kind's folder tells the rest of the program. Everything else about a kind
// that is plain data stands in its row of the kind table (ExerciseKinds.cpp).
struct KindRegistration {
    int KindNumber;
    const char* KindName; // as in the kind table; the registry's test holds the two together
    // Makes the kind's screen; the program makes it once, at start.
    std::unique_ptr<ExerciseScreen> (*CreateScreen)(const ScreenKit& kit, ExerciseSession& session,
                                                    QWidget* stage);
    // Reads an exercise file of the kind with the kind's own reader, for the content checker:
    // a file the program would refuse raises its ContentError; what it would misread comes
    // back as warnings.
    std::vector<ExerciseFileWarning> (*CheckFile)(const QString& path);
};
