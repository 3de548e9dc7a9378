#pragma once

#include "common/Observer.h"
#include "rooms/ChatBackdrop.h"
#include "rooms/ChatCouple.h"
#include "ui/SceneModule.h"

#include <string>
#include <vector>

class Person;

// A chat scene module: a whole room as backdrop with both avatars side by side in front of it, acting out
// the chat actions that the person manager reports, while the couple chat in the host's chat screen. The
// host configures the backdrop's components through "setComponentAttrs". One class for both chat
// modules; each gives its name and its backdrop. Frame thread only.
class ChatModule : public SceneModule, public Observer {
public:
    static constexpr int AVATAR_Z_ORDER = 10;

    ~ChatModule() override;

    bool init() override;
    // Adds the room's components, in order.
    void initBackground();
    // Acts out the action named by its protocol name; an unknown name plays as the mood 0.
    void playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName);
    // The person manager's chat action; other subjects are ignored.
    void update(Subject* subject) override;
    void cleanup() override;

    Person* getMe() const { return mCouple.getMe(); }
    Person* getPartner() const { return mCouple.getPartner(); }

protected:
    // Writes the module as my current scene.
    ChatModule(std::string moduleName, const std::vector<ChatBackdrop::Piece>& backdrop);

    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

    template <typename Module> static Module* createModule() {
        auto* module = new Module();
        if (!module->init()) {
            delete module;
            return nullptr;
        }
        module->autorelease();
        return module;
    }

private:
    // Gives ATTRS to the named backdrop component; what the component makes of them does not change the
    // answer, and nothing is recorded (the view never changes).
    std::string applyComponentAttrs(const rapidjson::Value& content);

    const std::vector<ChatBackdrop::Piece>& mBackdrop;
    ChatCouple mCouple;
};
