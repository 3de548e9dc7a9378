/*
 * Describes the roof to HouseModule as one table: its tutorial steps, the makers of its two maps,
 * the operations it takes and how it treats the control bar. Beyond that table the class only adds
 * typed access to the maps that the base holds.
 */
#include "house/Roof.h"

#include "house/RoofMainMap.h"
#include "house/RoofMapGuide.h"

namespace {

// Only the sky takes attributes on the roof; any other component is no fault.
bool setRoofAttrs(LiveHouseMap* map, const std::string& component, const rapidjson::Value& attrs) {
    // Components other than the weather return true without touching the map. The cast is valid
    // because createLiveMap below makes a RoofMainMap.
    return component != Roof::COMPONENT_WEATHER || static_cast<RoofMainMap*>(map)->setWeatherAttrs(attrs);
}

} // namespace

const HouseModule::Traits& Roof::traits() {
    // Built on the first call and kept until the program ends, so the reference stays good for
    // every Roof. The function is static since the constructor needs the table before the object
    // exists.
    static const Traits roofTraits = {
        .moduleName = MODULE_NAME,
        .scene = MainControlLayer::ROOF,
        .tutorialSteps = {{ProgressSubject::INVITOR_START_AT_ROOF,
                           ProgressSubject::INVITOR_BACK_FROM_PET_HOUSE},
                          {ProgressSubject::INVITEE_START_AT_ROOF,
                           ProgressSubject::INVITEE_BACK_FROM_PET_HOUSE}},
        .createTutorialMap = [] { return static_cast<GuideMap*>(RoofMapGuide::create()); },
        .createLiveMap = [] { return static_cast<LiveHouseMap*>(RoofMainMap::create()); },
        .guideStatuses = {{ProgressSubject::INVITOR_FINISH_AT_ROOF, MainControlLayer::GUIDE_SEASIDE_TOWN},
                          {ProgressSubject::INVITEE_FINISH_AT_ROOF, MainControlLayer::GUIDE_SEASIDE_TOWN}},
        .tutorialReason = TUTORIAL_REASON,
        .tutorialRefusesAll = true,
        .operations = {{OPERATION_SET_COMPONENT_ATTRS, &Roof::setMapComponentAttrs},
                       {OPERATION_ENTER_CHAT_MODE, &Roof::enterChatMode},
                       {OPERATION_EXIT_CHAT_MODE, &Roof::exitChatMode}},
        .listensAtLiveMap = true,
        .dismissesBarOnTouch = false,
        .dismissesBarAfterMove = true,
        .setMapAttrs = &setRoofAttrs,
        .removeGames = nullptr,
    };
    return roofTraits;
}

Roof::Roof() : HouseModule(traits()) {}

Roof* Roof::create() {
    return engine::create<Roof>();
}

// The cast isn't checked at run time and relies on the maker in traits; a null map stays null.
// getRoofMapGuide works the same way.
RoofMainMap* Roof::getRoofMainMap() const {
    return static_cast<RoofMainMap*>(getLiveMap());
}

RoofMapGuide* Roof::getRoofMapGuide() const {
    return static_cast<RoofMapGuide*>(getTutorialMap());
}
