#pragma once
// Seeded random numbers. Every draw in the game comes from here, so the same seed and the
// same input give the same game. PCG32: small, fast and identical on every platform.

#include <cstdint>

namespace ts {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // An integer in [0, n); 0 when n <= 0.
    int Range(int n);
    // An integer in [lo, hi); lo when hi <= lo.
    int Range(int lo, int hi) { return hi <= lo ? lo : lo + Range(hi - lo); }
    // A float in [a, b].
    float Range(float a, float b);
    // A float in [0, 1].
    float Value();

    // The process-wide generator, seeded by --seed.
    static Random& Global();

    // The generator's whole state, for a replay to start where a run started.
    uint64_t state() const { return state_; }
    uint64_t increment() const { return inc_; }
    void SetState(uint64_t state, uint64_t increment) {
        state_ = state;
        inc_ = increment | 1u;
    }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace ts
