// The binding's connection to the engine server: finding or starting the server, the
// hello exchange, and one request/reply round trip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::client {

// Sets where the server program lies (from the plugin file's path).
void setServerProgram(const std::string &program);

// Drops the connection; the server keeps running for its other clients.
void disconnect();

bool connected();

// The number of the live connection: distinct for every connection this process makes,
// 0 while there is none. Handles are good only on the connection with the same number.
// A connection whose server has gone since the last call is dropped here.
uint64_t session();
// The same without looking at the socket: the number until a call finds the server gone.
uint64_t lastSession();

// Connects when there is no connection: checks the runtime folder, connects to the
// socket, and when nobody answers starts the server and polls for it every 1/50 s for at
// most about 3 s. Returns 0 or an errno value.
int connect();

// Sends one framed request and reads the reply into `reply`, with a descriptor that came
// along in *receivedFd (else -1; none is taken without receivedFd). With `watch`,
// watches the shared area for the reply for a short while before blocking on the
// socket, and lets the server watch for the next call (see handover.h). On any failure
// the connection is dropped (its handles die with it) and an errno value returned;
// nothing blocks once the server is gone. A server that stays stopped for 3 s, or does
// not answer for 10 minutes, counts as gone. With a `count` above 1, `request` holds that
// many requests back to back, sent in one write, and `reply` gets their replies in order,
// back to back.
int exchange(const std::vector<uint8_t> &request, std::vector<uint8_t> &reply, int *receivedFd, bool watch,
             size_t count = 1);

// Whether exchange can watch at all: the server gave a shared area, and this process may
// run on more than one processor.
bool canWatch();

} // namespace engine::client
