#pragma once

#include "platform/Services.h"

#include <QtGlobal>

#include <random>

namespace Platform {

// A random source of its own, started from a seed: the same seed gives the same
// numbers. InRange includes both bounds, as the shared source's does.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}

    qint64 InRange(qint64 min, qint64 max) override
    {
        if (max < min)
            std::swap(min, max);
        std::uniform_int_distribution<qint64> dist(min, max);
        return dist(m_engine);
    }

    // Spreads two numbers over a seed, so that neighbouring inputs give unrelated
    // seeds (the mixing step of SplitMix64).
    static quint64 Mix(quint64 a, quint64 b)
    {
        quint64 z = a + 0x9E3779B97F4A7C15ULL * (b + 1);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace Platform
