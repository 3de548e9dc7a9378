#pragma once

#include "common/Subject.h"

#include <string>

// One shared text.
class StringSubject : public Subject {
public:
    static constexpr const char* NAME = "StringSubject";

    StringSubject() : Subject(NAME) {}

    // Moves the value into the previous value and stores the new text. It does not notify: a caller
    // that wants the observers told calls notify itself.
    void setValue(std::string value) {
        mPreviousValue = std::move(mValue);
        mValue = std::move(value);
    }

    const std::string& getValue() const { return mValue; }
    const std::string& getPreviousValue() const { return mPreviousValue; }

    std::string mValue;
    std::string mPreviousValue;
};
