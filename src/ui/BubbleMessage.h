#pragma once

#include <engine/Geometry.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace tivoro {

// Speech bubbles: a nine-slice picture that grows (never shrinks below the picture) to
// fit a text block centred inside its margins. Each returns the autoreleased sprite with
// the text as a child; the caller places and adds it. Bubbles facing left are anchored at
// their bottom-right corner, facing right at their bottom-left, yellow and white at the
// middle of their bottom edge, where their tail hangs.
engine::Node* createYellowBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                        const engine::Color4B& color);
engine::Node* createWhiteBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                       const engine::Color4B& color);
engine::Node* createCatFacingLeftBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                               const engine::Color4B& color);
engine::Node* createCatFacingLeftBubbleMessage(const std::string& title,
                                               const std::vector<std::string>& lines, int titleFontSize,
                                               int fontSize, const engine::Color4B& titleColor,
                                               const engine::Color4B& color);
engine::Node* createCatFacingRightBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                                const engine::Color4B& color);
engine::Node* createPersonFacingLeftBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                                  const engine::Color4B& color);
engine::Node* createPersonFacingRightBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                                   const engine::Color4B& color);
// One line of text in a box, anchored at its centre.
engine::Node* createPetNotEnoughLevelMessageBox(const std::string& text, int fontSize,
                                                const engine::Color4B& color);

} // namespace tivoro
