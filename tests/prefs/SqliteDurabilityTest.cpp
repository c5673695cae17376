// Durability against the process being killed: a child process writes keys in a loop and
// reports each write over a pipe once the store call has returned; the parent SIGKILLs it at a
// seeded random moment, reopens the store and checks that every confirmed write is there, that
// nothing else is (the state equals the child's writes 0..n-1, or 0..n when the kill fell
// between a commit and its report), that the file passes integrity_check and that the game's
// open path takes it as it is (no recovery). Repeated on the same file across trials.
//
// TS_DURABILITY_SEED and TS_DURABILITY_TRIALS override the seed and the trial count.

#include <gtest/gtest.h>

#include <algorithm>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/OpenPrefStore.h"
#include "tests/prefs/TempDir.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class OpKind { SetInt, SetFloat, SetBool, SetString, DeleteAll, Flush };

struct Op {
    OpKind kind;
    std::string key;
    int value;
};

// The child's writes for one trial: a pure function of the seed, so the parent can replay them.
class OpSource {
public:
    explicit OpSource(uint32_t seed) : rng_(seed) {}
    Op Next(int i) {
        const unsigned r = rng_() % 1000;
        Op op{OpKind::SetInt, "K" + std::to_string(rng_() % 48), i};
        if (r < 2) op.kind = OpKind::DeleteAll;
        else if (r < 12) op.kind = OpKind::Flush;  // kills also land inside checkpoints
        else op.kind = static_cast<OpKind>(r % 4);
        return op;
    }

private:
    std::mt19937 rng_;
};

void Apply(PrefStore& s, const Op& op) {
    switch (op.kind) {
        case OpKind::SetInt: s.SetInt(op.key, op.value); break;
        case OpKind::SetFloat: s.SetFloat(op.key, static_cast<float>(op.value) + 0.5f); break;
        case OpKind::SetBool: s.SetBool(op.key, op.value % 2 == 1); break;
        case OpKind::SetString:
            // Sometimes long enough to need overflow pages.
            s.SetString(op.key, "v" + std::to_string(op.value) + std::string(static_cast<size_t>(op.value % 7 == 0 ? 3000 : op.value % 40), '.'));
            break;
        case OpKind::DeleteAll: s.DeleteAll(); break;
        case OpKind::Flush: s.Flush(); break;
    }
}

bool SameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].type != b[i].type || a[i].intValue != b[i].intValue ||
            a[i].floatValue != b[i].floatValue || a[i].stringValue != b[i].stringValue) {
            return false;
        }
    }
    return true;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out = "cannot open";
    } else {
        // Leave the WAL exactly as the kill left it, for the game's own open that follows.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

[[noreturn]] void ChildMain(const fs::path& dir, uint32_t seed, int reportFd) {
    std::string message;
    std::unique_ptr<PrefStore> store = OpenPrefStore(dir, &message);
    if (!message.empty()) _exit(3);  // the parent sees no reports and a non-kill exit
    OpSource ops(seed);
    const auto stop = Clock::now() + std::chrono::seconds(5);  // never outlive a broken parent
    for (int i = 0; Clock::now() < stop; ++i) {
        Apply(*store, ops.Next(i));
        int32_t done = i;
        if (write(reportFd, &done, sizeof done) != sizeof done) _exit(4);
    }
    _exit(0);
}

bool DamagedCopiesExist(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

uint32_t EnvOr(const char* name, uint32_t def) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<uint32_t>(std::strtoul(v, nullptr, 10)) : def;
}

// Forks a writer on dir, SIGKILLs it killAfterUs after the fork and returns how many writes
// it confirmed.
void RunAndKill(const fs::path& dir, uint32_t seed, int killAfterUs, int* confirmed) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        ChildMain(dir, seed, fds[1]);
    }
    close(fds[1]);

    // Drain the reports while waiting, so a full pipe never stalls the child.
    std::string reports;
    char buf[4096];
    const auto killAt = Clock::now() + std::chrono::microseconds(killAfterUs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) > 0) {
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            reports.append(buf, static_cast<size_t>(n));
        }
    }
    if (Clock::now() < killAt) std::this_thread::sleep_until(killAt);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) reports.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child exited on its own, status " << status << " (3 = the store did not open cleanly)";

    ASSERT_EQ(reports.size() % sizeof(int32_t), 0u);
    *confirmed = static_cast<int>(reports.size() / sizeof(int32_t));
    for (int i = 0; i < *confirmed; ++i) {
        int32_t v;
        std::memcpy(&v, reports.data() + i * sizeof v, sizeof v);
        ASSERT_EQ(v, i);
    }
}

TEST(SqliteDurability, ConfirmedWritesSurviveSigkill) {
    const uint32_t seed = EnvOr("TS_DURABILITY_SEED", 20240611);
    const int trials = static_cast<int>(EnvOr("TS_DURABILITY_TRIALS", 200));
    std::mt19937 master(seed);
    test::TempDir dir;
    const fs::path file = dir / "prefs.db";

    std::vector<PrefEntry> state;  // the store's content verified after the previous trial
    int totalConfirmed = 0, trialsWithWrites = 0, trialsBetweenCommitAndReport = 0;
    // The writing window is 40 ms, or more on a machine where opening and a first write take
    // longer (a sanitizer build on a busy machine), so most kills still land among the writes.
    int windowUs = 40000;
    {
        test::TempDir probe;
        OpenPrefStoreIn(probe.path()).store->SetInt("probe", 1);
        const auto t0 = Clock::now();  // what a trial's child does before its first report
        auto store = OpenPrefStoreIn(probe.path()).store;
        store->SetInt("probe", 2);
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
        windowUs = std::max(windowUs, static_cast<int>(std::min<long long>(us * 4, 200000)));
    }
    const auto start = Clock::now();

    for (int trial = 0; trial < trials; ++trial) {
        const uint32_t trialSeed = master();
        // A tenth of the kills come in the first 2 ms (during the open, the schema creation on
        // trial 0), the rest anywhere in the writing window.
        const int killAfterUs = master() % 10 == 0 ? static_cast<int>(master() % 2000)
                                                   : static_cast<int>(master() % static_cast<uint32_t>(windowUs));
        SCOPED_TRACE("trial " + std::to_string(trial) + ", seed " + std::to_string(trialSeed) + ", kill after " +
                     std::to_string(killAfterUs) + " us");

        int confirmed = 0;
        ASSERT_NO_FATAL_FAILURE(RunAndKill(dir.path(), trialSeed, killAfterUs, &confirmed));
        totalConfirmed += confirmed;
        trialsWithWrites += confirmed > 0;

        if (fs::exists(file)) {
            ASSERT_EQ(IntegrityCheck(file), "ok");
        }

        PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
        ASSERT_TRUE(r.outcome == PrefStoreOpenOutcome::Opened || r.outcome == PrefStoreOpenOutcome::Created)
            << r.message;
        ASSERT_TRUE(r.message.empty()) << r.message;
        const std::vector<PrefEntry> actual = r.store->All();
        r.store.reset();  // no connection may cross the next fork

        // Replay the child's writes on the previous state: writes 0..n-1 must all be there.
        MemoryPrefStore model(state);
        OpSource ops(trialSeed);
        for (int i = 0; i < confirmed; ++i) Apply(model, ops.Next(i));
        if (!SameEntries(model.All(), actual)) {
            Apply(model, ops.Next(confirmed));  // committed, killed before reporting
            ASSERT_TRUE(SameEntries(model.All(), actual)) << "after " << confirmed << " confirmed writes the store holds "
                                                          << actual.size() << " keys, expected " << model.All().size();
            ++trialsBetweenCommitAndReport;
        }
        state = actual;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("[ durability ] %d trials, %d confirmed writes, %d trials with writes, %d kills between commit and "
                "report, %d ms window, %.1f s\n",
                trials, totalConfirmed, trialsWithWrites, trialsBetweenCommitAndReport, windowUs / 1000, seconds);
    EXPECT_GT(trialsWithWrites, trials / 2);  // the kills did not all land before the first write
    EXPECT_FALSE(DamagedCopiesExist(dir.path()));
}

TEST(SqliteDurability, KillDuringFirstOpenNeverLeavesADamagedFile) {
    // Trial 0 above is the only one that creates the file; here every trial starts from an
    // empty folder and kills the writer within its first 3 ms (open, schema, first writes).
    std::mt19937 rng(EnvOr("TS_DURABILITY_SEED", 20240611) + 1);
    int opened = 0;
    for (int trial = 0; trial < 60; ++trial) {
        test::TempDir dir;
        const uint32_t seed = rng();
        const int killAfterUs = static_cast<int>(rng() % 3000);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", kill after " + std::to_string(killAfterUs) + " us");
        int confirmed = 0;
        ASSERT_NO_FATAL_FAILURE(RunAndKill(dir.path(), seed, killAfterUs, &confirmed));
        PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
        ASSERT_TRUE(r.message.empty()) << r.message;
        ASSERT_TRUE(r.outcome == PrefStoreOpenOutcome::Opened || r.outcome == PrefStoreOpenOutcome::Created);
        MemoryPrefStore model;
        OpSource ops(seed);
        for (int i = 0; i < confirmed; ++i) Apply(model, ops.Next(i));
        const std::vector<PrefEntry> actual = r.store->All();
        if (!SameEntries(model.All(), actual)) {
            Apply(model, ops.Next(confirmed));
            ASSERT_TRUE(SameEntries(model.All(), actual)) << confirmed << " confirmed writes";
        }
        r.store->SetInt("after", 1);
        EXPECT_EQ(r.store->GetInt("after"), 1);
        opened += fs::exists(dir / "prefs.db");
    }
    EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace ts
