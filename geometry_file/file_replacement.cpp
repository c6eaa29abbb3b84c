#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "geometry_file/writer.h"
#include "model/number_text.h"

namespace quillon::geometry_file {
namespace {

namespace fs = std::filesystem;

// Read and write for all, less the umask, as any new file gets.
constexpr mode_t NewFileMode = 0666;

// Stale temporaries of a crashed run only make us try the next name.
constexpr int TemporaryNameAttempts = 100;

// A new, empty file next to the target, created exclusively so that nothing else is written to.
int CreateTemporaryNextTo(const fs::path& target, fs::path& temporary) {
    const std::string prefix = target.native() + "." + model::IntegerText(getpid()) + ".";
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporary = prefix + model::IntegerText(attempt) + ".tmp";
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A replaced file keeps the permissions it had.
bool KeepModeOf(const fs::path& target, int fd) {
    struct stat existing {};
    if (stat(target.c_str(), &existing) != 0) {
        return errno == ENOENT;
    }
    return fchmod(fd, existing.st_mode & 07777) == 0;
}

bool WriteAndClose(int fd, const fs::path& target, std::string_view content) {
    const bool written = WriteAll(fd, content) && KeepModeOf(target, fd) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    return written && closed;
}

// Where the content really goes: through a link to the file it names, so the link stays.
fs::path RealTarget(const fs::path& path) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        fs::path resolved = fs::weakly_canonical(path, error);
        if (!error) {
            return resolved;
        }
    }
    return path;
}

// A file the user protected against writing is not replaced behind its back.
bool MayReplace(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    return !error && !fs::is_directory(status) && access(target.c_str(), W_OK) == 0;
}

}  // namespace

bool ReplaceFileContent(const fs::path& path, std::string_view content) {
    if (!path.has_filename()) {
        return false;
    }
    const fs::path target = RealTarget(path);
    if (!MayReplace(target)) {
        return false;
    }
    fs::path temporary;
    const int fd = CreateTemporaryNextTo(target, temporary);
    if (fd < 0) {
        return false;
    }
    std::error_code error;
    if (WriteAndClose(fd, target, content)) {
        fs::rename(temporary, target, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace quillon::geometry_file
