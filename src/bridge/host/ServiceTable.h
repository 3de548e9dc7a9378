#pragma once

#include <functional>
#include <string>
#include <vector>

// The service modules that live from "login" to "logout", in the order in which they are created
// and destroyed. The catalog fills it at start-up; each service registers its module name with the
// channel when it is created and unregisters it when it is destroyed.
class ServiceTable {
public:
    struct Entry {
        std::string name;
        // Makes sure the service exists; does nothing when it already does.
        std::function<void()> create;
        std::function<void()> destroy;
    };

    static const std::vector<Entry>& entries();
    // Appends a service after those already there; a name already there gets the new functions instead.
    static void addService(const std::string& name, std::function<void()> create,
                           std::function<void()> destroy);
    // Replaces the functions of a service in the table (tests); false for other names.
    static bool setService(const std::string& name, std::function<void()> create,
                           std::function<void()> destroy);
    // Empties the table.
    static void reset();
    static void createAll();
    static void destroyAll();
};
