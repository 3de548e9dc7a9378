#include "petfight/net/SecretMask.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace game {
namespace {

constexpr std::array<std::string_view, 3> SECRET_FRAGMENTS = {"password", "passwd", "token"};
constexpr std::string_view ACCOUNT = "account";
constexpr const char* UNSHOWN_TEXT = "<unparsed text of %zu bytes, not shown>";

// ASCII only, as the names matched are: a plain loop the compiler vectorises, where a library call per
// byte made the masking of every logged frame cost more than sending it.
std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower;
}

// The lowered copy of every logged frame goes to one buffer per thread that keeps its capacity, up to
// the largest frame, so that the check allocates nothing.
constexpr size_t MAX_KEPT_CAPACITY = 256 * 1024;

bool mentionsSecretScalar(std::string_view text) {
    thread_local std::string lower;
    lower.resize(text.size());
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    const bool found =
        lower.find(ACCOUNT) != std::string::npos ||
        std::any_of(SECRET_FRAGMENTS.begin(), SECRET_FRAGMENTS.end(),
                    [](std::string_view fragment) { return lower.find(fragment) != std::string::npos; });
    if (lower.capacity() > MAX_KEPT_CAPACITY) {
        std::string().swap(lower);
    }
    return found;
}

#if defined(__x86_64__) || defined(__i386__)

// Every fragment is lowercase letters, and for those c | 0x20 is the letter exactly when c is it in either
// case; no other byte, UTF-8 included, maps onto a letter.
bool fragmentAt(std::string_view text, size_t at, std::string_view fragment) {
    if (text.size() - at < fragment.size()) {
        return false;
    }
    for (size_t k = 0; k < fragment.size(); ++k) {
        if ((static_cast<unsigned char>(text[at + k]) | 0x20u) != static_cast<unsigned char>(fragment[k])) {
            return false;
        }
    }
    return true;
}

bool anyFragmentAt(std::string_view text, size_t at) {
    return fragmentAt(text, at, ACCOUNT) ||
           std::any_of(SECRET_FRAGMENTS.begin(), SECRET_FRAGMENTS.end(),
                       [&](std::string_view fragment) { return fragmentAt(text, at, fragment); });
}

// Where a byte is a and the next is b (both already lowered by the case bit).
__attribute__((target("avx2"))) inline __m256i pairAt(__m256i first, __m256i second, char a, char b) {
    return _mm256_and_si256(_mm256_cmpeq_epi8(first, _mm256_set1_epi8(a)),
                            _mm256_cmpeq_epi8(second, _mm256_set1_epi8(b)));
}

// One pass without a copy: 32 positions at a time are tested for the first two letters of a fragment
// ("ac", "pa", "to"), and only those few positions are compared in full.
__attribute__((target("avx2"))) bool mentionsSecretAvx2(std::string_view text) {
    const char* bytes = text.data();
    const size_t length = text.size();
    const __m256i caseBit = _mm256_set1_epi8(0x20);
    size_t i = 0;
    // Each block also reads the byte after it.
    for (; i + sizeof(__m256i) < length; i += sizeof(__m256i)) {
        const __m256i first =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i)), caseBit);
        const __m256i second =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 1)), caseBit);
        const __m256i starts =
            _mm256_or_si256(_mm256_or_si256(pairAt(first, second, 'a', 'c'), pairAt(first, second, 'p', 'a')),
                            pairAt(first, second, 't', 'o'));
        auto candidates = static_cast<uint32_t>(_mm256_movemask_epi8(starts));
        while (candidates != 0) {
            if (anyFragmentAt(text, i + static_cast<size_t>(__builtin_ctz(candidates)))) {
                return true;
            }
            candidates &= candidates - 1;
        }
    }
    for (; i < length; ++i) {
        if (anyFragmentAt(text, i)) {
            return true;
        }
    }
    return false;
}

#endif

// Frames are read with an explicit stack, so a deeply nested hostile body cannot exhaust the call
// stack; past this depth a text with a secret is written as the mask alone (writing is recursive).
constexpr size_t MAX_WRITTEN_DEPTH = 256;

struct PendingValue {
    rapidjson::Value* value;
    size_t depth;
};

// Masks the secret members in place; false when there was none. maxDepth gets the deepest level seen.
bool maskMembers(rapidjson::Value& root, size_t& maxDepth) {
    bool masked = false;
    std::vector<PendingValue> pending{{&root, 0}};
    while (!pending.empty()) {
        PendingValue next = pending.back();
        pending.pop_back();
        maxDepth = std::max(maxDepth, next.depth);
        if (next.value->IsArray()) {
            for (auto& element : next.value->GetArray()) {
                pending.push_back({&element, next.depth + 1});
            }
            continue;
        }
        if (!next.value->IsObject()) {
            continue;
        }
        for (auto& member : next.value->GetObject()) {
            std::string_view name(member.name.GetString(), member.name.GetStringLength());
            bool container = member.value.IsObject() || member.value.IsArray();
            if (!container && SecretMask::isSecretName(name)) {
                member.value.SetString(rapidjson::StringRef(SecretMask::MASK));
                masked = true;
            } else if (container) {
                pending.push_back({&member.value, next.depth + 1});
            }
        }
    }
    return masked;
}

} // namespace

bool SecretMask::mentionsSecret(std::string_view text) {
    return mentionsSecret(text, fastestKernel());
}

bool SecretMask::mentionsSecret(std::string_view text, CpuKernel kernel) {
#if defined(__x86_64__) || defined(__i386__)
    if (kernel == CpuKernel::Avx2) {
        return mentionsSecretAvx2(text);
    }
#endif
    (void)kernel;
    return mentionsSecretScalar(text);
}

bool SecretMask::isSecretName(std::string_view name) {
    std::string lower = lowered(name);
    if (lower == ACCOUNT) {
        return true;
    }
    return std::any_of(SECRET_FRAGMENTS.begin(), SECRET_FRAGMENTS.end(),
                       [&](std::string_view fragment) { return lower.find(fragment) != std::string::npos; });
}

const char* SecretMask::forLog(const std::string& message, std::string& scratch) {
    if (!mentionsSecret(message)) {
        return message.c_str();
    }
    scratch = mask(message);
    return scratch.c_str();
}

std::string SecretMask::mask(std::string_view message) {
    if (!mentionsSecret(message)) {
        return std::string(message);
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(message.data(), message.size());
    if (document.HasParseError()) {
        char note[96];
        std::snprintf(note, sizeof(note), UNSHOWN_TEXT, message.size());
        return note;
    }
    size_t depth = 0;
    if (!maskMembers(document, depth)) {
        return std::string(message);
    }
    if (depth > MAX_WRITTEN_DEPTH) {
        return MASK;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace game
