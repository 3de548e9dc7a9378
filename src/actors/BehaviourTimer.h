#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace tivoro {

// The repeating timer of one behaviour on the engine scheduler, keyed by the behaviour's address so
// that every behaviour has its own.
class BehaviourTimer {
public:
    // Replaces the owner's timer by one calling tick every interval seconds.
    static void schedule(void* owner, float interval, std::function<void(float)> tick);
    // Removes the owner's timer when it is scheduled.
    static void unschedule(void* owner);
    static bool isScheduled(void* owner);
    // Runs done after the seconds, as a delay action on the node (stopped with the node's actions).
    static void after(engine::Node* node, float seconds, std::function<void()> done);
};

} // namespace tivoro
