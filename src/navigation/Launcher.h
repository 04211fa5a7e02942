#pragma once

#include <QString>

class Program;

// Opens an exercise: reads its descriptor (a fragment below InstallRoot such as
// "\1_FL\nie_F.fcs"), prepares its kind's screen — background, instruction, work area,
// buttons, advice, attachments — loads the exercise file and shows the screen. A descriptor,
// picture or exercise file that cannot be used is reported and changes nothing: the answer
// is false and the screen that was up stays as it was.
bool StartExercise(Program& program, const QString& descriptorFragment);
