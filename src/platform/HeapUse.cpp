#include "platform/HeapUse.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer has an allocator of its own, which glibc's statistics do not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

std::optional<std::size_t> HeapUse::BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return std::nullopt;
#endif
}

}  // namespace platform
