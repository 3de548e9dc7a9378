#pragma once

#include <engine/Node.h>

#include <string>

class Person;

namespace engine::ui {
class Button;
}

// The prompt over a partner who has never logged in: one button that asks the host to invite the partner.
// It follows the partner every frame (above its head, one order in front of it, shown while the partner
// is). The partner is not owned and must outlive the prompt. Frame thread only.
class InviteSpouseToLogin : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "INVITE_NODE_NAME";
    static constexpr const char* OPERATION_INVITE_SPOUSE_TO_LOGIN = "inviteSpouseToLogin";
    static const std::string BOY_PICTURE;
    static const std::string GIRL_PICTURE;
    // Above the partner's position, in units of its scale.
    static constexpr float HEIGHT_ABOVE_PERSON = 480.0f;

    // Null when initialisation fails; autoreleased.
    static InviteSpouseToLogin* create();
    bool init() override;
    void update(float dt) override;

    // Follows the person and shows the button of the person's sex.
    void setPerson(Person* person);
    Person* getPerson() const { return mPerson; }
    engine::ui::Button* getButton() const { return mButton; }

private:
    engine::ui::Button* mButton = nullptr;
    Person* mPerson = nullptr;
};
