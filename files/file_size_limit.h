#pragma once

namespace quillon::files {

// A write past the file-size limit (ulimit -f) ends the process, unless the process ignores the
// signal that ends it: then the write fails with EFBIG, as one on a full disk does, and the
// program can say so and take away what it began. For the whole process, so a program calls it
// once, at start-up.
void FailWritesPastFileSizeLimit();

}  // namespace quillon::files
