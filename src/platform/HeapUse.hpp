#pragma once

#include <cstddef>
#include <optional>

namespace platform {

/// What the memory allocator has handed out and not had back. Unlike the resident size, it does
/// not move when the allocator keeps or returns free pages, so a container that keeps growing can
/// be told from allocator noise (the memory benchmark and the long-play test read it).
class HeapUse final {
public:
    /// Bytes in use on the heap; none where the allocator cannot say (not glibc, not a sanitizer build).
    static std::optional<std::size_t> BytesInUse();
};

}  // namespace platform
