#pragma once

#include "actors/BasePersonStatus.h"

namespace tivoro {

// Plays the status's pose where the person stands.
class InstantPersonStatus : public BasePersonStatus {
public:
    using BasePersonStatus::BasePersonStatus;
    void start() override;
    void stop() override;
};

} // namespace tivoro
