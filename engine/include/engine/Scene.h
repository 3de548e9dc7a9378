#pragma once

#include <engine/Node.h>

namespace engine {

// The root of a tree the director runs. Its content size is the visible size and it is placed by its
// lower-left corner whatever its anchor.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    friend class engine::Creation;
    Scene();
};

} // namespace engine
