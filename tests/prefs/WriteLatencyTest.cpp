// Measures what one durable write costs (prints; CI does not time anything).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/prefs/OpenPrefStore.h"
#include "tests/prefs/TempDir.h"

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;

TEST(SqliteLatency, PrintsTheCostOfOneWriteAndOneRead) {
    test::TempDir dir;
    std::string msg;
    auto store = OpenPrefStore(dir.path(), &msg);
    ASSERT_TRUE(msg.empty()) << msg;
    // Keeps the first, untypical writes out of the samples.
    for (int i = 0; i < 200; ++i) store->SetInt("P1CoinCount", i);  // warm up

    constexpr int kWrites = 3000;
    std::vector<double> us;
    // Reserved up front, so the vector does not grow during the run.
    us.reserve(kWrites);
    for (int i = 0; i < kWrites; ++i) {
        const auto t0 = Clock::now();
        // The four types take turns, so each gets 750 of the 3000 samples.
        switch (i % 4) {
            case 0: store->SetInt("P1CoinCount", i); break;
            case 1: store->SetFloat("sfxVolume", static_cast<float>(i)); break;
            // Alternates so that every write changes the stored value: i = 1 gives true, i = 5
            // false, i = 9 true. The string below does the same with 3 and 7.
            case 2: store->SetBool("P1GameStarted", i % 8 == 1); break;
            case 3: store->SetString("P1Slot2", i % 8 == 3 ? "EngineLevel2" : "NULL"); break;
        }
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    // Once sorted, percentiles are plain indexes: the median is us[1500] and p99 is us[2970].
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;

    constexpr int kReads = 20000;
    int64_t sink = 0;
    const auto r0 = Clock::now();
    // The sum is used at the end, so the reads cannot be dropped as unused. The last int written
    // is 2996, which makes every read add a positive number.
    for (int i = 0; i < kReads; ++i) sink += store->GetInt("P1CoinCount");
    const double readUs = std::chrono::duration<double, std::micro>(Clock::now() - r0).count() / kReads;

    const auto f0 = Clock::now();
    store->Flush();
    const double flushUs = std::chrono::duration<double, std::micro>(Clock::now() - f0).count();

    std::printf("[ latency ] write: mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us; read %.2f us; flush %.0f us "
                "(%s)\n",
                sum / kWrites, us[kWrites / 2], us[kWrites * 99 / 100], us.back(), readUs, flushUs,
                dir.path().c_str());
    EXPECT_GT(sink, 0);
}

}  // namespace
}  // namespace ts
