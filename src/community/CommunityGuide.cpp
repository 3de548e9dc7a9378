/*
 * Shows the guide's pages one at a time under a transparent button that covers the visible area. A
 * tap on the button reaches nextPage, which advances the page number and either has showPage swap
 * the picture or runs the finish callback.
 */
#include "community/CommunityGuide.h"

#include "community/CommunityFiles.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

CommunityGuide* CommunityGuide::create() {
    return engine::Creation::create<CommunityGuide>();
}

bool CommunityGuide::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* cover = tivoro::Button::create();
    cover->loadTextureNormal(CommunityFiles::asset(CommunityFiles::TRANSPARENT));
    // Scale-nine mode lets the button take the visible size instead of its texture's.
    cover->setScale9Enabled(true);
    cover->setContentSize(visible);
    cover->setAnchorPoint({0.0f, 0.0f});
    cover->addClickEventListener([this](engine::Ref*) { nextPage(); });
    addChild(cover);
    showPage();
    return true;
}

void CommunityGuide::showPage() {
    if (engine::Node* old = getChildByName(PAGE_NAME)) {
        old->removeFromParent();
    }
    std::string file = PAGE_FOLDER;
    // Pages count from 0 but files from 1, so mPage 0 loads guide_1.png.
    file += std::to_string(mPage + 1);
    file += PAGE_SUFFIX;
    // Without its picture a page stays empty, yet taps still move on.
    if (engine::Sprite* page = engine::Sprite::create(CommunityFiles::asset(file))) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        page->setPosition(visible.width / 2.0f, visible.height / 2.0f);
        page->setName(PAGE_NAME);
        addChild(page, 1);
    }
}

void CommunityGuide::nextPage() {
    if (mFinished) {
        return;
    }
    ++mPage;
    if (mPage < PAGE_COUNT) {
        showPage();
        return;
    }
    mFinished = true;
    if (mFinishCallback) {
        // The callback may remove this layer: keep it alive until the call is over.
        retain();
        // The copy keeps the running function alive even if the callback replaces mFinishCallback.
        const std::function<void()> callback = mFinishCallback;
        callback();
        release();
    }
}
