#pragma once

#include "common/Subject.h"

#include <string>

// The pet's bubble text as the host last set it; a feed message sends "feedCat" when its bubble is tapped.
class CatMessage : public Subject {
public:
    CatMessage() : Subject("CatMessage") {}

    std::string mMessage;
    bool mIsFeedMessage = false;
};
