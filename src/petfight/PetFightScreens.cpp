#include "petfight/PetFightScreens.h"

#include <engine/Layer.h>

#include <map>
#include <utility>

namespace {

struct Table {
    std::map<std::string, PetFightScreens::Factory> factories;
    std::function<bool()> shouldGuide;
    std::function<void()> markFinished;
};

Table& table() {
    static Table screens;
    return screens;
}

} // namespace

void PetFightScreens::setFactory(const std::string& name, Factory factory) {
    table().factories[name] = std::move(factory);
}

engine::Layer* PetFightScreens::create(const std::string& name) {
    auto found = table().factories.find(name);
    if (found == table().factories.end() || !found->second) {
        return nullptr;
    }
    return found->second();
}

bool PetFightScreens::has(const std::string& name) {
    return table().factories.count(name) != 0;
}

void PetFightScreens::setGuideChecks(std::function<bool()> shouldGuide, std::function<void()> markFinished) {
    table().shouldGuide = std::move(shouldGuide);
    table().markFinished = std::move(markFinished);
}

bool PetFightScreens::shouldGuideNewUser() {
    return table().shouldGuide && table().shouldGuide();
}

void PetFightScreens::markFinishGuide() {
    if (table().markFinished) {
        table().markFinished();
    }
}

void PetFightScreens::reset() {
    table() = Table();
}
