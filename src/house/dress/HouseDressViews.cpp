// The fixed parts of the decorating screen: the back and mall buttons, the bottom bar and the scene tabs.
#include "house/dress/HouseDress.h"

#include "common/MUI.h"
#include "common/StatusBar.h"
#include "shops/ShopWidgets.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/Text.h>

namespace {

constexpr float BUTTON_ZOOM = 0.05f;
constexpr float TITLE_SIZE = 60.0f;
constexpr float TAB_FONT_SIZE = 50.0f;
constexpr float BAR_HEIGHT = 171.0f;
constexpr float BAR_Y = 82.0f;
constexpr float BACK_WIDTH = 130.0f;
constexpr int TOP_BUTTON_Z = 13;
constexpr int TABS_Z = 11;
constexpr int BAR_Z = 100;

// The buttons at the top and the scene tabs share this height. It falls by the status bar's pixel
// count, so a bar of 60 gives 1775 and the row stays below it.
float top() {
    return 1835.0f - static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
}

} // namespace

void HouseDress::buildButtons() {
    auto* back = ShopWidgets::createButton(BACK_PICTURE, {95, top()}, BUTTON_ZOOM);
    back->setName(BACK_BUTTON);
    // A picture without a width would make the division below fail to give a usable scale, so it
    // keeps its own. Otherwise the button is fitted to BACK_WIDTH: a picture 260 wide gets the
    // scale 0.5.
    if (back->getContentSize().width > 0) {
        back->setScale(BACK_WIDTH / back->getContentSize().width);
    }
    back->addClickEventListener([this](engine::Ref*) { backButtonPressedCallback(); });
    addChild(back, TOP_BUTTON_Z);
    auto* mall =
        ShopWidgets::createButton(MALL_PICTURE, {930, top()}, BUTTON_ZOOM,
                                  tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_STORE), TITLE_SIZE);
    mall->setName(MALL_BUTTON);
    mall->addClickEventListener([this](engine::Ref*) { mallButtonTapped(); });
    addChild(mall, TOP_BUTTON_Z);
}

void HouseDress::buildBottomBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* bar = engine::LayerColor::create(engine::Color4B::WHITE, visible.width, BAR_HEIGHT);
    // This area covers the whole bar and has no click listener of its own. It is added before the
    // buttons, so that they lie in front of it and get their own taps.
    auto* blocker =
        ShopWidgets::createTapArea({visible.width, BAR_HEIGHT}, {visible.width / 2, BAR_HEIGHT / 2});
    bar->addChild(blocker);
    struct BarButton {
        const char* name;
        const char* picture;
        float x;
        const char* title;
        void (HouseDress::*action)();
    };
    // A null title, as the recycle button has, becomes an empty text in the loop, because
    // getString_MUI is asked only for real titles.
    const BarButton buttons[] = {
        {SAVE_BUTTON, BUTTON_PICTURE, 710, tivoro::MUI::CLOAKROOM_SAVE, &HouseDress::saveButtonTapped},
        {ARCHIVE_BUTTON, BUTTON_PICTURE, 370, tivoro::MUI::HOUSEDRESS_MANAGE_ARCHIVE,
         &HouseDress::archiveButtonTapped},
        {RECYCLE_BUTTON, RECYCLE_PICTURE, 110, nullptr, &HouseDress::recycleButtonTapped},
    };
    for (const BarButton& entry : buttons) {
        auto* button = ShopWidgets::createButton(
            entry.picture, {entry.x, BAR_Y}, BUTTON_ZOOM,
            entry.title != nullptr ? tivoro::MUI::getString_MUI(entry.title) : "", TITLE_SIZE);
        button->setName(entry.name);
        // The listener outlives this array, so it takes a copy of the member pointer. Capturing
        // entry by reference would leave it pointing at a local that is gone when the tap comes.
        auto action = entry.action;
        button->addClickEventListener([this, action](engine::Ref*) { (this->*action)(); });
        bar->addChild(button);
    }
    mExpandButton = engine::ui::Button::create(ShopWidgets::asset(EXPANDED_PICTURE), "",
                                               ShopWidgets::asset(SHRINKED_PICTURE));
    mExpandButton->setName(EXPAND_BUTTON);
    mExpandButton->setPosition({1000, BAR_Y});
    // The shrunk picture is passed as the button's disabled look. Clearing the bright flag selects
    // that look without disabling the button, so its listener goes on getting taps.
    mExpandButton->setBright(false);
    mExpandButton->addClickEventListener([this](engine::Ref*) { expandButtonTapped(); });
    bar->addChild(mExpandButton);
    addChild(bar, BAR_Z);
}

// The first call builds the tabs and later calls only recolour the two texts from mScene: white
// for the selected scene, pink for the other one.
void HouseDress::initSceneSwitch() {
    const bool roof = mScene == HouseDressCategories::ROOF;
    if (engine::Node* tabs = getChildByName(SCENE_BG)) {
        if (auto* house = dynamic_cast<engine::ui::Text*>(tabs->getChildByName(SCENE_HOUSE))) {
            house->setTextColor(roof ? ShopWidgets::PINK : ShopWidgets::WHITE);
        }
        if (auto* roofText = dynamic_cast<engine::ui::Text*>(tabs->getChildByName(SCENE_ROOF))) {
            roofText->setTextColor(roof ? ShopWidgets::WHITE : ShopWidgets::PINK);
        }
        // Without this return a second set of tabs would be stacked on the first, and the lookup
        // by name would no longer be unique.
        return;
    }
    auto* background = engine::Scale9Sprite::create(ShopWidgets::asset(WHITE_ELLIPSE_PICTURE));
    background->setContentSize({320, 100});
    background->setPosition(345, top());
    background->setName(SCENE_BG);
    auto* selected = engine::Scale9Sprite::create(ShopWidgets::asset(RED_ELLIPSE_PICTURE));
    selected->setContentSize({160, 86});
    selected->setPosition(88, 51.5f);
    selected->setName(SCENE_SELECTED_VIEW);
    // The red ellipse goes in before the texts, so the labels are drawn over it. It spans x 8 to
    // 168 of the 320 wide background, around the house label at 85.
    background->addChild(selected);
    struct Tab {
        const char* name;
        const char* text;
        float x;
        const engine::Color4B& colour;
        void (HouseDress::*action)();
    };
    const Tab tabs[] = {
        {SCENE_HOUSE, tivoro::MUI::HOUSEMALL_HOUSE, 85, ShopWidgets::WHITE, &HouseDress::houseTabTapped},
        {SCENE_ROOF, tivoro::MUI::HOUSEMALL_ROOF, 235, ShopWidgets::PINK, &HouseDress::roofTabTapped},
    };
    for (const Tab& tab : tabs) {
        auto* text = engine::ui::Text::create(tivoro::MUI::getString_MUI(tab.text), "", TAB_FONT_SIZE);
        text->setName(tab.name);
        text->setTextColor(tab.colour);
        text->setPosition({tab.x, 50});
        background->addChild(text);
        // The tap areas are larger than the texts and meet without overlapping: the house one
        // covers x 10 to 160, the roof one 160 to 310.
        auto* area = ShopWidgets::createTapArea({150, 90}, {tab.x, 50});
        auto action = tab.action;
        area->addClickEventListener([this, action](engine::Ref*) { (this->*action)(); });
        background->addChild(area);
    }
    addChild(background, TABS_Z);
}
