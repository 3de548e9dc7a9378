#pragma once

#include "actors/CatStatus.h"
#include "actors/PersonStatus.h"
#include "common/Subject.h"

#include <string>

// Turns the statuses and scenes that the host reports for me, the spouse and the pet into one consistent
// picture, and sends my own role changes back to the host. Notified whenever the person or pet manager
// takes a new report; the grounds observe it. Holds no state: every call reads the managers afresh, and a
// manager that does not exist counts as its initial values. Process-wide, frame thread only.
class RoleManager : public Subject {
public:
    // The six role values, in this order.
    struct Status {
        PersonStatus meStatus{PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                              PersonStatus::PersonDefaultActionPointIndex};
        std::string meScene;
        PersonStatus spouseStatus{PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                  PersonStatus::PersonDefaultActionPointIndex};
        std::string spouseScene;
        CatStatus catStatus{CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0};
        std::string catScene;
    };

    // The item type of the pet's nest.
    static constexpr const char* PET_NEST_TYPE = "petNest";
    // The room scenes whose own furniture offers postures of their own.
    static constexpr const char* SCENE_LIVING_ROOM = "livingRoom";
    static constexpr const char* SCENE_BED_ROOM = "bedRoom";
    static constexpr const char* SCENE_BALCONY = "balcony";

    // Created on first use; lives as long as the process. The person and pet managers notify it.
    static RoleManager* getInstance();

    // The reconciled roles.
    Status parseRoleStatus() const;
    // The reconciled roles as the scene sees them: a spouse or pet elsewhere is marked as not here.
    Status parseRoleStatusForScene(const std::string& scene) const;

    // Asks the host for a new status of mine; standing up while I carry the pet puts the pet down instead.
    void sendMeStatusMessage(const PersonStatus& status);
    // Asks the host for a new pet status; a pet sent to sleep is first brought to my scene.
    void sendCatStatusMessage(const CatStatus& status);
    // Moves the pet to the scene without notifying anyone, and tells the host.
    void setAndSendCatSceneMessage(const std::string& scene);
    // Asks the host to take me to another scene, with the pet when it goes with me.
    void setMeScene(const std::string& scene);

private:
    RoleManager() = default;
};
