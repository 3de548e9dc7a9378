/*
 * Checks the pool through the addresses it hands out, without looking at its internals. The first
 * tests drive a pool directly through allocate and release, comparing neighbouring slots, reuse
 * order, sizes that don't fit a slot, and slots taken by several threads at once. The last test
 * reaches a pool through new and delete on a small class hierarchy, where construction,
 * destruction and throwing constructors decide when a slot is taken or given back. Checks on exact
 * addresses hold for block backing, so they depend on the backing in use.
 */
#include <engine/ObjectPool.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using engine::ObjectPool;
using engine::PooledAllocation;

constexpr size_t OBJECT_SIZE = 40;
// The distance between neighbouring slots: 40 bytes rounded up to the next multiple of a 16-byte
// maximum alignment.
constexpr size_t SLOT_SIZE = 48;

uintptr_t address(const void* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

TEST(ObjectPoolTest, ObjectsMadeInTurnLieNextToEachOtherAndAReleasedSlotIsReusedFirst) {
    ObjectPool pool(OBJECT_SIZE, ObjectPool::Backing::BLOCKS);
    std::vector<void*> made;
    for (int i = 0; i < 8; ++i) {
        made.push_back(pool.allocate(OBJECT_SIZE));
    }
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_EQ(address(made[i]), address(made[i - 1]) + SLOT_SIZE) << i;
        EXPECT_EQ(address(made[i]) % alignof(std::max_align_t), 0u) << i;
    }
    // Released slots come back last in, first out: 5 and then 2 are released, so 2 is handed out
    // before 5. Once both are taken again, the next request gets the fresh slot right after the
    // eighth.
    pool.release(made[5], OBJECT_SIZE);
    pool.release(made[2], OBJECT_SIZE);
    EXPECT_EQ(pool.allocate(OBJECT_SIZE), made[2]);
    EXPECT_EQ(pool.allocate(OBJECT_SIZE), made[5]);
    EXPECT_EQ(address(pool.allocate(OBJECT_SIZE)), address(made.back()) + SLOT_SIZE);
    // The pool's destructor frees its blocks; the objects in them need no release of their own.
}

TEST(ObjectPoolTest, SlotsKeepComingPastOneBlock) {
    ObjectPool pool(OBJECT_SIZE, ObjectPool::Backing::BLOCKS);
    std::set<void*> made;
    // At 48 bytes a slot this comes to 2,400,000 bytes, so the pool has to go on to further
    // blocks.
    constexpr int MANY = 50000;
    for (int i = 0; i < MANY; ++i) {
        void* slot = pool.allocate(OBJECT_SIZE);
        // insert reports false for an address already in the set, which would mean two live
        // objects share a slot.
        ASSERT_TRUE(made.insert(slot).second) << "slot " << i << " handed out twice";
        // Every slot is usable memory of the full size.
        std::fill_n(static_cast<unsigned char*>(slot), OBJECT_SIZE, static_cast<unsigned char>(i));
    }
    for (void* slot : made) {
        pool.release(slot, OBJECT_SIZE);
    }
    // Released slots are all handed out again before any new one is carved.
    for (int i = 0; i < MANY; ++i) {
        ASSERT_EQ(made.count(pool.allocate(OBJECT_SIZE)), 1u) << i;
    }
}

TEST(ObjectPoolTest, OtherSizesAndTheGlobalHeapBackingBypassTheSlots) {
    struct Case {
        const char* name;
        ObjectPool::Backing backing;
        size_t size;
    };
    // Against a pool for 40-byte objects these ask for 64, 32 and 40 bytes. The last one fits
    // exactly, so there the backing alone sends it past the slots.
    const Case cases[] = {
        {"a bigger subclass", ObjectPool::Backing::BLOCKS, OBJECT_SIZE + 24},
        {"a smaller request", ObjectPool::Backing::BLOCKS, OBJECT_SIZE - 8},
        {"the global heap", ObjectPool::Backing::GLOBAL_HEAP, OBJECT_SIZE},
    };
    for (const Case& c : cases) {
        ObjectPool pool(OBJECT_SIZE, c.backing);
        void* first = pool.allocate(c.size);
        void* second = pool.allocate(c.size);
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_NE(second, nullptr) << c.name;
        std::fill_n(static_cast<unsigned char*>(first), c.size, 0xab);
        // Freed with the global heap's sized delete: under AddressSanitizer a size other than the one
        // allocated is reported.
        pool.release(first, c.size);
        pool.release(second, c.size);
        // The nothrow form is checked too, and its memory goes back through the same release call.
        void* again = pool.allocate(c.size, std::nothrow);
        ASSERT_NE(again, nullptr) << c.name;
        pool.release(again, c.size);
    }
    // An object one byte larger than a whole block can't be carved from one, yet the request must
    // still succeed.
    ObjectPool huge(ObjectPool::BLOCK_BYTES + 1, ObjectPool::Backing::BLOCKS);
    void* object = huge.allocate(ObjectPool::BLOCK_BYTES + 1);
    ASSERT_NE(object, nullptr);
    huge.release(object, ObjectPool::BLOCK_BYTES + 1);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(ObjectPoolTest, MemoryWithoutAnObjectIsPoisoned) {
    ObjectPool pool(OBJECT_SIZE, ObjectPool::Backing::BLOCKS);
    // The first slot of a fresh pool, so the address one slot further on belongs to memory that
    // has not been handed out.
    void* slot = pool.allocate(OBJECT_SIZE);
    auto* bytes = static_cast<char*>(slot);
    EXPECT_FALSE(__asan_region_is_poisoned(slot, OBJECT_SIZE));
    // The slots not handed out yet.
    EXPECT_TRUE(__asan_address_is_poisoned(bytes + SLOT_SIZE));
    pool.release(slot, OBJECT_SIZE);
    EXPECT_TRUE(__asan_address_is_poisoned(bytes));
    // Reuse must lift the poison again, or the new object's first write would be reported.
    EXPECT_EQ(pool.allocate(OBJECT_SIZE), slot);
    EXPECT_FALSE(__asan_region_is_poisoned(slot, OBJECT_SIZE));
}
#endif

TEST(ObjectPoolTest, ThreadsGetSlotsOfTheirOwn) {
    ObjectPool pool(OBJECT_SIZE, ObjectPool::Backing::BLOCKS);
    constexpr int THREADS = 4;
    constexpr int EACH = 2000;
    // Sized before any thread starts, so the element references the threads capture stay valid.
    // Each thread writes to its own vector and needs no lock for it.
    std::vector<std::vector<void*>> kept(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&pool, &mine = kept[t]] {
            for (int i = 0; i < EACH; ++i) {
                void* slot = pool.allocate(OBJECT_SIZE);
                if (i % 2 == 1) {
                    // Every second slot goes straight back, so releases mix with the other
                    // threads' allocations. A slot given back may turn up again later, which is
                    // why it is not recorded.
                    pool.release(slot, OBJECT_SIZE);
                } else {
                    mine.push_back(slot);
                }
            }
        });
    }
    // The vectors may be read once the joins have returned, as these order the threads' writes
    // before the reads below.
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<void*> live;
    for (const auto& mine : kept) {
        for (void* slot : mine) {
            EXPECT_TRUE(live.insert(slot).second) << "one slot held by two objects";
        }
    }
    // Each thread keeps the slots of its even rounds, 1000 of 2000, so four threads hold 4000
    // different ones.
    EXPECT_EQ(live.size(), static_cast<size_t>(THREADS * EACH / 2));
}

// A class with a pool of its own, a subclass that shares it and one that does not.
class Pooled : public PooledAllocation<Pooled> {
public:
    explicit Pooled(bool fail = false) {
        if (fail) {
            throw std::runtime_error("refused");
        }
    }
    // Virtual so that delete through a Pooled pointer runs the right destructor and passes
    // operator delete the size of the object's real class.
    virtual ~Pooled() = default;

private:
    int64_t mValue[4] = {};
};

// Adds no members, so its size equals the base's and its objects fit the same slots.
class SameSize : public Pooled {};

// The extra 64 bytes make it too large for a slot of the base class.
class Bigger : public Pooled {
private:
    int64_t mMore[8] = {};
};

TEST(ObjectPoolTest, AClassAndItsSubclassesComeAndGoThroughThePool) {
    // With another default backing the addresses follow no pattern, so the address checks are
    // skipped while the rest still runs.
    const bool blocks = ObjectPool::DEFAULT_BACKING == ObjectPool::Backing::BLOCKS;
    // Rounds the size up to the strictest alignment. With 40 bytes and an alignment of 16 that is
    // (40 + 15) / 16 * 16 = 48.
    constexpr size_t slot = (sizeof(Pooled) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                            alignof(std::max_align_t);
    Pooled* first = new Pooled();
    Pooled* second = new SameSize();
    Pooled* bigger = new Bigger();
    Pooled* quiet = new (std::nothrow) Pooled();
    ASSERT_NE(quiet, nullptr);
    if (blocks) {
        // The subclass of the same size shares the slots; the bigger one lies elsewhere.
        EXPECT_EQ(address(second), address(first) + slot);
        EXPECT_EQ(address(quiet), address(second) + slot);
    }
    // Deleted through the base: the slot size comes from the object's own class.
    delete bigger;
    // Released last, so this is the slot the next Pooled must get.
    delete second;
    Pooled* reused = new Pooled();
    if (blocks) {
        EXPECT_EQ(reused, second);
    }
    // A constructor that throws after a nothrow new hands its slot back.
    EXPECT_THROW(new (std::nothrow) Pooled(true), std::runtime_error);
    EXPECT_THROW(new Pooled(true), std::runtime_error);
    // The slot of `second` is in use again, so both throwing attempts had to take the one after
    // `quiet`. Had either kept it, this object would lie further on.
    Pooled* after = new Pooled();
    if (blocks) {
        EXPECT_EQ(address(after), address(quiet) + slot);
    }
    delete after;
    delete reused;
    delete quiet;
    delete first;
}

} // namespace
