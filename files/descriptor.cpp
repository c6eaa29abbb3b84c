#include "files/descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace quillon::files {

// Leaving a scope keeps errno as the failure that made us leave it.
Descriptor::~Descriptor() {
    const int error = errno;
    Close();
    errno = error;
}

bool Descriptor::Close() {
    if (fd_ < 0) {
        return true;
    }
    // Linux releases the descriptor even when close fails, so it is never closed twice.
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
}

}  // namespace quillon::files
