/*
 * Copies the extended attributes of one open file onto another: it first removes from the target
 * each name the source lacks, then sets every source value the target does not already hold
 * unchanged. Name lists and values are both read through ReadSized, which asks for the size, then
 * for the content, and asks again when the content grew in between. A file system without
 * attributes gives an empty name list rather than a failure. The first failure stops the copy with
 * false, and the changes already made stay.
 */
#include "files/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace quillon::files {
namespace {

// A list or value is read in two steps, its size and then itself, and may grow in between:
// then it is read again.
template <typename Read>
std::optional<std::string> ReadSized(const Read& read) {
    for (;;) {
        // A null buffer of size 0 asks only for the size needed.
        const ssize_t size = read(nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        std::string text(static_cast<std::size_t>(size), '\0');
        const ssize_t count = read(text.data(), text.size());
        if (count >= 0) {
            // The content may have shrunk since the size was asked, so the string is cut to what
            // was actually read.
            text.resize(static_cast<std::size_t>(count));
            return text;
        }
        // ERANGE means the buffer was too small because the content grew; any other error ends the
        // read.
        if (errno != ERANGE) {
            return std::nullopt;
        }
    }
}

// None where the file system keeps no attributes.
std::optional<std::vector<std::string>> AttributeNames(const Descriptor& file) {
    const std::optional<std::string> list = ReadSized(
        [&file](char* into, std::size_t size) { return flistxattr(file.Get(), into, size); });
    if (!list) {
        // errno still holds the error of the failed call inside ReadSized.
        return errno == ENOTSUP ? std::make_optional<std::vector<std::string>>() : std::nullopt;
    }
    std::vector<std::string> names;
    // The list is names each ended by a NUL. Example: "a\0bc\0" gives "a" and "bc".
    for (std::size_t start = 0; start < list->size();) {
        const std::size_t end = std::min(list->find('\0', start), list->size());
        names.push_back(list->substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::optional<std::string> AttributeValue(const Descriptor& file, const std::string& name) {
    return ReadSized([&file, &name](char* into, std::size_t size) {
        return fgetxattr(file.Get(), name.c_str(), into, size);
    });
}

}  // namespace

bool CopyExtendedAttributes(const Descriptor& from, const Descriptor& to) {
    const std::optional<std::vector<std::string>> names = AttributeNames(from);
    const std::optional<std::vector<std::string>> present = AttributeNames(to);
    if (!names || !present) {
        return false;
    }
    for (const std::string& name : *present) {
        if (std::ranges::find(*names, name) == names->end() &&
            fremovexattr(to.Get(), name.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& name : *names) {
        const std::optional<std::string> value = AttributeValue(from, name);
        if (!value) {
            return false;
        }
        // A value the target lacks reads as nothing, which differs from any value and so is set;
        // an equal value is left alone.
        if (AttributeValue(to, name) != value &&
            fsetxattr(to.Get(), name.c_str(), value->data(), value->size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace quillon::files
