#include "PlaceholderPainter.h"

#include <engine/DrawNode.h>
#include <engine/Image.h>
#include <engine/Label.h>
#include <engine/RefPtr.h>
#include <engine/RenderTexture.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace demoassets {

namespace {

constexpr const char* FONT = "sans-serif";
// In pixels, and the least width of the frames of boards and windows. Backdrops and animation
// frames use it as it is, furniture takes half of it for its outline.
constexpr float BORDER = 4.0f;
constexpr float MIN_FONT_SIZE = 8.0f;
constexpr float MAX_FONT_SIZE = 72.0f;
// Of the picture's height, and of the width per character.
constexpr float FONT_HEIGHT_SHARE = 0.28f;
// For example, "balcony" on a 140 by 140 button gets 140 * 1.7 / 7 = 34 by width and 140 * 0.28 =
// 39.2 by height, and the smaller one, 34, is used.
constexpr float FONT_WIDTH_PER_CHARACTER = 1.7f;
constexpr int ROUND_SEGMENTS = 48;

struct Look {
    engine::Color4F fill;
    engine::Color4F edge;
};

// One colour per kind.
Look lookOf(Kind kind) {
    // Takes the usual 0 to 255 parts and scales them to the 0 to 1 range of Color4F. Alpha is
    // opaque unless given; 110 comes to about 0.43.
    const auto rgb = [](int r, int g, int b, int a = 255) {
        return engine::Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    };
    switch (kind) {
    case Kind::BACKDROP:
        return {rgb(236, 222, 196), rgb(150, 120, 90)};
    case Kind::FURNITURE:
        return {rgb(196, 140, 92), rgb(96, 60, 30)};
    case Kind::BUTTON:
        return {rgb(120, 190, 240), rgb(30, 90, 160)};
    case Kind::BADGE:
        return {rgb(230, 50, 60), rgb(140, 10, 20)};
    case Kind::BOARD:
        return {rgb(250, 236, 150), rgb(170, 120, 40)};
    case Kind::WINDOW:
        return {rgb(250, 250, 250), rgb(120, 120, 130)};
    case Kind::SKY:
        return {rgb(150, 205, 245), rgb(90, 150, 210)};
    case Kind::ANIMATION_FRAME:
        return {rgb(170, 215, 235), rgb(60, 110, 150)};
    case Kind::GLOW:
        return {rgb(255, 160, 200, 110), rgb(255, 120, 170, 160)};
    case Kind::GLYPH:
        return {rgb(255, 255, 255), rgb(255, 255, 255)};
    case Kind::FLOOR_TILE:
        return {rgb(222, 196, 150), rgb(176, 146, 104)};
    case Kind::SHADE:
        return {rgb(20, 20, 40, 110), rgb(20, 20, 40, 110)};
    case Kind::CLEAR:
        // CLEAR leaves the switch for the fully transparent pair below. Without a default case, a
        // compiler that warns about unhandled enum values can point out a kind added later.
        break;
    }
    return {rgb(0, 0, 0, 0), rgb(0, 0, 0, 0)};
}

// Moves each colour part 45 percent of the way to 1 and keeps alpha. The sky's red of 150 becomes
// 150 + 105 * 0.45, about 197, and a part already at 1 stays there, so no clamping is needed.
engine::Color4F lighter(const engine::Color4F& colour) {
    return {colour.r + (1 - colour.r) * 0.45f, colour.g + (1 - colour.g) * 0.45f,
            colour.b + (1 - colour.b) * 0.45f, colour.a};
}

// An ellipse-like shape with flat sides, inside the box with a margin, so that the corners stay clear.
std::vector<engine::Vec2> roundedShape(float width, float height, float margin) {
    std::vector<engine::Vec2> points;
    const engine::Vec2 centre(width / 2, height / 2);
    const float rx = width / 2 - margin;
    const float ry = height / 2 - margin;
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
        const double angle = 2 * M_PI * i / ROUND_SEGMENTS;
        // A superellipse (exponent 4): fuller than an ellipse, still with clear corners.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The square root makes x and y satisfy x^4 + y^4 = 1. At 45 degrees it turns 0.71 into
        // 0.84, which pushes the outline towards the corner. The root is taken of the absolute
        // value and copysign puts the sign back, as a negative cosine has no real root.
        const double x = std::copysign(std::sqrt(std::abs(c)), c);
        const double y = std::copysign(std::sqrt(std::abs(s)), s);
        points.emplace_back(centre.x + static_cast<float>(x) * rx, centre.y + static_cast<float>(y) * ry);
    }
    return points;
}

// Six percent of the shorter side, but at least BORDER: 420 by 600 gives 25.2. drawShape and build
// both call this, so that the name stays on the top bar when the share changes.
float windowFrame(float width, float height) {
    return std::max(BORDER, std::min(width, height) * 0.06f);
}

void drawShape(engine::DrawNode* shapes, Kind kind, float width, float height) {
    const Look look = lookOf(kind);
    const engine::Vec2 origin(0, 0);
    const engine::Vec2 corner(width, height);
    switch (kind) {
    case Kind::BACKDROP:
    case Kind::ANIMATION_FRAME:
        shapes->drawSolidRect(origin, corner, look.fill);
        shapes->drawSolidRect(origin, engine::Vec2(width, BORDER), look.edge);
        shapes->drawSolidRect(engine::Vec2(0, height - BORDER), corner, look.edge);
        shapes->drawSolidRect(origin, engine::Vec2(BORDER, height), look.edge);
        shapes->drawSolidRect(engine::Vec2(width - BORDER, 0), corner, look.edge);
        break;
    case Kind::SKY:
        shapes->drawSolidRect(origin, corner, look.fill);
        // The origin is the lower left corner and y grows upwards, so this is the upper half. It
        // must follow the full fill, which would otherwise cover it.
        shapes->drawSolidRect(engine::Vec2(0, height / 2), corner, lighter(look.fill));
        break;
    case Kind::SHADE:
        shapes->drawSolidRect(origin, corner, look.fill);
        break;
    case Kind::FURNITURE: {
        const std::vector<engine::Vec2> points = roundedShape(width, height, std::min(width, height) * 0.04f);
        shapes->drawPolygon(points.data(), static_cast<int>(points.size()), look.fill, BORDER / 2, look.edge);
        break;
    }
    case Kind::BUTTON:
    case Kind::BADGE:
    case Kind::GLOW: {
        const float radius = std::min(width, height) / 2;
        // The edge is a full disc, and the smaller fill disc over it leaves a ring of 12 percent
        // of the radius. Swapping the two calls would hide the fill.
        shapes->drawSolidCircle(engine::Vec2(width / 2, height / 2), radius, 0, ROUND_SEGMENTS, look.edge);
        shapes->drawSolidCircle(engine::Vec2(width / 2, height / 2), radius * 0.88f, 0, ROUND_SEGMENTS,
                                look.fill);
        break;
    }
    case Kind::BOARD: {
        const float frame = std::max(BORDER, std::min(width, height) * 0.08f);
        shapes->drawSolidRect(origin, corner, look.edge);
        shapes->drawSolidRect(engine::Vec2(frame, frame), engine::Vec2(width - frame, height - frame),
                              look.fill);
        break;
    }
    case Kind::WINDOW: {
        // Four bars and a middle post are painted in the edge colour alone; the fill is left out,
        // so the panes stay transparent.
        const float frame = windowFrame(width, height);
        shapes->drawSolidRect(origin, engine::Vec2(width, frame), look.edge);
        shapes->drawSolidRect(engine::Vec2(0, height - frame), corner, look.edge);
        shapes->drawSolidRect(origin, engine::Vec2(frame, height), look.edge);
        shapes->drawSolidRect(engine::Vec2(width - frame, 0), corner, look.edge);
        shapes->drawSolidRect(engine::Vec2(width / 2 - frame / 2, 0),
                              engine::Vec2(width / 2 + frame / 2, height), look.edge);
        break;
    }
    case Kind::FLOOR_TILE: {
        const engine::Vec2 diamond[] = {
            {width / 2, 0}, {width, height / 2}, {width / 2, height}, {0, height / 2}};
        shapes->drawPolygon(diamond, 4, look.fill, 1.0f, look.edge);
        break;
    }
    case Kind::GLYPH:
    case Kind::CLEAR:
        break;
    }
}

float fontSizeFor(const std::string& label, float width, float height) {
    const float byHeight = height * FONT_HEIGHT_SHARE;
    const float byWidth =
        width * FONT_WIDTH_PER_CHARACTER / static_cast<float>(std::max<size_t>(label.size(), 1));
    // The lower limit wins over the fit, so a long label on a tiny picture can run past its edge.
    // Large pictures meet the upper one: "pet fight lobby" on 1920 by 1080 would get about 218 and
    // is cut to 72.
    return std::clamp(std::min(byHeight, byWidth), MIN_FONT_SIZE, MAX_FONT_SIZE);
}

} // namespace

engine::Node* PlaceholderPainter::build(Kind kind, int width, int height, const std::string& label) {
    auto* root = engine::Node::create();
    root->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    auto* shapes = engine::DrawNode::create();
    drawShape(shapes, kind, static_cast<float>(width), static_cast<float>(height));
    root->addChild(shapes);
    // Floor tiles repeat over the whole floor, so they carry no name.
    if (kind == Kind::CLEAR || kind == Kind::FLOOR_TILE || kind == Kind::SHADE || label.empty()) {
        return root;
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // A glyph fills its picture; a window's name stands on its top bar, so that its pane stays clear;
    // other labels stay inside the frame.
    const float size = kind == Kind::GLYPH    ? h * 0.85f
                       : kind == Kind::WINDOW ? windowFrame(w, h) * 0.8f
                                              : fontSizeFor(label, w, h);
    auto* text = engine::Label::createWithSystemFont(label, FONT, size, engine::Size(w, 0),
                                                     engine::TextHAlignment::CENTER);
    if (kind == Kind::GLYPH) {
        text->setTextColor(engine::Color4B(255, 255, 255, 255));
    } else {
        text->setTextColor(engine::Color4B(30, 30, 40, 255));
        text->enableOutline(engine::Color4B(255, 255, 255, 255), 2);
    }
    // For a window of 420 by 600 the bar is 25.2 high, so the name is 20.16 in size and sits at y
    // = 587.4, the middle of the bar.
    text->setPosition(w / 2, kind == Kind::WINDOW ? h - windowFrame(w, h) / 2 : h / 2);
    root->addChild(text);
    return root;
}

engine::RefPtr<engine::Image> PlaceholderPainter::render(engine::Node* tree, int width, int height) {
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(width, height));
    if (!texture) {
        return nullptr;
    }
    // Clearing with zero alpha comes before drawing, so that pixels the tree leaves alone are
    // transparent.
    texture->clear(0, 0, 0, 0);
    texture->drawNode(tree);
    return engine::adoptRef(texture->newImage());
}

bool PlaceholderPainter::save(const engine::Image& image, const std::string& path) {
    std::error_code error;
    // The error code is what tells failure here. The returned bool is also false when the folders
    // already exist, so it is not looked at.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return !error && image.saveAs(path, engine::Image::Format::PNG, true);
}

std::string PlaceholderPainter::baseName(const std::string& path) {
    // The folders are cut off before the dot is sought, so a dot in a folder name does not count:
    // "a.b/c" gives "c". Just the last suffix goes, and a path without slash or dot comes back
    // unchanged.
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace demoassets
