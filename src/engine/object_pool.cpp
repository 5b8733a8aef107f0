#include "engine/object_pool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace aisle::pool {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024; // bigger blocks go to the heap
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

class Pool {
  public:
    void* Allocate(std::size_t size) {
        FreeBlock*& head = free_[ClassOf(size)];
        if (!head) Refill(ClassOf(size));
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    void Release(void* block, std::size_t size) {
        FreeBlock*& head = free_[ClassOf(size)];
        head = ::new (block) FreeBlock{head};
    }

  private:
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

    void Refill(std::size_t sizeClass) {
        const std::size_t blockBytes = (sizeClass + 1) * kGrain;
        chunks_.push_back(std::make_unique<std::byte[]>(kChunkBytes));
        std::byte* chunk = chunks_.back().get();
        FreeBlock*& head = free_[sizeClass];
        for (std::size_t at = kChunkBytes / blockBytes * blockBytes; at >= blockBytes; at -= blockBytes)
            head = ::new (chunk + at - blockBytes) FreeBlock{head};
    }

    std::array<FreeBlock*, kClasses> free_{};
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

Pool& ThePool() {
    // Never destroyed: objects still alive at exit are freed into it from
    // other statics' destructors.
    static Pool* pool = new Pool;
    return *pool;
}

// Under AddressSanitizer every block comes from the heap, so a use after
// free is still caught rather than hidden by a block handed out again.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

} // namespace

void* Allocate(std::size_t size) {
    return kPooled && size <= kLargest ? ThePool().Allocate(size) : ::operator new(size);
}

void Release(void* block, std::size_t size) {
    if (!block) return;
    if (kPooled && size <= kLargest)
        ThePool().Release(block, size);
    else
        ::operator delete(block);
}

} // namespace aisle::pool
