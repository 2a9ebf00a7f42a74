// What the server keeps per client connection.
#pragma once

#include "handles.h"
#include "handover.h"
#include "wire.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::server {

struct Session {
    int fd = -1;
    bool greeted = false; // the hello exchange succeeded; calls are accepted from then on
    bool ready = false;   // the last wait found something to read (or a hang-up)
    HandleTable handles;
    // The engine's last error as this client sees it: set by FPDF_SetLastError and by every
    // document load (the library's own value is shared by all clients, so it is captured
    // right after the load that produced it).
    unsigned long lastError = 0;
    // What the latest calls of a handle-making operation answered, newest first (0 where
    // one made nothing), named by protocol::recentHandle.
    uint64_t recentHandles[protocol::kRecentHandles] = {};
    std::vector<uint8_t> input; // bytes received, possibly a partial message
    size_t have = 0;
    // The area shared with this client (null when it could not be made), and the calls
    // answered so far, which the area's counters are compared with.
    protocol::Handover *handover = nullptr;
    uint32_t calls = 0;
};

} // namespace engine::server
