#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "files/descriptor.h"

namespace quillon::files {

enum class Access { Read, Write };

// Opens an existing regular file (a link to one is followed) for reading or for writing, without
// creating or truncating it. Anything else is refused at once, without blocking and without
// waking a device: a folder, FIFO, device node or socket gives an empty descriptor with errno
// EISDIR for a folder and EINVAL for the others; a missing file gives ENOENT.
Descriptor OpenRegularFile(const std::filesystem::path& path, Access access);

// Reads at most size bytes of an open file, going on after an interrupted read: how many (0 at
// its end), or nothing when the read failed.
std::optional<std::size_t> ReadSome(const Descriptor& file, char* into, std::size_t size);

// The content of a regular file: all of it, or its first `limit` bytes. Nothing when path names
// no regular file or a read fails.
std::optional<std::string> ReadRegularFile(
    const std::filesystem::path& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

// The content of an open file from where it stands: all of it, or its next `limit` bytes.
// Nothing when a read fails.
std::optional<std::string> ReadOpenFile(
    const Descriptor& file, std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace quillon::files
