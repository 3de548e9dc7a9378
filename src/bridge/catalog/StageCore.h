#pragma once

// Ending the whole core, the one way for the shared library, the desktop host and tests: every
// process-wide part, in the one order in which they can go. Engine thread only.
class StageCore {
public:
    // Ends, in order: the module host (which logs out: its modules are popped and the services end),
    // the services and the areas' managers, the prompt layers, the engine's caches and its director
    // with the scene graph, the channel, the engine's services, and last the tables and the login flag.
    // Each step does nothing for a part that does not exist; afterwards the core can start again.
    static void reset();
};
