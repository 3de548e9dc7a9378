#pragma once

#include <string>

namespace game {

// Who plays: me, my spouse and the account name.
struct GameUserInfo {
    struct Info {
        bool isMale = true;
        std::string name;
        std::string portraitHost;
        std::string portraitFileName;
    };

    Info mMe;
    Info mSpouse;
    std::string mAccount;
};

} // namespace game
