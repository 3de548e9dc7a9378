#pragma once

#include <engine/Ref.h>

#include <utility>

namespace engine {

// Holds one reference to a Ref object for its own lifetime.
template <typename T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a new reference (the object keeps its other owners).
    RefPtr(T* object) : mObject(object) {
        if (mObject) {
            mObject->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.mObject) {}
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    template <typename U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this != &other) {
            RefPtr copy(other);
            swap(copy);
        }
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            mObject = std::exchange(other.mObject, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr copy(object);
        swap(copy);
        return *this;
    }

    void reset() {
        if (T* old = std::exchange(mObject, nullptr)) {
            old->release();
        }
    }
    void swap(RefPtr& other) noexcept { std::swap(mObject, other.mObject); }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    operator T*() const { return mObject; }

private:
    T* mObject = nullptr;
};

template <typename T> RefPtr<T> makeRef(T* object) {
    return RefPtr<T>(object);
}

// Takes over the creator's reference of a freshly made object (no autorelease needed).
template <typename T> RefPtr<T> adoptRef(T* object) {
    RefPtr<T> held(object);
    if (object) {
        object->release();
    }
    return held;
}

} // namespace engine
