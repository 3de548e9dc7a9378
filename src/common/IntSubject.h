#pragma once

#include "common/Subject.h"

#include <cstdint>

// One shared integer. There is no setter: the owner moves the old value into mPreviousValue, stores the
// new one in mValue and calls notify.
class IntSubject : public Subject {
public:
    static constexpr const char* NAME = "IntSubject";

    IntSubject() : Subject(NAME) {}

    int32_t getValue() const { return mValue; }
    int32_t getPreviousValue() const { return mPreviousValue; }

    int32_t mValue = 0;
    int32_t mPreviousValue = 0;
};
