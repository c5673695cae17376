/*
 * Produces 32 bits per step from a 64-bit state and derives integers and floats from them; each
 * draw moves the state, so the number and order of draws decide what follows.
 */
#include "platform/core/Random.h"

namespace ts {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int n) {
    if (n <= 0) return 0;
    // Rejection sampling keeps the draw unbiased.
    uint32_t bound = static_cast<uint32_t>(n);
    // Equals 2^32 mod bound: for 10 it is 6, so 0 to 5 are redrawn.
    uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        uint32_t r = NextU32();
        if (r >= threshold) return static_cast<int>(r % bound);
    }
}

float Random::Value() { return static_cast<float>(NextU32()) / 4294967295.0f; }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

Random& Random::Global() {
    static Random r(1);
    return r;
}

}  // namespace ts
