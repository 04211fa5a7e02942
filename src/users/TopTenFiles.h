#pragma once

#include "users/TopTenRanking.h"

#include <QString>

#include <vector>

class UserMessages;

// Ranks the pupils by the points in their dane.txt files below `installRoot`, with the
// invented players. A pupil without a result file is left out. So is one whose file cannot be
// read or is broken, and that fault is shown with its file and line: one spoilt file never
// keeps the others off the list.
std::vector<RankedPlayer> RankPupils(const QString& installRoot,
                                     const std::vector<RankingCandidate>& pupils,
                                     UserMessages& messages);
