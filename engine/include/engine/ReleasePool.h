#pragma once

#include <vector>

namespace engine {

class Ref;

// Objects handed over by `autorelease`; `drain` releases each once. The director drains it at the end of
// every frame; hosts may drain it on demand. Frame thread only.
class ReleasePool {
public:
    static ReleasePool& getInstance();

    void addObject(Ref* object);
    // Releases everything queued so far; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return mObjects.size(); }

private:
    ReleasePool() = default;
    std::vector<Ref*> mObjects;
};

} // namespace engine
