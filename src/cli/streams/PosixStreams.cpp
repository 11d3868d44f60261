// Standard streams on POSIX systems: the file descriptors, unbuffered (the
// program buffers itself). A descriptor that cannot be read or written is
// reported with the system's reason; a descriptor left non-blocking by
// another program is waited for.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/streams/StandardStreams.h"

namespace {

[[noreturn]] void ThrowStreamError(int error)
{
    throw EStreamError(std::strerror(error));
}

// After a failed read or write with the given errno: returns when the call
// may be tried again (it was interrupted, or a non-blocking descriptor was
// not ready and has been waited for), else throws with the call's reason.
// The reason is taken before poll() can change errno.
void RetryOrThrow(int error, int descriptor, short readiness)
{
    if (error == EINTR) return;
    if (error != EAGAIN && error != EWOULDBLOCK) ThrowStreamError(error);
    pollfd wanted{descriptor, readiness, 0};
    if (poll(&wanted, 1, -1) < 0 && errno != EINTR) ThrowStreamError(error);
}

class TDescriptorSource final : public TByteSource {
public:
    explicit TDescriptorSource(int descriptor) : FDescriptor(descriptor) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        for (;;) {
            const ssize_t count = read(FDescriptor, buffer, capacity);
            if (count >= 0) return static_cast<std::size_t>(count);
            RetryOrThrow(errno, FDescriptor, POLLIN);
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
                RetryOrThrow(errno, FDescriptor, POLLOUT);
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
