#pragma once

#include "common/Observer.h"
#include "rooms/ChatBackdrop.h"
#include "rooms/ChatCouple.h"

#include <engine/Node.h>

#include <string>
#include <vector>

class Person;

// The chat layer that a room shows in place of its floor while the couple chat: both avatars side by
// side in front of the room's furniture, acting out the chat actions that the person manager reports.
// One class for the whole family; each room's layer only gives its scene and its backdrop. The avatars
// are the view's children while it shows them; when the view leaves the tree with clean-up, or is
// destroyed, it gives them back (once), stops everything the chat started on them and releases the
// shared controller. Frame thread only.
class RoomChat : public engine::Node, public Observer {
public:
    static constexpr int AVATAR_Z_ORDER = 100;

    ~RoomChat() override;

    bool init() override;
    // Adds the room furniture in front of which the avatars stand.
    void initBackground();
    // Acts out the action named by its protocol name; an unknown name plays as the mood 0.
    void playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName);
    // The person manager's chat action; other subjects are ignored.
    void update(Subject* subject) override;
    void cleanup() override;

    const std::string& getScene() const { return mScene; }
    // Null when there was no avatar, or once the view has given it back.
    Person* getMe() const { return mCouple.getMe(); }
    Person* getPartner() const { return mCouple.getPartner(); }

protected:
    // Records the room as my current scene in the person manager.
    RoomChat(std::string scene, const std::vector<ChatBackdrop::Piece>& backdrop);

    template <typename View> static View* createView() {
        auto* view = new View();
        if (!view->init()) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }

private:
    std::string mScene;
    const std::vector<ChatBackdrop::Piece>& mBackdrop;
    ChatCouple mCouple;
};
