/*
 * Configures the shared HouseModule for the house scene through one table of traits: which maps to
 * create, which guide steps and bar statuses apply, and which operations are answered. The base
 * class works with the general map types, and the helpers and getters here cast back to the
 * house's own.
 */
#include "house/House.h"

#include "house/HouseMainMap.h"
#include "house/HouseMapGuide.h"

namespace {

bool setHouseAttrs(LiveHouseMap* map, const std::string& component, const rapidjson::Value& attrs) {
    // The unchecked cast holds because createLiveMap in the traits makes nothing but a
    // HouseMainMap. Change both together.
    return static_cast<HouseMainMap*>(map)->setHouseObjectAttrs(component, attrs);
}

void removeHouseGames(LiveHouseMap* map) {
    static_cast<HouseMainMap*>(map)->removeGameHandle();
}

} // namespace

const HouseModule::Traits& House::traits() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid for every module.
    static const Traits houseTraits = {
        .moduleName = MODULE_NAME,
        .scene = MainControlLayer::HOUSE,
        .tutorialSteps = {{ProgressSubject::INVITOR_START_AT_HOUSE,
                           ProgressSubject::INVITOR_BACK_FROM_TASK_AHEAD},
                          {ProgressSubject::INVITEE_START_AT_HOUSE,
                           ProgressSubject::INVITEE_BACK_FROM_TASK_AHEAD}},
        .createTutorialMap = [] { return static_cast<GuideMap*>(HouseMapGuide::create()); },
        .createLiveMap = [] { return static_cast<LiveHouseMap*>(HouseMainMap::create()); },
        .guideStatuses = {{ProgressSubject::INVITOR_FINISH_AT_HOUSE, MainControlLayer::GUIDE_ROOF_TAB},
                          {ProgressSubject::INVITEE_FINISH_AT_HOUSE, MainControlLayer::GUIDE_ROOF_TAB},
                          {ProgressSubject::INVITOR_FINISH_AT_ROOF, MainControlLayer::GUIDE_SEASIDE_TOWN},
                          {ProgressSubject::INVITEE_FINISH_AT_ROOF, MainControlLayer::GUIDE_SEASIDE_TOWN}},
        .tutorialReason = TUTORIAL_REASON,
        .tutorialRefusesAll = false,
        .operations = {{OPERATION_SET_COMPONENT_ATTRS, &House::setMapComponentAttrs},
                       {OPERATION_REMOVE_GAME, &House::removeGame},
                       {OPERATION_ENTER_CHAT_MODE, &House::enterChatMode},
                       {OPERATION_EXIT_CHAT_MODE, &House::exitChatMode}},
        .listensAtLiveMap = false,
        .dismissesBarOnTouch = true,
        .dismissesBarAfterMove = false,
        .setMapAttrs = &setHouseAttrs,
        .removeGames = &removeHouseGames,
    };
    return houseTraits;
}

// traits() is static, so it can be called here before the base class is constructed.
House::House() : HouseModule(traits()) {}

House* House::create() {
    return engine::create<House>();
}

HouseMainMap* House::getHouseMainMap() const {
    // A null live map stays null through the cast, so callers have to check the result.
    return static_cast<HouseMainMap*>(getLiveMap());
}

HouseMapGuide* House::getHouseMapGuide() const {
    return static_cast<HouseMapGuide*>(getTutorialMap());
}
