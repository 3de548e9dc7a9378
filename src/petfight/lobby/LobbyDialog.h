#pragma once

#include <engine/Geometry.h>
#include <engine/Layer.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace tivoro {
class Button;
}

// A lobby dialog: a half-transparent cover over the whole screen, a rounded frame with a title bar and a
// close button, and the helpers its contents are built with. Pictures are GUI pictures of the module.
class LobbyDialog : public engine::Layer {
public:
    static constexpr const char* COVER = "global/transparent_half.png";
    static constexpr const char* FRAME = "global/scale9sprite_dialog_rounded_rectangle.png";
    static constexpr const char* TITLE_BAR = "global/dialog_title_background.png";
    static constexpr const char* CLOSE_BUTTON = "global/dialog_close_button.png";
    static constexpr const char* PANEL = "global/scale9sprite_background_rounded_rectangle.png";
    static constexpr const char* TRANSPARENT = "global/transparent.png";
    static constexpr const char* BUTTON = "global/button.png";
    static constexpr float FRAME_RAISE = 40.0f;
    static constexpr float TITLE_BAR_DROP = 21.0f;
    static constexpr float CLOSE_INSET = 35.0f;
    static constexpr float TITLE_X = 250.0f;
    static constexpr float TITLE_Y = 130.0f;
    static constexpr float REMOVE_DELAY = 0.01f;
    static constexpr const char* REMOVE_LATER_KEY = "LobbyDialog::REMOVE_LATER_KEY";
    static constexpr const char* CLOSE_BUTTON_NAME = "CLOSE_BUTTON_NODE_NAME";
    // The refusal word of a purchase the balance does not cover.
    static constexpr const char* BALANCE_NOT_ENOUGH = "balance_not_enough";

    // Removes the dialog from its parent 0.01 s later, so a reply callback of its own may close it.
    void removeFromParentLater();
    engine::Scale9Sprite* getFrame() const { return mFrame; }
    tivoro::Button* getCloseButton() const { return mCloseButton; }

    // The module's GUI picture of that path.
    static std::string gui(const std::string& picture);
    static engine::Sprite* picture(const std::string& picture);
    static engine::Label* text(const std::string& text, float fontSize,
                               const engine::Color3B& color = engine::Color3B::WHITE);
    static engine::Scale9Sprite* panel(const engine::Size& size);
    static tivoro::Button* button(const std::string& picture, std::function<void()> onClick);
    // The button sound, when effects are on.
    static void playButtonSound();
    // The callback, run only while the dialog lives (prompts may outlast the dialog that opened them).
    std::function<void()> whileAlive(std::function<void()> callback) const;

protected:
    // Cover (z -1), frame of that size, title bar with the title picture and the close button, on parent
    // (the dialog itself when null). onClose runs on the close button; when empty it removes the dialog.
    void addFrame(const engine::Size& size, const std::string& titlePicture,
                  std::function<void()> onClose = nullptr, engine::Node* parent = nullptr);

private:
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    engine::Scale9Sprite* mFrame = nullptr;
    tivoro::Button* mCloseButton = nullptr;
};
