#pragma once

// Puts the factories of the wardrobes and malls ("cloakRoom", "cloakRoomMall", "petCloakRoom",
// "petCloakRoomMall", "estate", "estateMall") into the module table.
class ShopModules {
public:
    static void install();
};
