#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>

namespace quillon::test {

// The unprivileged user a root test run acts as where permissions must count.
inline constexpr uid_t Nobody = 65534;
inline constexpr gid_t NoGroup = 65534;

struct ChildLimits {
    bool Unprivileged = false;  // as the user nobody when the test runs as root
    rlim_t MaxFileSize = RLIM_INFINITY;
    // Bytes of address space the child may map beyond what it has mapped when body starts.
    rlim_t AddressSpaceRoom = RLIM_INFINITY;
};

// The address sanitizer maps terabytes of shadow memory up front, so a process of such a build
// cannot run under an address-space limit: a test of one skips there, saying why.
#ifdef QUILLON_SANITIZE
inline constexpr bool AddressSpaceLimitsWork = false;
#else
inline constexpr bool AddressSpaceLimitsWork = true;
#endif
inline constexpr const char* NoAddressSpaceLimits =
    "an address-sanitizer build cannot run under an address-space limit";

// Runs body in a child process under the limits and gives back the text body returned, or how
// the child failed. A write past the file-size limit ends the child by its signal, as it ends
// any process that does not ignore the signal; an allocation past the address-space room fails
// with std::bad_alloc. What body changes stays in the child.
std::string TextFromChild(const ChildLimits& limits, const std::function<std::string()>& body);

// The same for a body that succeeds or fails: "yes" or "no", else how the child failed.
std::string InChild(const ChildLimits& limits, const std::function<bool()>& body);

}  // namespace quillon::test
