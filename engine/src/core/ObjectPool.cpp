/*
 * Hands out fixed-size slots cut from large blocks, and uses the global heap for other sizes.
 * allocate() gets a slot from take(), which reuses released slots before cutting new ones;
 * release() and releaseUnsized() return slots through give(). One mutex guards the block list, the
 * chain of released slots and the cut position. Blocks are freed only in the destructor, so the
 * pool must outlive its objects.
 */
#include <engine/ObjectPool.h>

#include <algorithm>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
// Memory that holds no object is marked unreadable for AddressSanitizer, which then reports any use of it.
void poison([[maybe_unused]] void* address, [[maybe_unused]] size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(address, size);
#endif
}

void unpoison([[maybe_unused]] void* address, [[maybe_unused]] size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(address, size);
#endif
}

// Keeps neighbouring slots aligned for ordinary types: with an alignment of 16, size 20 becomes 32
// and size 0 becomes 16.
constexpr size_t roundToAlignment(size_t size) {
    constexpr size_t alignment = alignof(std::max_align_t);
    return (std::max<size_t>(size, 1) + alignment - 1) / alignment * alignment;
}
} // namespace

ObjectPool::ObjectPool(size_t objectSize, Backing backing)
    : mObjectSize(objectSize), mSlotSize(roundToAlignment(objectSize)), mBacking(backing) {}

ObjectPool::~ObjectPool() {
    for (char* block : mBlocks) {
        // Slots and the unused tail are poisoned while they hold no object.
        unpoison(block, BLOCK_BYTES);
        ::operator delete(block);
    }
}

void* ObjectPool::allocate(size_t size) {
    if (void* object = allocate(size, std::nothrow)) {
        return object;
    }
    throw std::bad_alloc();
}

void* ObjectPool::allocate(size_t size, const std::nothrow_t&) noexcept {
    if (!pooled(size)) {
        return ::operator new(size, std::nothrow);
    }
    std::lock_guard<std::mutex> lock(mMutex);
    void* slot = take();
    if (slot != nullptr) {
        unpoison(slot, mSlotSize);
    }
    return slot;
}

void ObjectPool::release(void* object, size_t size) noexcept {
    if (object == nullptr) {
        return;
    }
    // The size must match the one given to allocate(), since it decides between heap and slot.
    if (!pooled(size)) {
        ::operator delete(object, size);
        return;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    give(object);
}

void ObjectPool::releaseUnsized(void* object) noexcept {
    if (object == nullptr) {
        return;
    }
    std::unique_lock<std::mutex> lock(mMutex);
    // Without a size, the address tells where the object came from. std::less orders pointers into
    // unrelated blocks, which the plain operator does not guarantee.
    const bool inBlock = std::any_of(mBlocks.begin(), mBlocks.end(), [&](const char* block) {
        return std::less_equal<const void*>()(block, object) &&
               std::less<const void*>()(object, block + BLOCK_BYTES);
    });
    if (inBlock) {
        give(object);
        return;
    }
    lock.unlock();
    ::operator delete(object);
}

bool ObjectPool::pooled(size_t size) const {
    // Objects bigger than a block gain nothing from sharing one.
    return size == mObjectSize && mBacking == Backing::BLOCKS && mSlotSize <= BLOCK_BYTES;
}

// The link to the next released slot is stored in the slot itself, so it has to be written before
// the slot is poisoned. The caller holds mMutex.
void ObjectPool::give(void* slot) {
    *static_cast<void**>(slot) = mReleased;
    mReleased = slot;
    poison(slot, mSlotSize);
}

void* ObjectPool::take() {
    if (mReleased != nullptr) {
        void* slot = mReleased;
        // Only the link is read here; allocate() unpoisons the rest.
        unpoison(slot, sizeof(void*));
        mReleased = *static_cast<void**>(slot);
        return slot;
    }
    if (mNext == mEnd) {
        auto* block = static_cast<char*>(::operator new(BLOCK_BYTES, std::nothrow));
        if (block == nullptr) {
            return nullptr;
        }
        try {
            // mNext and mEnd change only once the block is listed, so a failure leaves them equal
            // and a later call tries again.
            mBlocks.push_back(block);
        } catch (const std::bad_alloc&) {
            ::operator delete(block);
            return nullptr;
        }
        poison(block, BLOCK_BYTES);
        mNext = block;
        // Rounds down to whole slots so that mNext lands exactly on mEnd: 100 bytes with 32-byte
        // slots would end at 96.
        mEnd = block + BLOCK_BYTES / mSlotSize * mSlotSize;
    }
    void* slot = mNext;
    mNext += mSlotSize;
    return slot;
}

} // namespace engine
