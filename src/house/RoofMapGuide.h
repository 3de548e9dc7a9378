#pragma once

#include "house/GuideMap.h"

#include <cstdint>
#include <string>

// The roof garden of the new-user guide's roof steps (progress 12 to 14 for the partner who invites, 27
// to 29 for the invited one): the default roof dress with my avatar under the mask. It lets the user
// choose how to adopt a pet, sends the host to the pet house, and once the host comes back from there it
// leads to the seaside town, gives my avatar back and calls mFinishCallback. It always starts at the
// adoption choice. It lies on the floor, with the sky, the scales and the start view of the live roof.
// Frame thread only.
class RoofMapGuide : public GuideMap {
public:
    enum Step : int32_t {
        ADOPT_PET = 1,
        BETWEEN_ADOPT_PET_AND_GO_TO_PET_HOUSE,
        GO_TO_PET_HOUSE,
        BETWEEN_BACK_FROM_PET_HOUSE_AND_FINISH_AT_BALCONY,
        FINISH_AT_BALCONY,
    };

    // Null when init fails; autoreleased.
    static RoofMapGuide* create();

    bool init() override;
    // Progress 14 or 29 (back from the pet house) leads on to the seaside town; other values do nothing.
    void update(Subject* subject) override;

    Step getStep() const { return mStep; }

protected:
    friend class engine::Creation;
    RoofMapGuide() = default;

    void decorate(const HouseItem::Key& key) override;

private:
    void guideAdoptPet();
    // The adoption way the user chose decides the pet house's text.
    void guideBetweenAdoptPetAndGoToPetHouse(const std::string& file);
    void guideGoToPetHouse(const std::string& file);
    void guideBetweenBackFromPetHouseAndFinishAtBalcony();
    void guideFinishAtBalcony();

    Step mStep = ADOPT_PET;
};
