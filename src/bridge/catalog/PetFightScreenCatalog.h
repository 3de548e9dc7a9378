#pragma once

// Installs the pet-fight game's fights, preparation rooms and tutorial into its screen table.
class PetFightScreenCatalog {
public:
    static void install();
};
