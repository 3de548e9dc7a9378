#pragma once

#include <engine/Layer.h>

#include <functional>
#include <string>

namespace engine {
class Ref;
}

// A full-screen modal layer with a fixed-size panel, a title, a text and up to two buttons.
// The creator adds it to its scene; a button press removes it.
class PopupLayer : public engine::Layer {
public:
    // Called with the pressed button after the popup has left its parent.
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* DISMISSBUTTON = "DISMISSBUTTON";
    static const float PANEL_WIDTH;
    static const float PANEL_HEIGHT;

    static PopupLayer* create();
    // An empty file name means the default panel picture.
    static PopupLayer* create(const std::string& backgroundFile);

    bool init() override;

    // Fills the panel. A null text leaves that text out; with no button texts there are no
    // buttons, with only the second there is one, with a first there are two.
    void setPopupLayer(const char* title, const char* content, const char* firstButtonText,
                       const Callback& firstCallback, const char* secondButtonText,
                       const Callback& secondCallback);

private:
    void addButton(const std::string& text, const Callback& callback, float width, float x, float y,
                   float fontSize);
};
