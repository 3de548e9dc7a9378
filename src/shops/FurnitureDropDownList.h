#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// The room picker of the furniture screens: a main button that shows the chosen room and, when
// tapped, slides the room options out (upwards unless setExpandDown) and back in. Choosing an option
// collapses the list at once and calls the owner's callback, also for the room already chosen.
// Engine thread only.
class FurnitureDropDownList : public engine::Node {
public:
    enum State { COLLAPSED = 0, COLLAPSING = 1, EXPANDING = 2, EXPANDED = 3 };

    static constexpr const char* MAIN_PICTURE = "default/furniture/mainItemBackground.png";
    static constexpr const char* ARROW_PICTURE = "default/furniture/expandShrinkIcon.png";
    static constexpr const char* LINE_PICTURE = "default/furniture/spliteLine.png";
    static constexpr const char* OPTION_PICTURE = "default/furniture/itemBackground.png";
    static constexpr const char* SHRINK_AT_ONCE_LOG = "shrinkList() time <= FLT_EPSILON\n";
    static constexpr int FONT_SIZE = 40;
    static constexpr float OPTION_STEP = 80.0f;
    // The options travel this many points a second.
    static constexpr float SPEED = 800.0f;
    static constexpr float MIN_SECONDS = 1.1920929e-7f;

    using SelectCallback = std::function<void(FurnitureDropDownList* list, int index)>;

    static FurnitureDropDownList* create();
    bool init() override;

    void selectIndex(int index);
    void expandList();
    void shrinkList();
    void setExpandDown();

    SelectCallback mSelectCallback;

    int getSelectedIndex() const { return mSelectedIndex; }
    int getState() const { return mState; }
    bool isExpandUp() const { return mExpandUp; }
    engine::ui::Button* getMainButton() const { return mMainButton; }
    engine::ui::Button* getOption(int index) const;
    engine::ui::Text* getMainText() const { return mMainText; }
    engine::ui::ImageView* getArrow() const { return mArrow; }

private:
    void finishShrink();

    int mSelectedIndex = 0;
    std::vector<std::string> mLabels;
    engine::ui::Button* mMainButton = nullptr;
    engine::ui::Text* mMainText = nullptr;
    engine::ui::ImageView* mArrow = nullptr;
    int mState = COLLAPSED;
    std::vector<engine::RefPtr<engine::ui::Button>> mOptions;
    std::vector<engine::RefPtr<engine::ui::Text>> mOptionTexts;
    bool mExpandUp = true;
};
