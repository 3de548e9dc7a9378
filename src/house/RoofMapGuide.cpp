/*
 * Plays the roof part of the new-user guide as a chain of steps, each one recording itself in
 * mStep and showing a widget whose button leads to the next. init builds the roof under the guide
 * layers and starts the chain at the adoption choice. The chain then stops at the pet house until
 * update sees the progress that reports the return, and only that starts the second half. mMe is
 * borrowed for the length of the guide: init takes it and the last button gives it back.
 */
#include "house/RoofMapGuide.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "house/RoofMainMap.h"
#include "rooms/GuideManager.h"
#include "rooms/GuideWidgets.h"
#include "rooms/components/BalconyWeather.h"

#include <engine/Create.h>
#include <engine/LayerColor.h>

namespace {

const std::string MASCOT = GuideMap::MASCOT_PICTURE + std::string("02.png");
const std::string START_TEXT = "default/guide/roof_start.json";
// The pet house's texts after the first and the second adoption choice.
const std::string PET_HOUSE_TEXT_1 = "default/guide/roof_goToPetHouse_1.json";
const std::string PET_HOUSE_TEXT_2 = "default/guide/balcony_petHouse_2.json";
const std::string SEASIDE_TOWN_TEXT = "default/guide/roof_goToSeasideTown.json";
const engine::Vec2 ME_POSITION{1000.0f, 1000.0f};
constexpr int32_t ME_Z_ORDER = 100;

} // namespace

RoofMapGuide* RoofMapGuide::create() {
    return engine::create<RoofMapGuide>();
}

// The order matters: the floor must be laid before the sky is placed by its measures, and mMe must
// be looked up before takeAvatar and guideAdoptPet use it.
bool RoofMapGuide::init() {
    if (!GuideMap::init()) {
        return false;
    }
    loadDefaultDress(RoofMainMap::TRAITS);
    if (tivoro::BalconyWeather* weather = tivoro::BalconyWeather::create()) {
        // At the back corner of the floor, the sky stands behind the garden.
        weather->setName(RoofMainMap::WEATHER_LAYER);
        weather->setPosition(mFloorOriginX + mMapSizeInPoints.width / 2.0f,
                             mFloorOriginY + mMapSizeInPoints.height);
        mMapLayer->addChild(weather, RoofMainMap::WEATHER_Z_ORDER);
    }
    // The bar lies under the mask for the whole guide; it shows the roof's own tab.
    addGuideLayers(RoofMainMap::SCENE, MainControlLayer::ROOF);
    // Without a PersonManager no avatar is looked up here; guideAdoptPet checks mMe for null and
    // still shows its widget.
    if (PersonManager* persons = PersonManager::peekInstance()) {
        mMe = persons->mMe;
    }
    takeAvatar(mMe);
    setMapScale(RoofMainMap::START_SCALE);
    setMapOrigin(RoofMainMap::START_ORIGIN);
    guideAdoptPet();
    return true;
}

void RoofMapGuide::decorate(const HouseItem::Key& key) {
    setHandrail(dressFolder(key, HouseItem::CONFIG_FILE));
}

// Compares the subject's address, so notices from other subjects are dropped before the progress
// is read. Both partners' values lead to the same step.
void RoofMapGuide::update(Subject* subject) {
    if (subject != &GuideManager::getInstance()->mProgressSubject) {
        return;
    }
    const ProgressSubject::Progress now = progress();
    if (now == ProgressSubject::INVITOR_BACK_FROM_PET_HOUSE ||
        now == ProgressSubject::INVITEE_BACK_FROM_PET_HOUSE) {
        guideBetweenBackFromPetHouseAndFinishAtBalcony();
    }
}

void RoofMapGuide::guideAdoptPet() {
    mStep = ADOPT_PET;
    if (mMe != nullptr) {
        mMe->setPosition(ME_POSITION);
        mMe->setLocalZOrder(ME_Z_ORDER);
        mMe->play(Person::STAND);
    }
    // Both buttons go on to the pet house; the choice only decides which text file is passed
    // along.
    showWidget(tivoro::createGuide_2button(
        START_TEXT, MASCOT, tivoro::MUI::getString_MUI(tivoro::MUI::NEW_USER_GUIDE_ADOPTPET_1),
        [this] { guideBetweenAdoptPetAndGoToPetHouse(PET_HOUSE_TEXT_1); },
        tivoro::MUI::getString_MUI(tivoro::MUI::NEW_USER_GUIDE_ADOPTPET_2),
        [this] { guideBetweenAdoptPetAndGoToPetHouse(PET_HOUSE_TEXT_2); }));
}

void RoofMapGuide::guideBetweenAdoptPetAndGoToPetHouse(const std::string& file) {
    mStep = BETWEEN_ADOPT_PET_AND_GO_TO_PET_HOUSE;
    clearWidget();
    guideGoToPetHouse(file);
}

void RoofMapGuide::guideGoToPetHouse(const std::string& file) {
    mStep = GO_TO_PET_HOUSE;
    mGuideLayer->setVisible(true);
    // The tap hides the widget but leaves it a child; clearWidget is called once the return from
    // the pet house is reported.
    showWidgetOnMap(tivoro::createGuide_catHouse(file, [this] {
        if (engine::Node* widget = getChildByName(GUIDE_LAYER_NODE_NAME)) {
            widget->setVisible(false);
        }
        sendProgress(
            byRole(ProgressSubject::INVITOR_GO_TO_PET_HOUSE, ProgressSubject::INVITEE_GO_TO_PET_HOUSE));
    }));
}

void RoofMapGuide::guideBetweenBackFromPetHouseAndFinishAtBalcony() {
    mStep = BETWEEN_BACK_FROM_PET_HOUSE_AND_FINISH_AT_BALCONY;
    clearWidget();
    afterPause([this] { guideFinishAtBalcony(); });
}

void RoofMapGuide::guideFinishAtBalcony() {
    mStep = FINISH_AT_BALCONY;
    mGuideLayer->setVisible(true);
    showWidgetOnMap(tivoro::createGuide_1button(
        SEASIDE_TOWN_TEXT, MASCOT, tivoro::MUI::getString_MUI(tivoro::MUI::NEW_USER_GUIDE_OK), [this] {
            sendProgress(
                byRole(ProgressSubject::INVITOR_FINISH_AT_ROOF, ProgressSubject::INVITEE_FINISH_AT_ROOF));
            // The avatar goes back before the callback runs, because the callback may end this
            // map.
            giveAvatarBack(mMe);
            if (mFinishCallback) {
                // The local copy keeps the function alive while it runs, even if the call replaces
                // mFinishCallback or releases this map.
                const std::function<void()> finish = mFinishCallback;
                finish();
            }
        }));
}
