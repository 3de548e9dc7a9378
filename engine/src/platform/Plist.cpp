/*
 * Turns plist XML into a Value tree and back, with pugixml handling the XML itself. Plist::parse
 * loads the text, finds the root element and hands it to Reader, whose read calls itself through
 * readDict and readArray for nested values. The first failure stops the whole parse, and its
 * reason comes back through mError. Plist::write builds a document with writeValue, which recurses
 * in the same way, and saves it as UTF-8.
 */
#include <engine/Plist.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

// Deep documents are refused rather than recursed into without bound.
constexpr int MAX_DEPTH = 256;

constexpr std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The position in the alphabet is the digit's value, so A is 0 and / is 63; -1 marks any other
// character.
int base64Digit(char c) {
    size_t at = BASE64_ALPHABET.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Skips whitespace (plists wrap long data blocks); false on any other character outside the alphabet.
bool decodeBase64(std::string_view text, std::string& out) {
    out.clear();
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (c == '=') {
            break;
        }
        int digit = base64Digit(c);
        if (digit < 0) {
            return false;
        }
        // Each character adds 6 bits, and a byte leaves as soon as 8 are there. For "TQ==", T is
        // 19 and Q is 16: buffer becomes 19 * 64 + 16 = 1232, and 1232 >> 4 = 77, the letter M,
        // with 4 bits left unused. Bits already output stay above the new ones until they shift
        // out, so the mask is needed.
        buffer = (buffer << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

// The number may have whitespace around it but nothing else: "12 " gives 12, while "12x" is
// refused.
bool parseInteger(const char* text, int& out) {
    // strtoll signals overflow through errno and does not reset it on success, so an old ERANGE
    // would refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    while (end != nullptr && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) {
        ++end;
    }
    if (end == text || end == nullptr || *end != '\0' || errno == ERANGE) {
        return false;
    }
    // Numbers that fit long long but not int are pinned to the nearest limit: 3000000000 becomes
    // 2147483647.
    out = static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    return true;
}

bool parseReal(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    while (end != nullptr && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) {
        ++end;
    }
    return end != text && end != nullptr && *end == '\0';
}

class Reader {
public:
    bool read(const pugi::xml_node& node, Value& out, int depth);
    // fail keeps the first reason and ignores later ones, so the message names the place where
    // reading broke off.
    std::string mError;

private:
    bool fail(const std::string& why) {
        if (mError.empty()) {
            mError = why;
        }
        return false;
    }
    bool readDict(const pugi::xml_node& node, Value& out, int depth);
    bool readArray(const pugi::xml_node& node, Value& out, int depth);
};

// out is assigned on success and left as it was on failure. Callers raise depth by one for each
// level they go down.
bool Reader::read(const pugi::xml_node& node, Value& out, int depth) {
    // The root comes in at depth 0, so a value 256 levels below it is still read and one at 257 is
    // refused.
    if (depth > MAX_DEPTH) {
        return fail("nesting too deep");
    }
    const std::string_view name = node.name();
    // An element without text gives an empty string here, not null, so the text can be used
    // without a check.
    const char* text = node.child_value();
    if (name == "dict") {
        return readDict(node, out, depth);
    }
    if (name == "array") {
        return readArray(node, out, depth);
    }
    // Dates stay as plain text. Decoded data blocks below become STRING values as well, holding
    // the raw bytes.
    if (name == "string" || name == "date") {
        out = Value(std::string(text));
        return true;
    }
    if (name == "integer") {
        int v = 0;
        if (!parseInteger(text, v)) {
            return fail("bad integer \"" + std::string(text) + "\"");
        }
        out = Value(v);
        return true;
    }
    if (name == "real") {
        double v = 0;
        if (!parseReal(text, v)) {
            return fail("bad real \"" + std::string(text) + "\"");
        }
        out = Value(v);
        return true;
    }
    if (name == "true" || name == "false") {
        out = Value(name == "true");
        return true;
    }
    if (name == "data") {
        std::string bytes;
        if (!decodeBase64(text, bytes)) {
            return fail("bad data block");
        }
        out = Value(std::move(bytes));
        return true;
    }
    // One unknown element refuses the whole document instead of being skipped.
    return fail("unknown element <" + std::string(name) + ">");
}

// Keys and values are siblings in turn, so each round takes two elements. The map is built aside
// and reaches out at the end, which discards partial results. For a repeated key the last value
// stays.
bool Reader::readDict(const pugi::xml_node& node, Value& out, int depth) {
    ValueMap map;
    pugi::xml_node child = node.first_child();
    while (child) {
        // The flags in Plist::parse keep whitespace that is an element's sole content, so a dict
        // holding just a line break has a text child. Without this skip it would fail as an entry
        // without a key.
        if (child.type() != pugi::node_element) {
            child = child.next_sibling();
            continue;
        }
        if (std::string_view(child.name()) != "key") {
            return fail("dict entry without key");
        }
        std::string key = child.child_value();
        pugi::xml_node item = child.next_sibling();
        while (item && item.type() != pugi::node_element) {
            item = item.next_sibling();
        }
        if (!item) {
            return fail("key \"" + key + "\" without value");
        }
        Value value;
        if (!read(item, value, depth + 1)) {
            return false;
        }
        map[std::move(key)] = std::move(value);
        child = item.next_sibling();
    }
    out = Value(std::move(map));
    return true;
}

bool Reader::readArray(const pugi::xml_node& node, Value& out, int depth) {
    ValueVector list;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        Value value;
        if (!read(child, value, depth + 1)) {
            return false;
        }
        list.push_back(std::move(value));
    }
    out = Value(std::move(list));
    return true;
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::NONE:
        return;
    case Value::Type::MAP: {
        pugi::xml_node dict = parent.append_child("dict");
        // Sorting pointers avoids copying values and keeps the output independent of the map's own
        // order.
        std::vector<const std::pair<const std::string, Value>*> entries;
        for (const auto& entry : value.asValueMap()) {
            entries.push_back(&entry);
        }
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const auto* entry : entries) {
            // writeValue adds no element for NONE, so the key must go too: readDict refuses a key
            // without a value.
            if (entry->second.isNull()) {
                continue;
            }
            dict.append_child("key").text().set(entry->first.c_str());
            writeValue(dict, entry->second);
        }
        return;
    }
    case Value::Type::VECTOR: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector()) {
            writeValue(array, item);
        }
        return;
    }
    case Value::Type::BOOLEAN:
        parent.append_child(value.asBool() ? "true" : "false");
        return;
    // The file has fewer types than Value: a BYTE is read back as INTEGER and a FLOAT as DOUBLE,
    // and the Value getters convert them again.
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
        parent.append_child("integer").text().set(value.asString().c_str());
        return;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        parent.append_child("real").text().set(value.asString().c_str());
        return;
    case Value::Type::STRING:
        parent.append_child("string").text().set(value.asString().c_str());
        return;
    }
}

} // namespace

bool Plist::parse(const std::string& xml, Value& root, std::string* error) {
    // Resetting first means a caller never finds an old tree in root after a failure.
    root = Value();
    pugi::xml_document doc;
    // Texts are kept exactly: whitespace-only strings and carriage returns survive a round trip.
    const unsigned flags = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), flags);
    Reader reader;
    if (!parsed) {
        reader.mError = std::string("malformed XML: ") + parsed.description() + " at offset " +
                        std::to_string(parsed.offset);
    } else {
        pugi::xml_node top = doc.document_element();
        // The plist wrapper is optional: without it the top element itself is taken as the root
        // value.
        if (std::string_view(top.name()) == "plist") {
            top = top.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        }
        if (!top) {
            reader.mError = "no root value";
        } else {
            Value value;
            if (reader.read(top, value, 0)) {
                root = std::move(value);
                return true;
            }
        }
    }
    if (error != nullptr) {
        *error = reader.mError;
    }
    return false;
}

// A root of type NONE leaves the plist element without a child, which parse refuses with "no root
// value".
std::string Plist::write(const Value& root) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeValue(plist, root);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace engine
