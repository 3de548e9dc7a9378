#pragma once

#include <cassert>

namespace engine {

// Makes Ref objects (engine/Create.h); classes whose constructor is not public befriend it.
class Creation;

// An intrusively counted object. It starts with one reference owned by its creator; `autorelease` hands
// that reference to the release pool, which gives it back at the end of the frame. Frame thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: counted pointers retain and release on every hot path.
    void retain() {
        assert(mReferenceCount > 0 && "retain of a released object");
        ++mReferenceCount;
    }
    // Deletes the object when the last reference goes.
    void release() {
        if (mReferenceCount > 1) {
            --mReferenceCount;
            return;
        }
        releaseLast();
    }
    // Queues one release for the next pool drain; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return mReferenceCount; }

protected:
    Ref() = default;

private:
    void releaseLast();

    unsigned int mReferenceCount = 1;
};

} // namespace engine
