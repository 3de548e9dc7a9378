#include "bridge/LogRedactor.h"

#include "bridge/HostJson.h"
#include "common/JsonUtils.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr std::array<const char*, 2> SECRET_FRAGMENTS = {"password", "token"};

// Deeper documents with a secret are logged as the mask alone: writing them back would recurse.
constexpr size_t MAX_WRITTEN_DEPTH = 256;

struct Pending {
    rapidjson::Value* value;
    size_t depth;
};

// Walks the tree with an explicit stack so that deep nesting cannot exhaust the call stack.
bool maskSecrets(rapidjson::Value& root, size_t& maxDepth)
{
    bool changed = false;
    std::vector<Pending> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        maxDepth = std::max(maxDepth, depth);
        if (value->IsObject()) {
            for (auto& member : value->GetObject()) {
                std::string name(member.name.GetString(), member.name.GetStringLength());
                if (LogRedactor::isSecretName(name)) {
                    // Whatever the value holds, objects and arrays included, it is hidden whole.
                    member.value.SetString(rapidjson::StringRef(LogRedactor::MASK));
                    changed = true;
                } else {
                    pending.push_back({&member.value, depth + 1});
                }
            }
        } else if (value->IsArray()) {
            for (auto& element : value->GetArray()) {
                pending.push_back({&element, depth + 1});
            }
        }
    }
    return changed;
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
    // Most texts name no secret: without a fragment or an escaped character none can be present.
    if (!isSecretName(text) && text.find("\\u") == std::string::npos) {
        return text;
    }
    rapidjson::Document document;
    hostjson::parse(document, text);
    if (document.HasParseError()) {
        // A broken text cannot be walked member by member, and it may name a secret: it is hidden whole.
        return MASK;
    }
    size_t depth = 0;
    if (!maskSecrets(document, depth)) {
        return text;
    }
    if (depth > MAX_WRITTEN_DEPTH) {
        return MASK;
    }
    return tivoro::jsonValueToString(document);
}
