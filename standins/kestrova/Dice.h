#pragma once

#include <cstdint>

namespace kestrova {

/// The match's only source of chance (SplitMix64). Unlike the standard distributions, it gives the same
/// numbers with every compiler.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_state(seed) {}

    float Between(float low, float high) {
        uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return low + (high - low) * static_cast<float>(bits >> 40) * 0x1p-24f;
    }

    bool Chance(float probability) { return Between(0, 1) < probability; }

    /// Bell-shaped around 0, and never beyond three deviations.
    float Error(float deviation) {
        float sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += Between(-1, 1);
        return sum * deviation;
    }

private:
    uint64_t m_state;
};

} // namespace kestrova
