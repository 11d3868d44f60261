// Standard streams on POSIX systems: the file descriptors, unbuffered (the
// program buffers itself). A descriptor that cannot be read or written is
// reported with the system's reason; a descriptor left non-blocking by
// another program is waited for.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "StandardStreams.h"

namespace {

[[noreturn]] void ThrowStreamError(int error)
{
    throw EStreamError(std::strerror(error));
}

// True when the call may be tried again: interrupted, or a non-blocking
// descriptor that is not ready (then waited for).
bool MayRetry(int descriptor, short readiness)
{
    if (errno == EINTR) return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd wanted{descriptor, readiness, 0};
    return poll(&wanted, 1, -1) >= 0 || errno == EINTR;
}

class TDescriptorSource final : public TByteSource {
public:
    explicit TDescriptorSource(int descriptor) : FDescriptor(descriptor) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        for (;;) {
            const ssize_t count = read(FDescriptor, buffer, capacity);
            if (count >= 0) return static_cast<std::size_t>(count);
            if (!MayRetry(FDescriptor, POLLIN)) ThrowStreamError(errno);
        }
    }

private:
    int FDescriptor;  // borrowed: the process's own
};

class TDescriptorSink final : public TByteSink {
public:
    explicit TDescriptorSink(int descriptor) : FDescriptor(descriptor) {}

    void Write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t count = write(FDescriptor, bytes.data(), bytes.size());
            if (count < 0) {
                if (!MayRetry(FDescriptor, POLLOUT)) ThrowStreamError(errno);
                continue;
            }
            // No byte taken for a non-empty write: the device takes no more.
            if (count == 0) ThrowStreamError(ENOSPC);
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

private:
    int FDescriptor;  // borrowed: the process's own
};

}  // namespace

TProcessStreams::TProcessStreams()
    : FInput(std::make_unique<TDescriptorSource>(STDIN_FILENO)),
      FOutput(std::make_unique<TDescriptorSink>(STDOUT_FILENO)),
      FErrors(std::make_unique<TDescriptorSink>(STDERR_FILENO))
{
}

TProcessStreams::~TProcessStreams() = default;
