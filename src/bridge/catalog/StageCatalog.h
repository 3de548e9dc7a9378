#pragma once

// The top of the core: fills the module host's tables with the areas' scene modules and services and
// connects the module host to what it asks of the actors. The start code calls install once before
// the application delegate launches; calling it again puts the same entries back.
class StageCatalog {
public:
    static void install();
};
