#pragma once

#include <memory>
#include <mutex>

namespace engine {

// The one instance of a platform service, made on first use and dropped on demand; safe across threads.
template <typename T> class InstanceHolder {
public:
    template <typename Factory> T* get(Factory make) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mInstance) {
            mInstance.reset(make());
        }
        return mInstance.get();
    }

    // Runs beforeDrop on a live instance (under the lock), then drops it.
    template <typename BeforeDrop> void reset(BeforeDrop beforeDrop) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mInstance) {
            beforeDrop(*mInstance);
        }
        mInstance.reset();
    }
    void reset() {
        reset([](T&) {});
    }

private:
    std::mutex mMutex;
    std::unique_ptr<T> mInstance;
};

} // namespace engine
