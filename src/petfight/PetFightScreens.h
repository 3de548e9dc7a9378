#pragma once

#include <functional>
#include <string>

namespace engine {
class Layer;
}

// The screens of the game that are made elsewhere (the partner fight, the preparation rooms, the tutorial
// fight): each is made by the factory installed for its name; a name without one makes nothing, and the
// module then stays where it is. Main thread only.
class PetFightScreens {
public:
    using Factory = std::function<engine::Layer*()>;
    // A fight, as the content layer.
    static constexpr const char* FIGHT_1Pvs1P = "fight_1Pvs1P";
    static constexpr const char* FIGHT_HONEY = "fight_honey";
    // Son layers.
    static constexpr const char* PREPARE_1Pvs1P = "prepare_1Pvs1P";
    static constexpr const char* PREPARE_HONEY = "prepare_honey";
    static constexpr const char* FIGHT_GUIDE = "fight_guide";

    static void setFactory(const std::string& name, Factory factory);
    // Null when no factory is installed or it made nothing.
    static engine::Layer* create(const std::string& name);
    static bool has(const std::string& name);
    // The tutorial fight's questions: whether a new player should be guided, and that the guide is done.
    static void setGuideChecks(std::function<bool()> shouldGuide, std::function<void()> markFinished);
    static bool shouldGuideNewUser();
    static void markFinishGuide();
    static void reset();
};
