#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quillon::files {
namespace {

// Read in large pieces: a Geometry File may hold millions of lines.
constexpr std::size_t ChunkSize = 1 << 16;

bool IsRegular(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    return true;
}

}  // namespace

Descriptor OpenRegularFile(const std::filesystem::path& path, Access access) {
    {
        // A look through a path-only descriptor first: opening a device for real may already
        // act on it.
        const Descriptor look(open(path.c_str(), O_PATH | O_CLOEXEC));
        if (!look || !IsRegular(look.Get())) {
            return {};
        }
    }
    // The name may have changed in between: non-blocking, so that a FIFO put there cannot hang
    // us, and checked again on what was really opened.
    const int mode = access == Access::Read ? O_RDONLY : O_WRONLY;
    Descriptor file(open(path.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || !IsRegular(file.Get())) {
        return {};
    }
    return file;
}

std::optional<std::size_t> ReadSome(const Descriptor& file, char* into, std::size_t size) {
    for (;;) {
        const ssize_t count = read(file.Get(), into, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
    const Descriptor file = OpenRegularFile(path, Access::Read);
    if (!file) {
        return std::nullopt;
    }
    return ReadOpenFile(file, limit);
}

std::optional<std::string> ReadOpenFile(const Descriptor& file, std::size_t limit) {
    std::string content;
    while (content.size() < limit) {
        const std::size_t start = content.size();
        const std::size_t size = std::min(ChunkSize, limit - start);
        content.resize(start + size);
        const std::optional<std::size_t> count = ReadSome(file, content.data() + start, size);
        if (!count) {
            return std::nullopt;
        }
        content.resize(start + *count);
        if (*count == 0) {
            break;
        }
    }
    return content;
}

}  // namespace quillon::files
