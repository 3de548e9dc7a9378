#pragma once

#include "PictureFixtures.h"
#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Node.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace stagetest {

// Opaque colours the drawing tests paint with.
namespace colors {
inline constexpr engine::Color4B kRed(255, 0, 0, 255);
inline constexpr engine::Color4B kGreen(0, 255, 0, 255);
inline constexpr engine::Color4B kBlue(0, 0, 255, 255);
inline constexpr engine::Color4B kWhite(255, 255, 255, 255);
inline constexpr engine::Color4B kBlack(0, 0, 0, 255);
} // namespace colors

// A fresh director and file search path per test, a temporary folder for pictures, and a canvas that
// renders a tree and reads its pixels back counted from the lower left.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->addSearchPath(mDir.path(), true);
        engine::FileUtils::getInstance()->setWritablePath(mDir.path());
    }
    void TearDown() override {
        engine::ReleasePool::getInstance().drain();
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // Writes a PNG fixture into the temporary folder and returns its full path.
    std::string png(const std::string& name, const Picture& picture) {
        EXPECT_TRUE(picture.writePng(mDir.file(name)));
        return mDir.file(name);
    }

    // Renders a tree onto an opaque black canvas of the given size.
    void render(engine::Node* root, int width, int height) {
        mRenderer.setClearColor(engine::Color4F(0, 0, 0, 1));
        mRenderer.render(root, engine::Size(static_cast<float>(width), static_cast<float>(height)));
    }
    engine::Color4B pixel(int x, int y) const {
        engine::Texture2D* frame = mRenderer.getFrame();
        return frame->readPixel(x, frame->getPixelsHigh() - 1 - y);
    }

    TempDir mDir;
    engine::Renderer mRenderer;
};

inline bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace stagetest

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine
