#include "bridge/channel/LogRedactor.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <type_traits>
#include <utility>
#include <vector>

namespace {
constexpr std::array<const char*, 2> SECRET_FRAGMENTS = {"password", "token"};

// Deeper documents with a secret are logged as the mask alone: writing them back would recurse.
constexpr size_t MAX_WRITTEN_DEPTH = 256;

template <class Value> struct Pending {
    Value* value;
    size_t depth;
};

// Whether a member anywhere names a secret, walked with an explicit stack so that deep nesting cannot
// exhaust the call stack. On a document of its own it hides each secret's value whole (objects and
// arrays included); on a const one it measures the whole depth, secrets' values included.
template <class Value> bool findSecrets(Value& root, size_t& maxDepth) {
    bool found = false;
    std::vector<Pending<Value>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        maxDepth = std::max(maxDepth, depth);
        if (value->IsObject()) {
            for (auto& member : value->GetObject()) {
                const bool secret = LogRedactor::isSecretName(
                    std::string(member.name.GetString(), member.name.GetStringLength()));
                found = found || secret;
                if constexpr (!std::is_const_v<Value>) {
                    if (secret) {
                        member.value.SetString(rapidjson::StringRef(LogRedactor::MASK));
                        continue;
                    }
                }
                pending.push_back({&member.value, depth + 1});
            }
        } else if (value->IsArray()) {
            for (auto& element : value->GetArray()) {
                pending.push_back({&element, depth + 1});
            }
        }
    }
    return found;
}

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipSpace(const std::string& text, size_t i) {
    while (i < text.size() && isJsonSpace(text[i])) {
        ++i;
    }
    return i;
}

bool isHexRun(const std::string& text, size_t start, size_t count) {
    if (start + count > text.size()) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                       text.begin() + static_cast<std::ptrdiff_t>(start + count),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The character a one-letter escape stands for; '\0' for a letter that JSON does not escape.
char unescaped(char letter) {
    constexpr std::array<std::pair<char, char>, 8> escapes = {{{'"', '"'},
                                                               {'\\', '\\'},
                                                               {'/', '/'},
                                                               {'b', '\b'},
                                                               {'f', '\f'},
                                                               {'n', '\n'},
                                                               {'r', '\r'},
                                                               {'t', '\t'}}};
    for (const auto& [escape, plain] : escapes) {
        if (escape == letter) {
            return plain;
        }
    }
    return '\0';
}

// Reads the string that opens with the quote at `open`; returns the index past its closing quote, or
// the text's end when it is not closed. `decoded`, when given, gets the characters with escapes
// resolved as far as secret names need them: ASCII as itself, anything beyond as '?'.
size_t scanString(const std::string& text, size_t open, std::string* decoded) {
    size_t i = open + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            return i + 1;
        }
        char plain = c;
        size_t width = 1;
        if (c == '\\') {
            if (i + 1 >= text.size()) {
                break;
            }
            if (text[i + 1] == 'u' && isHexRun(text, i + 2, 4)) {
                const unsigned long code = std::stoul(text.substr(i + 2, 4), nullptr, 16);
                plain = code < 0x80 ? static_cast<char>(code) : '?';
                width = 6;
            } else if (unescaped(text[i + 1]) != '\0') {
                plain = unescaped(text[i + 1]);
                width = 2;
            }
            // Any other backslash stands for itself, as the quick check before parsing takes it.
        }
        if (decoded != nullptr) {
            decoded->push_back(plain);
        }
        i += width;
    }
    return text.size();
}

// The end of the value that starts at `start`: a string, a bracketed value with all it holds, or a
// bare word; the text's end when the value is cut short.
size_t valueEnd(const std::string& text, size_t start) {
    if (start >= text.size()) {
        return start;
    }
    if (text[start] == '"') {
        return scanString(text, start, nullptr);
    }
    size_t i = start;
    if (text[start] == '{' || text[start] == '[') {
        size_t depth = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"') {
                i = scanString(text, i, nullptr);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
            ++i;
        }
        return text.size();
    }
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isJsonSpace(text[i])) {
        ++i;
    }
    return i;
}

// A text that does not parse cannot be walked as a tree: it is read token by token instead, and the value
// after every quoted secret name and its colon becomes the mask.
std::string maskBrokenText(const std::string& text) {
    std::string written;
    written.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            written.push_back(text[i++]);
            continue;
        }
        std::string name;
        const size_t nameEnd = scanString(text, i, &name);
        written.append(text, i, nameEnd - i);
        i = nameEnd;
        const size_t colon = skipSpace(text, i);
        if (colon >= text.size() || text[colon] != ':' || !LogRedactor::isSecretName(name)) {
            continue;
        }
        const size_t start = skipSpace(text, colon + 1);
        const size_t end = valueEnd(text, start);
        written.append(text, i, start - i);
        if (end > start) {
            written.push_back('"');
            written += LogRedactor::MASK;
            written.push_back('"');
        }
        i = end;
    }
    return written;
}
// Most texts name no secret: without a fragment or an escaped character none can be present.
bool maySpellSecret(const std::string& text) {
    return LogRedactor::isSecretName(text) || text.find("\\u") != std::string::npos;
}
} // namespace

bool LogRedactor::isSecretName(const std::string& name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::any_of(SECRET_FRAGMENTS.begin(), SECRET_FRAGMENTS.end(), [&](const char* fragment) {
        const char* end = fragment + std::char_traits<char>::length(fragment);
        return std::search(name.begin(), name.end(), fragment, end,
                           [&](char a, char b) { return lower(a) == b; }) != name.end();
    });
}

std::string LogRedactor::redact(const std::string& text) {
    std::string masked;
    return redact(text, masked) ? masked : text;
}

bool LogRedactor::redact(const std::string& text, std::string& masked) {
    if (!maySpellSecret(text)) {
        return false;
    }
    rapidjson::Document document;
    JsonReader::parse(document, text);
    return redact(text, document.HasParseError() ? nullptr : &document, masked);
}

bool LogRedactor::redact(const std::string& text, const rapidjson::Value* parsed, std::string& masked) {
    if (!maySpellSecret(text)) {
        return false;
    }
    if (parsed == nullptr) {
        masked = maskBrokenText(text);
        return true;
    }
    size_t depth = 0;
    if (!findSecrets(*parsed, depth)) {
        return false;
    }
    if (depth > MAX_WRITTEN_DEPTH) {
        masked = MASK;
        return true;
    }
    // Copying and writing recurse, which the depth bound above makes safe.
    rapidjson::Document copy;
    copy.CopyFrom(*parsed, copy.GetAllocator());
    findSecrets<rapidjson::Value>(copy, depth);
    masked = tivoro::jsonValueToString(copy);
    return true;
}
