/*
 * Parses a host text once and keeps views and pointers into the result, so later readers need no
 * second parse or copy.
 */
#include "bridge/channel/PlatformMessage.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"

namespace {
// The member when it is a text, else null.
const rapidjson::Value* findText(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = JsonReader::find(object, name);
    return value != nullptr && value->IsString() ? value : nullptr;
}

// Uses the stored length, so a text with an embedded null character is kept whole.
std::string_view viewOf(const rapidjson::Value* text) {
    return text == nullptr ? std::string_view()
                           : std::string_view(text->GetString(), text->GetStringLength());
}
} // namespace

// Stops at the first member that fails, so after false the earlier fields may already be filled.
bool PlatformMessage::Head::read(const rapidjson::Value& request) {
    return JsonReader::readString(request, StageMessageHandler::SEQ_ID, seqId) &&
           JsonReader::readString(request, StageMessageHandler::MODULE, module) &&
           JsonReader::readString(request, StageMessageHandler::LEVEL, level);
}

// The pool is built on the message's own buffer and serves both values and parse stack, so it must
// be initialised before the document.
PlatformMessage::PlatformMessage(const std::string& text)
    : mText(text), mPool(mPoolBuffer, sizeof mPoolBuffer), mDocument(&mPool, PARSE_STACK_BYTES, &mPool) {
    // Iterative parsing: deep nesting cannot exhaust the stack.
    mDocument.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // Otherwise the views stay empty, the content null and both flags false.
    if (!isObject()) {
        return;
    }
    const rapidjson::Value* seqId = findText(mDocument, StageMessageHandler::SEQ_ID);
    const rapidjson::Value* module = findText(mDocument, StageMessageHandler::MODULE);
    const rapidjson::Value* level = findText(mDocument, StageMessageHandler::LEVEL);
    mSeqId = viewOf(seqId);
    mModule = viewOf(module);
    mLevel = viewOf(level);
    mHasHead = seqId != nullptr && module != nullptr && level != nullptr;
    mContent = JsonReader::find(mDocument, StageMessageHandler::CONTENT);
    // Presence is enough here: a SEQ_ID of 7 beside the other three members gives an envelope but
    // no head.
    mHasEnvelope =
        mContent != nullptr && (mHasHead || (JsonReader::has(mDocument, StageMessageHandler::SEQ_ID) &&
                                             JsonReader::has(mDocument, StageMessageHandler::MODULE) &&
                                             JsonReader::has(mDocument, StageMessageHandler::LEVEL)));
}

// An answer carries RESULT, so its OPERATION is not reported as a request.
std::string_view PlatformMessage::requestOperation() const {
    if (mContent == nullptr || JsonReader::has(*mContent, StageMessageHandler::RESULT)) {
        return {};
    }
    return JsonReader::view(*mContent, StageMessageHandler::OPERATION);
}
