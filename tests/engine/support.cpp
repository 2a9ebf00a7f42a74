/*
 * Helpers that let the engine tests find the plugin and server binaries and watch server processes
 * from outside through /proc, together with the per-test setup and teardown of EngineTest.
 * serversFor scans /proc for live processes whose executable is the server program and whose
 * environment holds exactly the wanted KS_RUNTIME_DIR; waitServerCount, stopServers and waitGone
 * are polling loops built on it and on alive. SetUp gives each test a fresh temporary scratch
 * folder, points KS_RUNTIME_DIR at its "run" subfolder and configures the engine, and TearDown
 * closes the engine, ends that folder's servers, reaps exited children and deletes the scratch
 * folder.
 */
#include "support.h"

#include "engine.h"
#include "fixtures.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

std::string pluginPath() { return std::string(KS_TEST_BIN_DIR) + "/sorvane.kpl"; }
std::string serverProgram() { return std::string(KS_TEST_BIN_DIR) + "/sorvane.ext"; }

namespace {

// A missing or unreadable file yields an empty string, which alive treats as not alive and pidFile
// turns into 0.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

bool alive(pid_t pid)
{
    if (pid <= 0) return false;
    // A zombie has finished; its parent (init here) may just not have reaped it yet.
    std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The stat line reads "pid (name) state ..."; the name may itself hold ')', so the last one is
    // searched and the state letter sits two characters after it.
    size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) return false;
    char state = stat[close + 2];
    return state != 'Z' && state != 'X';
}

std::vector<pid_t> serversFor(const std::string &runtime)
{
    std::vector<pid_t> found;
    // Resolved so it compares equal to /proc/<pid>/exe, which the kernel reports as a resolved
    // path.
    std::string program = std::filesystem::weakly_canonical(serverProgram()).string();
    std::string wanted = "KS_RUNTIME_DIR=" + runtime;
    DIR *proc = opendir("/proc");
    if (!proc) return found;
    while (dirent *entry = readdir(proc)) {
        char *end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        if (*end != '\0' || pid <= 0) continue;
        std::string base = std::string("/proc/") + entry->d_name;
        char exe[4096];
        // readlink does not terminate the text, hence the room kept for the terminator written
        // below.
        ssize_t n = readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
        if (n <= 0) continue;
        exe[n] = '\0';
        if (program != exe || !alive(static_cast<pid_t>(pid))) continue;
        std::string environ = readFile(base + "/environ");
        std::stringstream vars(environ);
        std::string var;
        // Only an exact entry matches, so a server for ".../run2" is not counted when ".../run" is
        // wanted.
        while (std::getline(vars, var, '\0'))
            if (var == wanted) found.push_back(static_cast<pid_t>(pid));
    }
    closedir(proc);
    return found;
}

void sleepMs(int ms)
{
    // For example 1500 ms becomes {1, 500000000}; after EINTR nanosleep has stored the remaining
    // time in t, so only the rest is slept.
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {}
}

bool waitGone(pid_t pid, int ms)
{
    // Checks every 10 ms, about ms/10 + 1 times; the last check after the loop covers the final
    // sleep.
    for (int waited = 0; waited <= ms; waited += 10) {
        if (!alive(pid)) return true;
        sleepMs(10);
    }
    return !alive(pid);
}

size_t waitServerCount(const std::string &runtime, size_t count, int ms)
{
    size_t now = 0;
    // On timeout the count of the last scan is returned, which the caller compares with the count
    // it wanted.
    for (int waited = 0; waited <= ms; waited += 20) {
        now = serversFor(runtime).size();
        if (now == count) return now;
        sleepMs(20);
    }
    return now;
}

pid_t pidFile(const std::string &runtime)
{
    std::string text = readFile(runtime + "/sorvane-v5.pid");
    return static_cast<pid_t>(std::atol(text.c_str()));
}

void stopServers(const std::string &runtime)
{
    // Servers are ended one at a time: up to 3 s after SIGTERM, then SIGKILL and up to another 3
    // s.
    for (pid_t pid : serversFor(runtime)) {
        kill(pid, SIGTERM);
        if (!waitGone(pid, 3000)) {
            kill(pid, SIGKILL);
            waitGone(pid, 3000);
        }
    }
}

bool exists(const std::string &path)
{
    struct stat st;
    // lstat does not follow links, so a dangling link or a socket counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

std::vector<unsigned short> utf16(const char *ascii)
{
    std::vector<unsigned short> units;
    // Each byte goes through unsigned char, so only ASCII input gives the matching UTF-16 units; a
    // 0 unit is appended as terminator.
    for (const char *p = ascii; *p; ++p) units.push_back(static_cast<unsigned char>(*p));
    units.push_back(0);
    return units;
}

std::string narrow(const unsigned short *units, size_t count)
{
    std::string s;
    // Stops at count or at the first 0 unit; units from 0x80 up become '?', so {'H', 0xE9, 0}
    // gives "H?".
    for (size_t i = 0; i < count && units[i]; ++i) s += units[i] < 0x80 ? static_cast<char>(units[i]) : '?';
    return s;
}

} // namespace support

void EngineTest::SetUp()
{
    // Servers started by the test are adopted by the test process rather than by init,
    // so it can reap them and leave no zombie behind.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // mkdtemp replaces the Xs in place, which is why the pattern is a writable array.
    char pattern[] = "/tmp/engine-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch = pattern;
    runtime = scratch + "/run";
    setenv("KS_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("KS_ENGINE_IDLE_MS");
    engine::Configure(support::pluginPath().c_str());
    twoPages = scratch + "/two.pdf";
    // writeTwoPages returns an error text, empty on success.
    ASSERT_EQ(fixtures::writeTwoPages(twoPages), "");
}

void EngineTest::TearDown()
{
    engine::Close();
    if (!runtime.empty()) support::stopServers(runtime);
    // WNOHANG reaps every already exited child without blocking on those still running.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}
    if (!scratch.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
}
