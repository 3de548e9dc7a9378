#pragma once

#include <string>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace game {

// What the screens and fights of the pet-fight game reach of the running game module.
class GameModuleHost {
public:
    virtual ~GameModuleHost() = default;

    // Swaps the content layer for the named one ("main", a fight kind).
    virtual void loadModule(const std::string& name) = 0;
    // Drops the open lobby screen and shows the given one in its place (none when null).
    virtual void replaceSonLayer(engine::Layer* layer) = 0;
    // Leaves the game for the host.
    virtual void exitGame() = 0;
    // The module's own node: the prompts put their layer on top of it.
    virtual engine::Node* getGameNode() = 0;
};

} // namespace game
