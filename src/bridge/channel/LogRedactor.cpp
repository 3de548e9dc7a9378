#include "bridge/channel/LogRedactor.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

namespace {
constexpr std::array<const char*, 2> SECRET_FRAGMENTS = {"password", "token"};

// Deeper documents with a secret are logged as the mask alone: writing them back would recurse.
constexpr size_t MAX_WRITTEN_DEPTH = 256;

template <class Value>
struct Pending {
    Value* value;
    size_t depth;
};

// Whether a member anywhere names a secret, walked with an explicit stack so that deep nesting cannot
// exhaust the call stack. On a document of its own it hides each secret's value whole (objects and
// arrays included); on a const one it measures the whole depth, secrets' values included.
template <class Value>
bool findSecrets(Value& root, size_t& maxDepth)
{
    bool found = false;
    std::vector<Pending<Value>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        maxDepth = std::max(maxDepth, depth);
        if (value->IsObject()) {
            for (auto& member : value->GetObject()) {
                const bool secret =
                    LogRedactor::isSecretName(std::string(member.name.GetString(), member.name.GetStringLength()));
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

// Most texts name no secret: without a fragment or an escaped character none can be present.
bool maySpellSecret(const std::string& text)
{
    return LogRedactor::isSecretName(text) || text.find("\\u") != std::string::npos;
}
} // namespace

bool LogRedactor::isSecretName(const std::string& name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::any_of(SECRET_FRAGMENTS.begin(), SECRET_FRAGMENTS.end(), [&](const char* fragment) {
        const char* end = fragment + std::char_traits<char>::length(fragment);
        return std::search(name.begin(), name.end(), fragment, end,
                           [&](char a, char b) { return lower(a) == b; }) != name.end();
    });
}

std::string LogRedactor::redact(const std::string& text)
{
    std::string masked;
    return redact(text, masked) ? masked : text;
}

bool LogRedactor::redact(const std::string& text, std::string& masked)
{
    if (!maySpellSecret(text)) {
        return false;
    }
    rapidjson::Document document;
    JsonReader::parse(document, text);
    return redact(text, document.HasParseError() ? nullptr : &document, masked);
}

bool LogRedactor::redact(const std::string& text, const rapidjson::Value* parsed, std::string& masked)
{
    if (!maySpellSecret(text)) {
        return false;
    }
    if (parsed == nullptr) {
        // A broken text cannot be walked member by member, and it may name a secret: it is hidden whole.
        masked = MASK;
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
