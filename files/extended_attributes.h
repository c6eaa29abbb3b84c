#pragma once

#include "files/descriptor.h"

namespace quillon::files {

// Gives the file `to` exactly the extended attributes of the file `from`, its access control
// list among them (Linux keeps that as the attribute system.posix_acl_access): every one copied,
// and any the other lacks removed, such as an access list `to` took over from its folder. An
// attribute `to` already has with the same value is left alone, so a security label the system
// gave it needs no privilege. False when any of them could not be read, set or removed.
bool CopyExtendedAttributes(const Descriptor& from, const Descriptor& to);

}  // namespace quillon::files
