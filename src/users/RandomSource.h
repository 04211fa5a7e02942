#pragma once

#include <random>

// Where the program's random choices come from, so that a test can script them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from `low` to `high`, both included.
    virtual int Draw(int low, int high) = 0;
};

// Draws from a generator seeded once from the system's entropy: a fresh seed before every
// choice, taken from a millisecond clock, would give two choices made in the same
// millisecond the same value.
class SystemRandom final : public RandomSource {
public:
    int Draw(int low, int high) override {
        return std::uniform_int_distribution<int>(low, high)(m_engine);
    }

private:
    std::mt19937 m_engine{std::random_device{}()};
};
