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
    const rapidjson::Document& document() const { return mDocument; }
    // True when the text parsed and its root is an object.
    bool isObject() const { return !mDocument.HasParseError() && mDocument.IsObject(); }
    int parseError() const { return static_cast<int>(mDocument.GetParseError()); }
    // The document, or null when the text did not parse.
    const rapidjson::Value* parsed() const { return mDocument.HasParseError() ? nullptr : &mDocument; }
    // CONTENT, or null when it is missing (or the text is no object).
    const rapidjson::Value* content() const;
    // MODULE, and CONTENT's OPERATION when CONTENT is no answer ("RESULT"); "" when missing or not a text.
    std::string_view module() const;
    std::string_view requestOperation() const;

private:
    const std::string& mText;
    rapidjson::Document mDocument;
};
