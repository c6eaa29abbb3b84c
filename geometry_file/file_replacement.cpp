#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "files/extended_attributes.h"
#include "files/regular_file.h"
#include "geometry_file/writer.h"

namespace quillon::geometry_file {
namespace {

namespace fs = std::filesystem;
using files::Descriptor;

// Read and write for all, less the umask, as any new file gets.
constexpr mode_t NewFileMode = 0666;

// A name already taken (a stale temporary of a crashed run, or anyone's file) only makes us try
// another.
constexpr int TemporaryNameAttempts = 100;

// Short, so that it fits in any folder whatever the length of the target's name.
constexpr std::string_view TemporaryPrefix = ".qtmp";
constexpr int TemporaryRandomLetters = 6;
constexpr std::string_view NameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Links followed one after the other at most, as many as the system follows.
constexpr int MostLinksFollowed = 40;

enum class Replacement { Done, Failed, FolderRefused };

// The file a replacement stands in for: open, and as it was when opened.
struct ReplacedFile {
    const Descriptor& File;
    struct stat Status;
};

// A new, empty file in the folder, made exclusively so that nothing else writes to it.
Descriptor CreateTemporaryIn(int folder, std::string& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> letter(0, NameLetters.size() - 1);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        name = TemporaryPrefix;
        for (int i = 0; i < TemporaryRandomLetters; ++i) {
            name += NameLetters[letter(random)];
        }
        Descriptor file(
            openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode));
        if (file || errno != EEXIST) {
            return file;
        }
    }
    return {};
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the content as it is made. Each piece is sent on to the disk at once, so that the
// final fsync does not wait for the whole file; whether the system starts that early is only a
// hint, and fsync still decides.
bool WriteContent(int fd, const ContentWriter& content) {
    off_t offset = 0;
    return content([fd, &offset](std::string_view piece) {
        if (!WriteAll(fd, piece)) {
            return false;
        }
        sync_file_range(fd, offset, static_cast<off_t>(piece.size()), SYNC_FILE_RANGE_WRITE);
        offset += static_cast<off_t>(piece.size());
        return true;
    });
}

// The bytes the content takes.
std::size_t SizeOf(const ContentWriter& content) {
    std::size_t size = 0;
    content([&size](std::string_view piece) {
        size += piece.size();
        return true;
    });
    return size;
}

// The temporary takes over the owner, the extended attributes (access control lists among them)
// and the permission bits of the file it replaces: the owner first, since a change of owner clears
// the set-id bits, and the permission bits last, since an access list sets them too.
bool TakeOverMetadata(const Descriptor& temporary, const ReplacedFile& replaced) {
    struct stat status {};
    if (fstat(temporary.Get(), &status) != 0) {
        return false;
    }
    const struct stat& old = replaced.Status;
    if ((status.st_uid != old.st_uid || status.st_gid != old.st_gid) &&
        fchown(temporary.Get(), old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return files::CopyExtendedAttributes(replaced.File, temporary) &&
           fchmod(temporary.Get(), old.st_mode & 07777) == 0;
}

// Writes the content beside the target and renames it over the target only once it is written
// and closed without error, so that a failure leaves the old file whole. FolderRefused when the
// folder takes no new file, or none that could stand for the replaced one: with its owner, its
// attributes and its permission bits.
Replacement ReplaceThroughTemporary(int folder, const fs::path& name, const ContentWriter& content,
                                    const ReplacedFile* replaced) {
    std::string temporaryName;
    Descriptor temporary = CreateTemporaryIn(folder, temporaryName);
    if (!temporary) {
        // Only a refusal: where the disk is full, writing in place could cost the old file.
        return errno == EACCES || errno == EPERM ? Replacement::FolderRefused : Replacement::Failed;
    }
    const bool keeps = replaced == nullptr || TakeOverMetadata(temporary, *replaced);
    const bool written =
        keeps && WriteContent(temporary.Get(), content) && fsync(temporary.Get()) == 0;
    const bool closed = temporary.Close();
    if (written && closed && renameat(folder, temporaryName.c_str(), folder, name.c_str()) == 0) {
        return Replacement::Done;
    }
    unlinkat(folder, temporaryName.c_str(), 0);
    return keeps ? Replacement::Failed : Replacement::FolderRefused;
}

// Takes the room for a longer content before a byte of the old one is overwritten, so that a
// disk too full for it, or a file-size limit, fails while the old content is whole; whatever a
// failed attempt added is cut off again. Where the file system reserves no room, the file is
// written all the same.
bool ReserveRoom(int fd, std::size_t size, off_t oldSize) {
    if (static_cast<off_t>(size) <= oldSize) {
        return true;
    }
    int result = 0;
    do {
        result = fallocate(fd, 0, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result == 0 || errno == EOPNOTSUPP) {
        return true;
    }
    const int error = errno;
    ftruncate(fd, oldSize);
    errno = error;
    return false;
}

// Overwrites the file where it is and cuts it to the new length: it keeps everything it was.
// Once its room is taken, only an I/O error part way can leave it part written.
bool WriteInPlace(Descriptor file, const ContentWriter& content, off_t oldSize) {
    const std::size_t size = SizeOf(content);
    const bool written =
        ReserveRoom(file.Get(), size, oldSize) && WriteContent(file.Get(), content) &&
        ftruncate(file.Get(), static_cast<off_t>(size)) == 0 && fsync(file.Get()) == 0;
    const bool closed = file.Close();
    return written && closed;
}

// Where the content really goes: through a link to the path it names, so that the link stays,
// also where nothing is there yet. Nothing for a link that cannot be read or a loop of links.
std::optional<fs::path> RealTarget(fs::path path) {
    for (int followed = 0; followed <= MostLinksFollowed; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return path;
        }
        const fs::path named = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        // A relative link names a path from its own folder.
        path = path.parent_path() / named;
    }
    return std::nullopt;
}

}  // namespace

std::string WholeContent(const ContentWriter& content) {
    std::string text;
    content([&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

bool ReplaceFileContent(const fs::path& path, std::string_view content) {
    return ReplaceFileContent(path, [content](const TextSink& sink) { return sink(content); });
}

bool ReplaceFileContent(const fs::path& path, const ContentWriter& content) {
    if (!path.has_filename()) {
        return false;
    }
    const std::optional<fs::path> target = RealTarget(path);
    if (!target || !target->has_filename()) {
        return false;
    }
    // Opening it for writing is also the test that the user lets us replace it: a folder, a
    // FIFO, a device, a protected file or a name the system cannot take is refused here.
    Descriptor existing = files::OpenRegularFile(*target, files::Access::Write);
    if (!existing && errno != ENOENT) {
        return false;
    }
    struct stat replaced {};
    if (existing && fstat(existing.Get(), &replaced) != 0) {
        return false;
    }
    // A file of several names keeps them all only when written where it is: a new file renamed
    // over one name would leave the old content under the others.
    if (existing && replaced.st_nlink > 1) {
        return WriteInPlace(std::move(existing), content, replaced.st_size);
    }
    const fs::path folderPath = target->has_parent_path() ? target->parent_path() : fs::path(".");
    const Descriptor folder(open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        return false;
    }
    const ReplacedFile old{existing, replaced};
    switch (ReplaceThroughTemporary(folder.Get(), target->filename(), content,
                                    existing ? &old : nullptr)) {
        case Replacement::Done:
            return true;
        case Replacement::FolderRefused:
            return existing && WriteInPlace(std::move(existing), content, replaced.st_size);
        case Replacement::Failed:
            break;
    }
    return false;
}

}  // namespace quillon::geometry_file
