/*
 * Ignoring SIGXFSZ makes an oversized write fail with EFBIG.
 */
#include "files/file_size_limit.h"

#include <csignal>

namespace quillon::files {

void FailWritesPastFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quillon::files
