#pragma once

#include "users/TopTenRanking.h"

#include <QString>

#include <string>
#include <vector>

class UserMessages;

// The user registry and the face list as the ranking reads them. This is the registry's own
// reading, kept here until the registry is held in memory from start-up; the ranking itself
// takes its rows from whoever reads the registry.

// The pupils of InstallRoot + "\Login\Logosy.txt" in file order: on each line that is not
// blank, the name before the first "=", the folder up to the second and the face number up
// to the third. No file means no pupils. A line that does not read that way is reported with
// its line and left out.
std::vector<RankingCandidate> ReadRankingCandidates(const QString& installRoot,
                                                    UserMessages& messages);

// The face names of InstallRoot + "\Facjaty\spis.txt": its non-blank lines trimmed, at most
// 299. A file that cannot be read is reported and gives no faces.
std::vector<std::string> ReadFaceNames(const QString& installRoot, UserMessages& messages);
