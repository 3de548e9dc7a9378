#pragma once

#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/Geometry.h>
#include <engine/Image.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace stagetest {

// A fresh director running a 480 x 320 scene, and pictures written on demand to a temporary folder.
class UiFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 320;

    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(WIDTH, HEIGHT);
        director->setDesignResolutionSize(WIDTH, HEIGHT, engine::ResolutionPolicy::EXACT_FIT);
        mScene = engine::Scene::create();
        director->runWithScene(mScene);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    // A PNG of the size painted pixel by pixel (x, y from the upper left); returns its path.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<engine::Color4B(int x, int y)>& paint) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Color4B c = paint(x, y);
                uint8_t* p =
                    &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), width, height));
        const std::string path = mDir.file(name);
        EXPECT_TRUE(image->saveToFile(path, false));
        return path;
    }
    std::string picture(const std::string& name, int width, int height, engine::Color4B color) {
        return picture(name, width, height, [color](int, int) { return color; });
    }

    // Renders the running scene and reads the pixel at a design point (y up).
    engine::Color4B pixelAt(float x, float y) {
        mRenderer.render(mScene, engine::Size(WIDTH, HEIGHT));
        return mRenderer.getFrame()->readPixel(static_cast<int>(x), HEIGHT - 1 - static_cast<int>(y));
    }

    TempDir mDir;
    engine::Scene* mScene = nullptr;
    engine::Renderer mRenderer;
};

} // namespace stagetest
