#pragma once

// Where the signed-in pupil's results are kept between runs.
class ResultStore {
public:
    virtual ~ResultStore() = default;
    // Writes the results as they stand. A failure is reported to the pupil by the store and
    // answered false; with nobody signed in there is nothing to write.
    virtual bool SaveResults() = 0;
};
