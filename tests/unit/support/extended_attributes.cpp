/*
 * Builds and reads extended attributes of files for tests. AccessListGrantingRead lays out a POSIX
 * access list as the byte value the kernel keeps under the access-list attribute names.
 * SetAttribute writes any such value and gives back why it could not, and Attribute reads one
 * back.
 */
#include "tests/unit/support/extended_attributes.h"

#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace quillon::test {
namespace {

// Little-endian, whatever the machine.
void AppendLittleEndian(std::string& to, std::uint32_t value, int bytes) {
    // Lowest byte first; with bytes at 2, only the low 16 bits of value are written.
    for (int i = 0; i < bytes; ++i) {
        to += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Each entry is eight bytes: tag, permissions, then id; entries other than the named user keep the
// undefined id.
void AppendEntry(std::string& list, std::uint16_t tag, std::uint16_t permissions,
                 std::uint32_t id = static_cast<std::uint32_t>(ACL_UNDEFINED_ID)) {
    AppendLittleEndian(list, tag, 2);
    AppendLittleEndian(list, permissions, 2);
    AppendLittleEndian(list, id, 4);
}

}  // namespace

std::string AccessListGrantingRead(uid_t reader, mode_t mode) {
    std::string list;
    // The list is 4 + 5 * 8 = 44 bytes. For mode 0640 the owner gets 6, the group 4 and others 0,
    // and the mask is 4: the group bits with read added, so the mask does not take read away from
    // the named reader.
    AppendLittleEndian(list, POSIX_ACL_XATTR_VERSION, 4);
    // In the order of their tags, as the system wants them.
    AppendEntry(list, ACL_USER_OBJ, (mode >> 6) & 07);
    AppendEntry(list, ACL_USER, ACL_READ, reader);
    AppendEntry(list, ACL_GROUP_OBJ, (mode >> 3) & 07);
    AppendEntry(list, ACL_MASK, ((mode >> 3) & 07) | ACL_READ);
    AppendEntry(list, ACL_OTHER, mode & 07);
    return list;
}

std::string SetAttribute(const std::filesystem::path& file, const std::string& name,
                         const std::string& value) {
    // Flags of 0 create the attribute or replace an existing one.
    if (setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) == 0) {
        return {};
    }
    return "the file system of " + file.string() + " takes no attribute " + name + ": " +
           std::strerror(errno);
}

std::optional<std::string> Attribute(const std::filesystem::path& file, const std::string& name) {
    // A null buffer asks for the size only. Any failure gives nothing, not only a missing name. A
    // value that grows between the two calls makes the second call fail; one that shrinks is cut
    // by the resize below.
    const ssize_t size = getxattr(file.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) {
        return std::nullopt;
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t count = getxattr(file.c_str(), name.c_str(), value.data(), value.size());
    if (count < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(count));
    return value;
}

}  // namespace quillon::test
