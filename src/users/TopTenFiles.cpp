/*
 * Builds the top-ten ranking from the pupils' result files: each pupil's dane.txt is summed by
 * SumResultPoints, and RankPlayers then adds the invented players and orders everyone by points.
 */
#include "TopTenFiles.h"

#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "users/ResultFile.h"

#include <QFileInfo>

std::vector<RankedPlayer> RankPupils(const QString& installRoot,
                                     const std::vector<RankingCandidate>& pupils,
                                     UserMessages& messages) {
    std::vector<RankedPlayer> ranked;
    ranked.reserve(pupils.size());
    for (const RankingCandidate& pupil : pupils) {
        const QString path = ResultFilePath(installRoot, pupil.Folder);
        if (!QFileInfo::exists(path))
            continue;
        // Reading and summing share one try, so a ContentError from either drops only this pupil,
        // after its message is shown.
        try {
            const long long points = SumResultPoints(ReadTextLines(path), path.toStdString());
            ranked.push_back({pupil.Name, points, pupil.Face, pupil.Folder});
        } catch (const ContentError& error) {
            messages.showMessage(DescribeContentError(error));
        }
    }
    return RankPlayers(std::move(ranked));
}
