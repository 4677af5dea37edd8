#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace game {

/// The random generator of the load offers. Until it is first reseeded, every run draws the same.
class Dice {
public:
    using Clock = std::function<std::uint64_t()>;

    explicit Dice(Clock clock = readSystemClock) : clock_{std::move(clock)} {}

    /// The whole part of a random fraction times `range`.
    int below(int range) { return static_cast<int>(fraction() * range); }

    /// Mixes the clock into the state. If it replaced the state, all draws within one reading of the clock
    /// would be alike, and a road train's retries would never find its city.
    void reseed() { state_ = next() ^ clock_(); }

private:
    static std::uint64_t readSystemClock() {
        return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }

    /// One step of the SplitMix64 generator.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From 0 up to, but never, 1: as many random bits as a double holds.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    Clock clock_;
    std::uint64_t state_ = 0;
};

}  // namespace game
