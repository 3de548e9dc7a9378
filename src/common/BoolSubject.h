#pragma once

#include "common/Subject.h"

// One shared flag. There is no setter: the owner moves the old value into mPreviousValue, stores the new
// one in mValue and calls notify.
class BoolSubject : public Subject {
public:
    static constexpr const char* NAME = "BoolSubject";

    BoolSubject() : Subject(NAME) {}

    bool getValue() const { return mValue; }
    bool getPreviousValue() const { return mPreviousValue; }

    bool mValue = false;
    bool mPreviousValue = false;
};
