#pragma once

// Puts the factories of the wardrobes and malls ("cloakRoom", "cloakRoomMall", "petCloakRoom",
// "petCloakRoomMall", "estate", "estateMall", "furniture", "furnitureMall") into the module table.
class ShopModules {
public:
    static void install();
};
