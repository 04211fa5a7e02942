#pragma once

#include "users/RandomSource.h"

#include <optional>
#include <string>
#include <vector>

// A rectangle on a narrator's screen, in pixels.
struct FaceBox {
    int x;
    int y;
    int width;
    int height;
};

// What tells the three narrators apart: who speaks a comment, where the voices lie, and how the
// eyes and the mouth move. The screens only play this schedule.
struct NarratorKind {
    char letter;             // the first letter of the comments this narrator speaks
    const char* voiceFolder; // below the content root, with both separators
    const char* fallback;    // spoken when the asked-for voice is missing
    const char* picture;     // the character, below the content root
    int width;               // of the screen
    int height;
    std::vector<int> blink; // eye pictures (1-based) of one blink; the first is open eyes
    int blinkFrameMs;       // how long each blink picture stays
    int pauseSteps;         // open eyes stay (pauseSteps + 0..pauseExtraSteps) steps
    int pauseExtraSteps;
    std::vector<int> mouth; // mouth pictures (1-based), one drawn at random per tick
    int eyePictures;        // how many eye pictures the screen holds; the last is wide open
    int mouthPictures;      // how many mouth pictures; the first is closed
    FaceBox eyes;           // where the eyes go over the character's picture
    FaceBox mouthBox;       // where the mouth goes
};

constexpr int PauseStepMs = 700;
constexpr int MouthTickMs = 90;
constexpr int FirstBlinkTickMs = 130;

// The narrator whose comments begin with `letter` ('D' the girl, 'M' Ravozore, 'C' the boy).
const NarratorKind* NarratorFor(char letter);
// All three, the girl, Ravozore, the boy.
const std::vector<NarratorKind>& AllNarrators();

// The voice of a comment, a backslash fragment below the content root.
std::string VoiceFragment(const NarratorKind& narrator, const std::string& comment);

// Whether one more comment may be spoken now that `commentCount` counts it too: at most two
// between two resets, so a pupil is not talked at after every answer.
bool CommentAllowed(int commentCount);

// The blink frame (1-based) after `frame`, back to 1 after the last.
int NextBlinkFrame(const NarratorKind& narrator, int frame);
// How long the eyes stay open before the next blink.
int BlinkPauseMs(const NarratorKind& narrator, RandomSource& random);
// The mouth picture (1-based) for one tick.
int DrawMouth(const NarratorKind& narrator, RandomSource& random);

// Every comment the program can ask any narrator for, each name once.
std::vector<std::string> AllCommentNames();
