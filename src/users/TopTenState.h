#pragma once

// What the result recording needs of the top-ten list: the points a pupil must pass to get
// into it, and whether the pupil has been told so since it was last computed.
struct TopTenState {
    // A sum over every points field of a result file, which can outgrow an int.
    long long TopTenThreshold = 0;
    int TopTenPlace = 0;
};
