// What the engine benchmarks share: one run gives both figures, unpinned (as a user runs
// the plugin) and pinned (host, engine and the in-process baseline all on processor 0),
// and every run starts an engine server of its own.
//
// The pinned figures come from a copy of the benchmark that runs itself again with its
// affinity set to processor 0; the processes it starts (the host, and through it the
// engine server) inherit that affinity.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

inline constexpr const char *kPinnedVariable = "KS_BENCH_PINNED";

// True in the pinned copy.
inline bool pinnedCopy() { return std::getenv(kPinnedVariable) != nullptr; }

// The heading of this run's figures.
inline void printRunHeading()
{
    std::printf(pinnedCopy() ? "-- pinned: host, engine and in-process baseline on processor 0\n" : "-- unpinned\n");
    std::fflush(stdout);
}

// Runs the pinned copy with the same arguments and waits for it; its figures go to the
// same output. Returns its exit status (0 in the copy itself, which runs no other).
inline int runPinnedCopy(char **argv)
{
    if (pinnedCopy()) return 0;
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0) _exit(1);
        setenv(kPinnedVariable, "1", 1);
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// A runtime folder of the run's own (KS_RUNTIME_DIR for the processes it starts), so that
// the engine server is this run's (started with its affinity, and of this build) and
// leaves soon after the last client; removed with the object.
class PrivateRuntime {
public:
    PrivateRuntime()
    {
        char pattern[] = "/tmp/engine-bench-run-XXXXXX";
        if (mkdtemp(pattern)) dir_ = pattern;
        if (!dir_.empty()) setenv("KS_RUNTIME_DIR", dir_.c_str(), 1);
        setenv("KS_ENGINE_IDLE_MS", "500", 1);
    }
    ~PrivateRuntime()
    {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    PrivateRuntime(const PrivateRuntime &) = delete;
    PrivateRuntime &operator=(const PrivateRuntime &) = delete;
    bool ok() const { return !dir_.empty(); }

private:
    std::string dir_;
};

// A benchmark's whole run: its figures unpinned in a runtime folder of their own, then
// the pinned copy's. Returns the first non-zero status.
inline int runUnpinnedThenPinned(int (*measure)(int, char **), int argc, char **argv)
{
    {
        PrivateRuntime runtime;
        if (!runtime.ok()) {
            std::perror("mkdtemp");
            return 1;
        }
        printRunHeading();
        if (int status = measure(argc, argv)) return status;
    }
    return runPinnedCopy(argv);
}

} // namespace bench
