// What one durable write, one read and a flush of the save store cost.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/prefs/OpenPrefStore.h"
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;

// Times writes one by one to get percentiles, but reads only as a batch, since a single read may
// be too short for the clock.
int Run() {
    std::random_device rd;
    // The random suffix gives each run its own folder, which is deleted at the end.
    auto dirPath = std::filesystem::temp_directory_path() / ("treadstorm-prefs-bench-" + std::to_string(rd()));
    std::string msg;
    auto store = OpenPrefStore(dirPath, &msg);
    if (!msg.empty()) std::printf("%s\n", msg.c_str());
    for (int i = 0; i < 200; ++i) store->SetInt("P1CoinCount", i);  // warm up

    constexpr int kWrites = 3000;
    std::vector<double> us;
    us.reserve(kWrites);
    for (int i = 0; i < kWrites; ++i) {
        const auto t0 = Clock::now();
        // Cycles through the four types, and each write changes what its key held: the bool is
        // true at i = 1 and false at i = 5, the string differs between i = 3 and i = 7.
        switch (i % 4) {
            case 0: store->SetInt("P1CoinCount", i); break;
            case 1: store->SetFloat("sfxVolume", static_cast<float>(i)); break;
            case 2: store->SetBool("P1GameStarted", i % 8 == 1); break;
            case 3: store->SetString("P1Slot2", i % 8 == 3 ? "EngineLevel2" : "NULL"); break;
        }
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    // Sorted so that percentiles are plain indexes: 1500 for the median and 2970 for p99.
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;

    constexpr int kReads = 20000;
    int64_t sink = 0;
    const auto r0 = Clock::now();
    for (int i = 0; i < kReads; ++i) sink += store->GetInt("P1CoinCount");
    const double readUs = std::chrono::duration<double, std::micro>(Clock::now() - r0).count() / kReads;

    const auto f0 = Clock::now();
    store->Flush();
    const double flushUs = std::chrono::duration<double, std::micro>(Clock::now() - f0).count();

    std::printf("[ latency ] write: mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us; read %.2f us; flush %.0f us "
                "(%s)\n",
                sum / kWrites, us[kWrites / 2], us[kWrites * 99 / 100], us.back(), readUs, flushUs,
                dirPath.c_str());
    // Closes the store before its folder is removed.
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dirPath, ec);
    // Using the sum keeps the reads from being optimised away. The last int written is 2996, so
    // working reads give a positive total.
    return sink > 0 ? 0 : 1;
}

}  // namespace
}  // namespace ts

int main() { return ts::Run(); }
