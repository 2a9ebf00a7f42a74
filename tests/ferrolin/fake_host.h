// A recording stand-in for the host's services, for calling the plugin's
// code directly.
#pragma once

#include "kestrune.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FakeHost {
    // What the plugin did.
    std::vector<std::string> errors; // registered texts; id = 100000 + index
    std::vector<int> hookKinds;
    std::vector<std::string> eventTypes;
    std::string errorString;
    int errorNumber = 0;
    std::vector<std::string> activated;
    std::vector<std::string> handedTo;
    KsPumpRecord handed{};
    std::vector<std::vector<uintptr_t>> paletteRequests; // {mode, tag, data, tag, data, ...}
    // How the host answers.
    bool eventTypeFails = false;
    std::vector<std::string> plugins = {"ferrolin"};
    int paletteAnswer = 0;
    std::string title = "Test Program";
    std::string charset = KS_CHARSET_ISO_8859_1; // the system character set it answers
    bool brushesReadable = true; // brushes not in `brushes` read as one opaque white pixel, or not at all
    struct Brush {
        int width = 0, height = 0;
        bool alpha = false;
        std::vector<uint32_t> pixels; // ARGB, rows of `width` pixels
        int pixelsPerRow = 0;         // 0: `width`
    };
    std::map<int32_t, Brush> brushes; // brushes the host has, by number
    int brushLocks = 0;               // locks not released yet
    long allocations = 0;
    long failAllocation = 0; // n > 0: the n-th allocation from now on fails
    std::set<void *> held;   // blocks allocated and not freed yet

    HostApi api{};
    KsSystemServices system{};
    KsRuntimeServices runtime{};
    KsGraphicsServices graphics{};
    KsDisplayServices display{};
    PluginInfo info{};

    FakeHost();
    // Calls InitPlugin with this host at the given version (the HostApi's version too).
    int init(int version, int revision, bool withApi = true);
    // The text of a custom error id.
    std::string message(int id) const;
};

extern FakeHost *fake; // the host the services answer for
