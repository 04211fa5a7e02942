#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// What the new-pupil and change-face screens show and say, in the content tree: their
// backgrounds Back/NewLog.bmp and Back/ChangeF.bmp, and Ravozore's thanks to a new boy and a
// new girl, Koment/M/Dziekuje_C.wav and Koment/M/Dziekuje_D.wav.
std::vector<GeneratedAsset> LoginAssets();
