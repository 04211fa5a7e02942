#pragma once

#include "users/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

// Answers the draws with the values a test scripts, in order. A draw nobody scripted, or a
// scripted value outside the range asked for, fails the test; a draw nobody scripted also ends
// it, since code that draws again until it gets what it needs would otherwise never return.
class ScriptedRandom final : public RandomSource {
public:
    void Script(const std::vector<int>& values) {
        m_values.insert(m_values.end(), values.begin(), values.end());
    }
    bool Exhausted() const { return m_values.empty(); }

    int Draw(int low, int high) override {
        if (m_values.empty()) {
            ADD_FAILURE() << "unscripted draw from " << low << ".." << high;
            throw std::logic_error("unscripted draw");
        }
        const int value = m_values.front();
        m_values.pop_front();
        EXPECT_TRUE(value >= low && value <= high)
            << "scripted " << value << " for a draw from " << low << ".." << high;
        return std::clamp(value, low, high);
    }

private:
    std::deque<int> m_values;
};
