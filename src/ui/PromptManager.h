#pragma once

#include <engine/Geometry.h>

#include <functional>
#include <string>

namespace engine {
class Layer;
class Node;
class Scene;
} // namespace engine

// The toasts and message boxes shown above everything on the root scene.
// Process-wide; engine thread only.
class PromptManager {
public:
    using Callback = std::function<void()>;

    static const int TOP_Z_ORDER;
    // Width of one message line in display units (ASCII 1, others 2).
    static const int MESSAGE_LINE_WIDTH;

    static PromptManager* getInstance();
    static void destroyInstance();

    // Adds a fresh dialog layer and toast layer to the scene at the top z order, dropping
    // the old ones. Ignored for a null scene.
    void setScene(engine::Scene* scene);

    // A one-line notice that pops in, stays and removes itself. Nothing before setScene.
    void showToast_singleLine(const std::string& text);
    // A box with the text and one button; pressing it closes the box, then calls back.
    void showMessageBox_onlyOkButton(const std::string& text, const std::string& buttonText,
                                     const Callback& callback, bool showCloseButton);
    void showMessageBox_twoButton(const std::string& text, const std::string& firstButtonText,
                                  const std::string& secondButtonText, const Callback& firstCallback,
                                  const Callback& secondCallback, bool showCloseButton);
    // Message boxes open now; 0 before setScene.
    int getCurDialogNum() const;

    engine::Layer* getDialogLayer() const { return mDialogLayer; }
    engine::Layer* getToastLayer() const { return mToastLayer; }

private:
    struct BoxButton {
        std::string text;
        Callback callback;
        engine::Vec2 position;
    };

    PromptManager() = default;
    ~PromptManager();

    void showMessageBox(const std::string& text, const BoxButton* buttons, int buttonCount,
                        bool showCloseButton);

    // Owned by the scene; null until setScene.
    engine::Layer* mDialogLayer = nullptr;
    engine::Layer* mToastLayer = nullptr;
    engine::Scene* mScene = nullptr;

    static PromptManager* sInstance;
};

namespace tivoro {

// A label on a nine-slice toast background that only grows to fit it (30 px of margin
// left and right, 20 top and bottom at the least). The caller adds it somewhere.
engine::Node* createToast_singleLine(const std::string& text, float fontSize, const engine::Color4B& color);

} // namespace tivoro
