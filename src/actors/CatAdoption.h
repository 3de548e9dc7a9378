#pragma once

#include "common/Subject.h"

#include <cstdint>

// Whether the couple keeps a pet.
class CatAdoption : public Subject {
public:
    enum State : int32_t { NONE = 0, KEEPING = 1, ABANDONED = 2 };

    CatAdoption() : Subject("CatAdoption") {}

    State mState = NONE;
};
