#pragma once

#include <engine/Node.h>
#include <engine/ObjectPool.h>

namespace engine {

// A full-screen group: its content size is the visible size and it is placed by its lower-left corner
// whatever its anchor.
class Layer : public Node, public PooledAllocation<Layer> {
public:
    using PooledAllocation<Layer>::operator new;
    using PooledAllocation<Layer>::operator delete;

    static Layer* create();
    bool init() override;

protected:
    friend class engine::Creation;
    Layer();
};

} // namespace engine
