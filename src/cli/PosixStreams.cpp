// Standard streams on POSIX systems: the file descriptors, unbuffered (the
// program buffers itself).
#include <cerrno>
#include <unistd.h>

#include "StandardStreams.h"

namespace {

class TDescriptorSource final : public TByteSource {
public:
    explicit TDescriptorSource(int descriptor) : FDescriptor(descriptor) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        for (;;) {
            const ssize_t count = read(FDescriptor, buffer, capacity);
            if (count >= 0) return static_cast<std::size_t>(count);
            // An input that cannot be read ends like an empty one.
            if (errno != EINTR) return 0;
        }
    }

private:
    int FDescriptor;  // borrowed: the process's own
};

class TDescriptorSink final : public TByteSink {
public:
    explicit TDescriptorSink(int descriptor) : FDescriptor(descriptor) {}

    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t count = write(FDescriptor, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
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
