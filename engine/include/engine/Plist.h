#pragma once

#include <engine/Value.h>

#include <string>

namespace engine {

// XML property lists. Reading maps dict to MAP, array to VECTOR, string to STRING, integer to INTEGER,
// real to DOUBLE, true/false to BOOLEAN, date to its text (STRING) and data to its decoded bytes
// (STRING). Writing is the reverse; a value that is NONE is left out.
class Plist {
public:
    // Parses a whole document into its root value. On failure returns false, leaves root NONE and puts
    // a one-line reason into error (when given).
    static bool parse(const std::string& xml, Value& root, std::string* error = nullptr);

    // The document text for a root value (normally a MAP or VECTOR). Map keys are written sorted.
    static std::string write(const Value& root);
};

} // namespace engine
