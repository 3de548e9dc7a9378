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

// Only 'a', 'p' and 't' begin a fragment, so the first byte tells which ones to compare.
bool fragmentStartsAt(std::string_view text, size_t at) {
    switch (static_cast<unsigned char>(text[at]) | 0x20u) {
    case 'a':
        return fragmentAt(text, at, ACCOUNT);
    case 'p':
        return fragmentAt(text, at, SECRET_FRAGMENTS[0]) || fragmentAt(text, at, SECRET_FRAGMENTS[1]);
    case 't':
        return fragmentAt(text, at, SECRET_FRAGMENTS[2]);
    default:
        return false;
    }
}

// The vector kernel looks only at the byte pairs that start at even offsets. A fragment that starts at an
// even offset has "ac", "ss" (pa-ss-word) or "ke" (to-ke-n) at an even offset, and one that starts at an odd
// offset "cc" (a-cc-ount), "sw" (pas-sw-ord) or "ok" (t-ok-en); all six are rare in text. Two nibble lookups
// give each byte a class: in bits 0-3 the pairs it can begin (ac and cc, ss and sw, ke, ok), in bits 4-7
// those it can end (c, s and w, e, k). The tables are built so that the AND of the two lookups is exactly the
// letter's class, in either case, and nothing for any other byte. A pair is a candidate when its first
// byte's begin bits meet its second byte's end bits, and its fragment then starts 0 to 3 bytes before it.
constexpr size_t PAIR_LOOKBACK = 3;

struct PairClasses {
    std::array<uint8_t, 16> byLowNibble{};
    std::array<uint8_t, 16> byHighNibble{};
};

constexpr PairClasses buildPairClasses() {
    struct Role {
        char letter;
        uint8_t bits;
    };
    constexpr Role ROLES[] = {{'a', 0x01}, {'c', 0x11}, {'s', 0x22}, {'w', 0x20},
                              {'k', 0x84}, {'e', 0x40}, {'o', 0x08}};
    PairClasses classes;
    for (const Role& role : ROLES) {
        const auto lower = static_cast<unsigned char>(role.letter);
        classes.byLowNibble[lower & 0x0f] |= role.bits;
        classes.byHighNibble[lower >> 4] |= role.bits;
        classes.byHighNibble[(lower - 0x20) >> 4] |= role.bits;
    }
    return classes;
}

constexpr PairClasses PAIR_CLASSES = buildPairClasses();

// Non-zero in the low byte of each 16-bit lane whose pair is a candidate.
__attribute__((target("avx2"))) inline __m256i candidatePairs(__m256i bytes, __m256i byLow, __m256i byHigh) {
    // The low nibbles are looked up with the bytes as they are: one with its top bit set finds nothing, as
    // no letter has it.
    const __m256i highNibbles = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0f));
    const __m256i classes =
        _mm256_and_si256(_mm256_shuffle_epi8(byLow, bytes), _mm256_shuffle_epi8(byHigh, highNibbles));
    return _mm256_and_si256(classes, _mm256_srli_epi16(classes, 12));
}

__attribute__((target("avx2"))) bool fragmentNearCandidates(std::string_view text, size_t at,
                                                            __m256i candidates) {
    auto lanes =
        ~static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(candidates, _mm256_setzero_si256())));
    lanes &= 0x55555555u;
    while (lanes != 0) {
        const size_t pair = at + static_cast<size_t>(__builtin_ctz(lanes));
        for (size_t back = 0; back <= PAIR_LOOKBACK && back <= pair; ++back) {
            if (fragmentStartsAt(text, pair - back)) {
                return true;
            }
        }
        lanes &= lanes - 1;
    }
    return false;
}

// One pass without a copy, 64 bytes to a branch; only the few candidate pairs are compared in full.
__attribute__((target("avx2"))) bool mentionsSecretAvx2(std::string_view text) {
    const char* bytes = text.data();
    const size_t length = text.size();
    const __m256i byLow = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(PAIR_CLASSES.byLowNibble.data())));
    const __m256i byHigh = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(PAIR_CLASSES.byHighNibble.data())));
    constexpr size_t BLOCK = sizeof(__m256i);
    size_t i = 0;
    for (; i + 2 * BLOCK <= length; i += 2 * BLOCK) {
        const __m256i first =
            candidatePairs(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i)), byLow, byHigh);
        const __m256i second = candidatePairs(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + BLOCK)), byLow, byHigh);
        const __m256i either = _mm256_or_si256(first, second);
        if (!_mm256_testz_si256(either, either) &&
            (fragmentNearCandidates(text, i, first) || fragmentNearCandidates(text, i + BLOCK, second))) {
            return true;
        }
    }
    for (; i + BLOCK <= length; i += BLOCK) {
        const __m256i block =
            candidatePairs(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i)), byLow, byHigh);
        if (!_mm256_testz_si256(block, block) && fragmentNearCandidates(text, i, block)) {
            return true;
        }
    }
    // Fragments whose candidate pair would lie past the last block.
    for (size_t at = i > PAIR_LOOKBACK ? i - PAIR_LOOKBACK : 0; at < length; ++at) {
        if (fragmentStartsAt(text, at)) {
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
