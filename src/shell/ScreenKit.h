#pragma once

class ProgramPaths;
class QuitControl;
class SharedServices;
class TMyImageList;

// What every screen draws and speaks with, handed to it by the program: paths and messages,
// the shared sounds and comments, the shared button pictures, and the ways to end.
struct ScreenKit {
    ProgramPaths& paths;
    SharedServices& services;
    TMyImageList& icons;
    QuitControl& quit;
};
