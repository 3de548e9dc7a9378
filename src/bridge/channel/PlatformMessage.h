#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

// One host text as it entered the core, parsed once there; everything downstream reads this parse.
// It refers to the text, which lives while the text is dispatched: whatever keeps a request beyond
// that copies what it needs (the text, or the head an answer copies).
class PlatformMessage {
public:
    // The members an answer copies from its request, kept for an answer that is given later.
    struct Head {
        std::string seqId;
        std::string module;
        std::string level;

        // False when one of the three is missing or not a text.
        bool read(const rapidjson::Value& request);
    };

    explicit PlatformMessage(const std::string& text);
    PlatformMessage(const PlatformMessage&) = delete;
    PlatformMessage& operator=(const PlatformMessage&) = delete;

    const std::string& text() const { return mText; }
    const rapidjson::Value& document() const { return mDocument; }
    // True when the text parsed and its root is an object.
    bool isObject() const { return !mDocument.HasParseError() && mDocument.IsObject(); }
    int parseError() const { return static_cast<int>(mDocument.GetParseError()); }
    // The document, or null when the text did not parse.
    const rapidjson::Value* parsed() const { return mDocument.HasParseError() ? nullptr : &mDocument; }

    // Read once when the text is parsed. CONTENT, or null when it is missing (or the text is no object).
    const rapidjson::Value* content() const { return mContent; }
    // Whether SEQ_ID, MODULE and LEVEL are all texts; then these views into the document hold them.
    bool hasHead() const { return mHasHead; }
    std::string_view seqId() const { return mSeqId; }
    std::string_view level() const { return mLevel; }
    // MODULE, and CONTENT's OPERATION when CONTENT is no answer ("RESULT"); "" when missing or not a text.
    std::string_view module() const { return mModule; }
    std::string_view requestOperation() const;
    // Whether all four envelope members are present, whatever their types.
    bool hasEnvelope() const { return mHasEnvelope; }

private:
    using Pool = rapidjson::MemoryPoolAllocator<>;
    using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, Pool, Pool>;
    // Room in the message itself for the values and the parse stacks of a small text, so that parsing
    // one takes nothing from the heap; a larger text takes its chunks from the heap as usual.
    static constexpr size_t POOL_BYTES = 4096;
    static constexpr size_t PARSE_STACK_BYTES = 256;

    const std::string& mText;
    alignas(8) char mPoolBuffer[POOL_BYTES];
    Pool mPool;
    Document mDocument;
    const rapidjson::Value* mContent = nullptr;
    std::string_view mSeqId;
    std::string_view mModule;
    std::string_view mLevel;
    bool mHasHead = false;
    bool mHasEnvelope = false;
};
