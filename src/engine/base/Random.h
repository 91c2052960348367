#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) whose sequence depends on the seed alone. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int Range(int low, int high) {
        const std::int64_t span = std::int64_t{high} - low;
        return span <= 0 ? low : static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
    }
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    std::uint64_t m_state;
};

} // namespace engine
