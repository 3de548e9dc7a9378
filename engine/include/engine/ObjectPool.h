#pragma once

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

// Slots of one size carved from blocks, for the objects of one class. Objects made one after another lie
// next to each other instead of between whatever else the heap hands out at the time, so a frame that
// walks them reads a few dense lines rather than scattered ones. A released slot is the next one handed
// out. Requests of any other size (a subclass with fields of its own) go to the global heap.
class ObjectPool {
public:
    enum class Backing {
        BLOCKS,
        // Every request from the global heap, so that AddressSanitizer checks each object on its own.
        GLOBAL_HEAP,
    };
#if defined(__SANITIZE_ADDRESS__)
    static constexpr Backing DEFAULT_BACKING = Backing::GLOBAL_HEAP;
#else
    static constexpr Backing DEFAULT_BACKING = Backing::BLOCKS;
#endif

    // Blocks are reserved, not touched, when carved: the system backs only the pages that objects use.
    static constexpr size_t BLOCK_BYTES = 1024 * 1024;

    explicit ObjectPool(size_t objectSize, Backing backing = DEFAULT_BACKING);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    // Frees the blocks: every object from them must be gone.
    ~ObjectPool();

    // Throws std::bad_alloc as operator new does.
    void* allocate(size_t size);
    void* allocate(size_t size, const std::nothrow_t&) noexcept;
    // `size` is the one the object was allocated with.
    void release(void* object, size_t size) noexcept;
    // For the one release that comes without a size: a constructor that threw after a nothrow new.
    void releaseUnsized(void* object) noexcept;

    // The pool for T's own objects. Never destroyed: objects may be released while the program exits.
    template <typename T> static ObjectPool& of() {
        static_assert(alignof(T) <= alignof(std::max_align_t), "slots keep the heap's alignment");
        static ObjectPool* const pool = new ObjectPool(sizeof(T));
        return *pool;
    }

private:
    bool pooled(size_t size) const;
    void* take();
    void give(void* slot);

    const size_t mObjectSize;
    const size_t mSlotSize;
    const Backing mBacking;
    std::mutex mMutex;
    // Released slots, the last one first, each holding the next one's address.
    void* mReleased = nullptr;
    // The part of the newest block no object has had yet.
    char* mNext = nullptr;
    char* mEnd = nullptr;
    std::vector<char*> mBlocks;
};

// Gives class T its own pool: `class T : public Base, public PooledAllocation<T>`. A class whose base has one
// already says `using PooledAllocation<T>::operator new; using PooledAllocation<T>::operator delete;`.
template <typename T> class PooledAllocation {
public:
    static void* operator new(size_t size) { return ObjectPool::of<T>().allocate(size); }
    static void* operator new(size_t size, const std::nothrow_t& tag) noexcept {
        return ObjectPool::of<T>().allocate(size, tag);
    }
    static void operator delete(void* object, size_t size) noexcept {
        ObjectPool::of<T>().release(object, size);
    }
    static void operator delete(void* object, const std::nothrow_t&) noexcept {
        ObjectPool::of<T>().releaseUnsized(object);
    }
};

} // namespace engine
