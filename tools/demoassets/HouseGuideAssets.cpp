// The files the house and roof guides read beyond the maps' and the control bar's: the mascot, the mask,
// the texts of every step, the task arrow, the wake and get-up buttons of the cloud menus, and the texts
// of the home modules' buttons.
#include "AssetRegistry.h"

#include <string>
#include <utility>
#include <vector>

namespace demoassets {

namespace {

// One guide text: its lines, each a red lead-in and the rest in grey, either of them empty.
struct GuideText {
    const char* file;
    std::vector<std::pair<const char*, const char*>> lines;
};

// The panel leaves about 20 characters a line beside the mascot.
const GuideText GUIDE_TEXTS[] = {
    {"house_start.json", {{"Good morning! ", ""}, {"", "This is your house."}}},
    {"house_getup.json", {{"Tap ", "the cloud"}, {"", "to get up."}}},
    {"house_goToCloakRoom.json", {{"New clothes? ", ""}, {"", "Open the dress bar."}}},
    {"house_wakeupSpouse.json", {{"Your partner ", ""}, {"", "is still asleep."}}},
    {"house_inviteSpouse.json", {{"Invite ", "your partner"}, {"", "to join you."}}},
    {"house_introduceComponents.json",
     {{"The diary, ", "album,"}, {"", "calendar and map"}, {"", "keep your days."}}},
    {"house_goToCalendar.json", {{"The calendar ", ""}, {"", "counts your days."}}},
    {"house_goToAlbum.json", {{"The album ", ""}, {"", "keeps your photos."}}},
    {"house_goToTask.json", {{"Tasks ", "bring gifts."}, {"", "Open the tools."}}},
    {"house_goToRoof.json", {{"Upstairs ", "is"}, {"", "the roof garden."}}},
    {"roof_start.json", {{"A pet ", "would love"}, {"", "this garden."}}},
    {"roof_goToPetHouse_1.json", {{"Tap ", "the pet house"}, {"", "to adopt a pet."}}},
    {"balcony_petHouse_2.json", {{"Tap ", "the pet house"}, {"", "to meet your pet."}}},
    {"roof_goToSeasideTown.json", {{"The seaside town ", ""}, {"", "is next."}}},
};

std::string guideTextJson(const GuideText& text) {
    std::string json = "[";
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const auto& [lead, rest] = text.lines[i];
        json += i == 0 ? "\n  [" : ",\n  [";
        if (*lead != '\0') {
            json +=
                std::string(R"({"TEXT": ")") + lead + R"(", "COLOR": "red"})" + (*rest != '\0' ? ", " : "");
        }
        if (*rest != '\0') {
            json += std::string(R"({"TEXT": ")") + rest + R"(", "COLOR": "grey"})";
        }
        json += "]";
    }
    return json + "\n]\n";
}

// The texts of the home modules' buttons and guides, by key.
const std::pair<const char*, const char*> TEXTS[] = {
    {"NEW_USER_GUIDE_OK", "OK"},
    {"NEW_USER_GUIDE_ADOPTPET_1", "Adopt a pet"},
    {"NEW_USER_GUIDE_ADOPTPET_2", "Meet my pet"},
    {"GUIDE_MENU_LOCKED", "Finish the guide first"},
    {"HOUSEMALL_HOUSE", "House"},
    {"HOUSEMALL_ROOF", "Roof"},
    {"HOUSE_ICON_CLOAKROOM", "Clothes"},
    {"HOUSE_ICON_HOUSEDRESS", "Decorate"},
    {"HOUSE_ICON_PET", "Pet"},
    {"HOUSE_ICON_ESTATE", "Estate"},
    {"HOUSE_ICON_GASHAPON", "Capsules"},
    {"HOUSEDRESS_TOO_CROWDED", "Too crowded"},
};

std::string textsPlist() {
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : TEXTS) {
        plist += std::string("  <key>") + key + "</key>\n  <string>" + text + "</string>\n";
    }
    return plist + "</dict>\n</plist>\n";
}

} // namespace

AreaAssets houseGuideAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/guide/halfTransparent.png", 108, 192, Kind::SHADE, ""},
        {"default/guide/taskArrow.png", 90, 130, Kind::BADGE, "here"},
    };
    for (int mascot = 1; mascot <= 5; ++mascot) {
        std::string number = "0";
        number += std::to_string(mascot);
        std::string path = "default/guide/wobbo_";
        path.append(number).append(".png");
        std::string label = "wobbo ";
        label += number;
        assets.pictures.push_back({path, 300, 300, Kind::FURNITURE, label});
    }
    for (const char* sex : {"boy", "girl"}) {
        for (const char* choice : {"Wake", "Getup"}) {
            assets.pictures.push_back({std::string("person/menu/") + sex + choice + "Button.png", 110, 110,
                                       Kind::BUTTON, std::string(sex) + " " + choice});
        }
    }
    for (const GuideText& text : GUIDE_TEXTS) {
        assets.texts.push_back({std::string("default/guide/") + text.file, guideTextJson(text)});
    }
    assets.texts.push_back({"config/MUI.plist", textsPlist()});
    return assets;
}

} // namespace demoassets
