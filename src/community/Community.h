/*
 * Declares a scene module that is driven by name: handleOperation takes an operation's name with
 * its JSON content and answers with a string, and the private handlers share that content-in,
 * string-out shape. The load and unload methods come in pairs, one pair for the map and one for
 * the chat view, and the pointers to both views start as null. What must outlast a view, such as
 * the neighbours, the activity's path and the camera, is held in members of the module itself.
 */
#pragma once

#include "community/CommunityNeighborInfo.h"
#include "house/MapTouchTracker.h"
#include "ui/SceneModule.h"

#include <engine/Geometry.h>

#include <string>
#include <vector>

// Names alone are enough here because the header holds and returns only pointers to these classes.
// A source file that calls their methods has to include their own headers.
class CommunityChat;
class CommunityGuide;
class CommunityMap;

namespace engine {
class EventListenerCustom;
}

// The seaside town as a scene module: the walkable map with the menu, balloon and chat buttons, or the
// chat view while the couple chats, and on a first visit during the guide the tour before the map. It
// keeps the host's neighbour list and the treasure-box flag for whichever view is shown, records the
// requests that set the map's state so that the map rebuilt after chat shows them again, carries the
// camera between the two views, and shows the prize of a treasure box. Frame thread only.
class Community : public SceneModule {
public:
    static constexpr const char* MODULE_NAME = "seasideTown";
    // These names are plain C strings, so == between two of them compares addresses. Compare
    // against a std::string, as handleOperation receives, to compare the text.
    static constexpr const char* OPERATION_ENTER_CHAT_MODE = "enterChatMode";
    static constexpr const char* OPERATION_EXIT_CHAT_MODE = "exitChatMode";
    static constexpr const char* OPERATION_SET_NEW_MESSAGE = "setNewMessage";
    static constexpr const char* OPERATION_SHOW_GUIDE_VIEW = "showGuideView";
    static constexpr const char* OPERATION_SHOW_ACTIVITY_VIEW = "showActivityView";
    static constexpr const char* OPERATION_SET_NEIGHBOR_INFO = "setNeighborInfo";
    static constexpr const char* OPERATION_SET_TREASURE_BOX_ACTIVITY = "setTreasureBoxActivity";
    static constexpr const char* OPERATION_PICKUP_RESULT = "pickupTreasureBoxResult";
    static constexpr const char* NUM = "NUM";
    static constexpr const char* USER_TYPE = "USER_TYPE";
    static constexpr const char* OLD_USER = "old";
    static constexpr const char* FILE_PATH = "FILE_PATH";
    static constexpr const char* SHOW_CLICK_ME = "SHOW_CLICK_ME";
    static constexpr const char* NEIGHBORS = "NEIGHBORS";
    static constexpr const char* HAS_ACTIVITY = "HAS_ACTIVITY";
    static constexpr const char* IS_SUCC = "IS_SUCC";
    static constexpr const char* ABS_PATH = "ABS_PATH";
    static constexpr const char* TEXT = "TEXT";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* COMPONENT_CHAT = "chat";
    static constexpr const char* COMPONENT_MENU = "menu";
    static constexpr const char* NO_MAP = "mCommunityMap == nullptr";
    static constexpr const char* TOUR_RUNNING = "the community tour is running";
    // A printf-style format with one %s, which needs a C string and not a std::string. The
    // module's name is written out in the text, so a change to MODULE_NAME does not reach it.
    static constexpr const char* REPEATED_SWITCH_LOG =
        "seasideTown: \"%s\" while already in that mode changes nothing\n";

    static constexpr const char* MENU_BUTTON = "menu_button";
    static constexpr const char* BALLOON = "balloon";
    static constexpr const char* CHAT_BUTTON = "chat_button";
    static constexpr const char* CHAT_MESSAGE_NUM = "chatMessageNum";
    static constexpr const char* GUIDE_NODE_NAME = "GUIDE_NODE_NAME";
    static constexpr const char* MENU_MESSAGE_NUM = "MENU_MESSAGE_NUM";
    static constexpr const char* PRIZE_LAYER_NAME = "PRIZE_LAYER";
    static constexpr const char* MENU_PICTURE = "default/community/label/menu.png";
    static constexpr const char* CHAT_PICTURE = "default/community/label/chat.png";
    static constexpr const char* CHAT_RED_DOT = "default/livingRoom/chatRedDot.png";
    static constexpr const char* CHAT_MANY = "default/livingRoom/chatNewMessageNumMany.png";
    static constexpr const char* MENU_RED_DOT = "default/livingRoom/menuRedDot.png";
    // The path holds a percent sign. Pass it to a formatted log as an argument, not as the format,
    // or "%.p" would be read as a conversion.
    static constexpr const char* PRIZE_VEIL = "default/transparent75%.png";
    static constexpr const char* GASHAPON_ATLAS = "default/community/pic/gashapon/gashapon0.png";
    static constexpr const char* GASHAPON_PLIST = "default/community/pic/gashapon/gashapon0.plist";
    static constexpr const char* GASHAPON_FILE = "default/community/pic/gashapon/gashapon.ExportJson";
    static constexpr const char* GASHAPON_ARMATURE = "gashapon";
    static constexpr const char* GASHAPON_MOVEMENT = "gashapon_lightBGRun";
    // Same texts as COMPONENT_MENU, BALLOON and COMPONENT_CHAT, but separate constants: changing
    // one leaves its twin as it was.
    static constexpr const char* VIEW_MENU = "menu";
    static constexpr const char* VIEW_BALLOON = "balloon";
    static constexpr const char* VIEW_CHAT = "chat";
    static constexpr const char* TRANSITCHAT_EVENT = "TRANSITCHAT_EVENT";
    static constexpr const char* TRANSIT_EVENT_KEY = "Community::transitChatEvent";
    // Only declared here, since a static const member of class type cannot get its value inside
    // the class. The values belong in one source file.
    static const engine::Vec2 MENU_BUTTON_PLACE;
    static const engine::Vec2 CHAT_BUTTON_PLACE;
    static const engine::Vec2 COUNTER_PLACE;
    static constexpr int COUNTER_FONT_SIZE = 40;
    static constexpr int MANY_MESSAGES = 4;
    static constexpr int PRIZE_FONT_SIZE = 50;
    static constexpr int PRIZE_SECOND_LINE_Z = 14;
    // The largest 32-bit int (2^31 - 1). No z order can lie above it, and adding to it overflows.
    static constexpr int TOP_Z_ORDER = 2147483647;
    // Prize pictures larger than this on either side are not shown.
    static constexpr int MAX_PRIZE_SIDE = 4096;
    // The progress values of the guide at which the tour is shown first.
    static constexpr int TOUR_PROGRESSES[2] = {16, 31};

    static Community* create();
    ~Community() override;
    bool init() override;

    void loadCommunityMapMode();
    void unloadCommunityMapMode();
    void loadCommunityChatMode();
    void unloadCommunityChatMode();
    void setChatMessageNum(int count);
    void setMenuMessageNum(int count);
    // The delay in seconds after which the chat view is asked for.
    void transitChatEvent(float delay);

    // Null while no map view is held, so callers check the result before using it. The same goes
    // for getCommunityChat.
    CommunityMap* getCommunityMap() const { return mCommunityMap; }
    CommunityChat* getCommunityChat() const { return mCommunityChat; }
    CommunityGuide* getCommunityGuide() const;
    // A reference to the module's own list and not a copy: it shows later changes, and iterators
    // into it may break when the list is replaced.
    const std::vector<CommunityNeighborInfo>& getNeighbors() const { return mNeighbors; }
    MapTouchTracker::State getTouchState() const { return mTouches.getState(); }
    // Reads 1.0 before anything is saved, which looks the same as a saved scale of 1.0;
    // mHasSavedCamera is what tells the two apart.
    float getSavedScale() const { return mSavedScale; }
    const engine::Vec2& getSavedOrigin() const { return mSavedOrigin; }

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    // The constructor is private, so engine::Creation needs this friendship to build the object.
    friend class engine::Creation;
    Community();
    // Static, so the table belongs to the class and its entries cannot depend on the state of one
    // module object.
    static const std::vector<Operation<Community>>& operations();

    std::string enterChatMode(const rapidjson::Value& content);
    std::string exitChatMode(const rapidjson::Value& content);
    std::string setNewMessage(const rapidjson::Value& content);
    std::string showGuideView(const rapidjson::Value& content);
    std::string showActivityView(const rapidjson::Value& content);
    std::string setNeighborInfo(const rapidjson::Value& content);
    std::string setTreasureBoxActivity(const rapidjson::Value& content);
    std::string pickupTreasureBoxResult(const rapidjson::Value& content);
    // Has the handlers' signature, but unlike the eight above it there is no OPERATION_ constant
    // for it in this class.
    std::string setCommunityComponentAttrs(const rapidjson::Value& content);

    void listenToTouches();
    void transitByChatButton();
    void showPrizeLayer(const std::string& picture, const std::string& text);
    engine::Node* addButton(const char* name, const char* picture, const engine::Vec2& place,
                            const char* toView);

    // A raw pointer, so clearing it frees nothing. It must become null when the view goes, or
    // getCommunityMap would hand out a dangling pointer; mCommunityChat follows the same rule.
    CommunityMap* mCommunityMap = nullptr;
    CommunityChat* mCommunityChat = nullptr;
    // The chat view holds any scale it is given within 1.0 to 2.5, so a saved 3.0 would arrive
    // there as 2.5.
    float mSavedScale = 1.0f;
    engine::Vec2 mSavedOrigin;
    // Needed as a flag of its own because the starting scale and origin are also values a real
    // camera can have.
    bool mHasSavedCamera = false;
    std::string mActivityPath;
    bool mActivityShowClickMe = false;
    std::vector<CommunityNeighborInfo> mNeighbors;
    bool mTreasureBoxActivity = false;
    bool mIsChatMode = false;
    MapTouchTracker mTouches;
    engine::EventListenerCustom* mTransitListener = nullptr;
};
