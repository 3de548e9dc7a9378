#pragma once

// Installs the pet-fight game's fights, preparation rooms, tutorial and lobby pet into its screen table.
class PetFightScreenCatalog {
public:
    static void install();
};
