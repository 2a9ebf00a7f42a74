// The engine messages on the socket: framing, field encoding, and sending and receiving
// whole messages with an optional file descriptor attached.
//
// Both ends run on the same machine, so numbers travel in native byte order. Every
// message starts with its total size in bytes, which lets either side read a message
// whole from the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::protocol {

inline constexpr uint32_t kProtocolVersion = 5;
inline constexpr uint32_t kHelloMagic = 0x4B534547; // "KSEG"
inline constexpr uint32_t kNullLength = 0xFFFFFFFFu;
// In a handle field: the handle that the connection's latest call of a handle-making
// operation answered, so that calls sent in the same write as that one can name what it
// makes. Refused when that call made nothing. recentHandle(n) names what the making call
// n calls before that one answered (recentHandle(0) is kNewestHandle), for n below
// kRecentHandles, so that a call can name objects made by two or three calls in the same
// write (a page, then a path to put on it, then a bitmap to render the page into).
inline constexpr uint64_t kNewestHandle = ~uint64_t{0};
inline constexpr unsigned kRecentHandles = 4;
constexpr uint64_t recentHandle(unsigned n) { return kNewestHandle - n; }
// Which recent handle a handle word names: its n, or kRecentHandles for an ordinary word.
constexpr unsigned recentIndex(uint64_t word)
{
    return word > kNewestHandle - kRecentHandles ? static_cast<unsigned>(kNewestHandle - word) : kRecentHandles;
}
inline constexpr uint32_t kMaxMessage = 64u << 20;
// The largest bitmap the server makes, in bytes (4 per pixel).
inline constexpr uint64_t kMaxBitmapBytes = uint64_t{1} << 30;

enum class MessageType : uint8_t {
    Hello = 1, // body: u32 magic, u32 version; reply body: u32 magic, u32 version
    Call = 2,  // body: operation name (nameLength bytes), then the fields of its row
};

struct RequestHeader {
    uint32_t size;
    MessageType type;
    uint8_t nameLength;
    uint16_t reserved;
};
static_assert(sizeof(RequestHeader) == 8);

enum class Status : uint8_t {
    Refused = 0,   // not performed: the caller gets the defaults, its memory untouched
    Performed = 1, // result and outputs follow
};

struct ReplyHeader {
    uint32_t size;
    Status status;
    uint8_t reserved[3];
    uint64_t result; // word bits, or the bits of a double
};
static_assert(sizeof(ReplyHeader) == 16);

// Appends fields to a reusable buffer (clearing keeps its capacity).
struct Writer {
    std::vector<uint8_t> &out;

    void bytes(const void *data, size_t size)
    {
        const auto *p = static_cast<const uint8_t *>(data);
        out.insert(out.end(), p, p + size);
    }
    template <typename T> void put(T v) { bytes(&v, sizeof v); }
    void zeros(size_t size) { out.insert(out.end(), size, uint8_t{0}); }
};

// Reads fields from a received message; a read past the end marks it bad and yields zeros.
struct Reader {
    const uint8_t *at;
    size_t left;
    bool ok = true;

    const uint8_t *take(size_t size)
    {
        if (!ok || size > left) {
            ok = false;
            return nullptr;
        }
        const uint8_t *p = at;
        at += size;
        left -= size;
        return p;
    }
    template <typename T> T get()
    {
        T v{};
        if (const uint8_t *p = take(sizeof v)) std::memcpy(&v, p, sizeof v);
        return v;
    }
};

// How long a side waits for its peer on a blocking socket whose receive and send
// timeouts (SO_RCVTIMEO, SO_SNDTIMEO) are `sliceMs`: after each slice without progress
// it asks `keepWaiting` (with the time waited so far for this message) whether to go on.
// The waiting costs no system call beyond the reads and writes themselves. Without one
// a side waits for ever.
struct Patience {
    int sliceMs;
    bool (*keepWaiting)(void *context, int64_t waitedMs);
    void *context;
};

// Writes a whole message, with `passFd` attached when it is not negative. Never raises
// SIGPIPE. On a non-blocking socket it waits for room up to `timeoutMs` (negative: for
// ever); with `patience` it waits as that decides.
// Returns 0 or an errno value (ETIMEDOUT when the wait was given up).
int sendMessage(int fd, const void *data, size_t size, int passFd, int timeoutMs, const Patience *patience = nullptr);

// Reads one whole message from a blocking socket into `buffer` (resized to the message).
// A descriptor that came with it is stored in *receivedFd (else -1); descriptors are
// received close-on-exec. Without `receivedFd` none is taken (the kernel closes any that
// came). With `patience`, waits for data as that decides. Returns 0, or
// an errno value (EPIPE when the peer has gone, EPROTO for a malformed size, ETIMEDOUT
// when the wait was given up).
int receiveMessage(int fd, std::vector<uint8_t> &buffer, size_t minimumSize, int *receivedFd,
                   const Patience *patience = nullptr);

// The same for `count` whole messages that follow one another (the replies to requests
// sent together): `buffer` holds them back to back, each at least `minimumSize` bytes.
int receiveMessages(int fd, std::vector<uint8_t> &buffer, size_t count, size_t minimumSize, int *receivedFd,
                    const Patience *patience = nullptr);

} // namespace engine::protocol
