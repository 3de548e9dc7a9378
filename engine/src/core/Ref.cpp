/*
 * Deletes reference-counted objects when their count reaches zero; autorelease() queues an object
 * so that drain() calls release() on it later.
 */
#include <engine/Log.h>
#include <engine/Ref.h>
#include <engine/ReleasePool.h>

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::releaseLast() {
    assert(mReferenceCount > 0 && "release of a released object");
    if (mReferenceCount == 0) {
        log("[Ref] release of an object with no reference left");
        return;
    }
    if (--mReferenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    ReleasePool::getInstance().addObject(this);
    return this;
}

ReleasePool& ReleasePool::getInstance() {
    static ReleasePool pool;
    return pool;
}

// An object queued twice is released twice.
void ReleasePool::addObject(Ref* object) {
    mObjects.push_back(object);
}

void ReleasePool::drain() {
    std::vector<Ref*> objects;
    // Emptying the queue first lets a release() that queues further objects leave them for the
    // next drain without disturbing this loop.
    objects.swap(mObjects);
    for (Ref* object : objects) {
        object->release();
    }
}

bool ReleasePool::contains(const Ref* object) const {
    for (const Ref* queued : mObjects) {
        if (queued == object) {
            return true;
        }
    }
    return false;
}

} // namespace engine
