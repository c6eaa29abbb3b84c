#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quillon::test {

// Where access control lists are kept, as extended attributes of a file and of a folder.
inline constexpr const char* AccessListAttribute = "system.posix_acl_access";
inline constexpr const char* DefaultAccessListAttribute = "system.posix_acl_default";

// An access control list in the form the system keeps it as an attribute: the owner, the group and
// others with the permission bits of mode, and besides them the user `reader` with read access.
std::string AccessListGrantingRead(uid_t reader, mode_t mode);

// Sets an attribute of the file; why it could not be set, empty once it is.
std::string SetAttribute(const std::filesystem::path& file, const std::string& name,
                         const std::string& value);

// The value of an attribute of the file, or nothing when it has none of that name.
std::optional<std::string> Attribute(const std::filesystem::path& file, const std::string& name);

}  // namespace quillon::test
