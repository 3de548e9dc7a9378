/*
 * Shows the weather as a looping sprite over a button, with an optional pink light. A report
 * passes through WeatherReport::read(), a check of its parts and a search for all its frame files
 * before the button, light or sprite is touched, so a rejected report leaves the previous weather
 * running.
 */
#include "rooms/components/Weather.h"

#include "common/AssetPath.h"

#include <engine/ActionInterval.h>
#include <engine/Animation.h>
#include <engine/FileUtils.h>
#include <engine/Sprite.h>
#include <engine/ui/ImageView.h>

#include <algorithm>
#include <vector>

namespace tivoro {

const std::string Weather::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/weather/weather_fine_day_1_w366h559.png");
const std::string Weather::PINK_LIGHT_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/pink_light_pink_w494h490.png");
const std::string Weather::FRAME_PREFIX = RoomComponentAssets::asset("default/weather/weather_");
const int Weather::FRAME_COUNT = 6;
const float Weather::FRAME_SECONDS = 0.3f;
// Six frames of 0.3 seconds make a loop of 1.8 seconds, so this many loops last about 20 days.
const unsigned Weather::FRAME_LOOPS = 1000000;
const std::array<std::string, 3> Weather::PINK_LIGHT_TYPES = {"fine", "gale", "cloudy"};
const engine::Vec2 Weather::POSITION{260.0f, 1308.0f};
const engine::Vec2 Weather::PINK_LIGHT_POSITION{568.0f, 1105.0f};
const float Weather::PINK_LIGHT_SCALE = 2.0f;

bool WeatherReport::read(const rapidjson::Value& value, WeatherReport& report) {
    if (!value.IsObject()) {
        return false;
    }
    for (const auto& member : value.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        // One unknown or non-text member rejects the whole report, though members read earlier
        // stay in the output. An empty object is accepted, with both parts absent.
        if (!member.value.IsString() || (name != MEMBER_TIME && name != MEMBER_TYPE)) {
            return false;
        }
        (name == MEMBER_TIME ? report.time : report.type) =
            std::string(member.value.GetString(), member.value.GetStringLength());
    }
    return true;
}

Weather* Weather::create() {
    return createComponent<Weather>();
}

bool Weather::init() {
    if (!initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).zoomed())) {
        return false;
    }
    mAnimationSprite = engine::Sprite::create();
    // Shares the button's point, so the frames play where the button's picture stands.
    mAnimationSprite->setPosition(POSITION);
    addChild(mAnimationSprite);
    mPinkLight = engine::ui::ImageView::create(PINK_LIGHT_PICTURE);
    mPinkLight->setPosition(PINK_LIGHT_POSITION);
    mPinkLight->setScale(PINK_LIGHT_SCALE);
    mPinkLight->setVisible(false);
    addChild(mPinkLight);
    return true;
}

bool Weather::setAttr(const std::string& name, const rapidjson::Value& value) {
    WeatherReport report;
    if (name != ATTR_WEATHER || !WeatherReport::read(value, report)) {
        return false;
    }
    const std::string time = report.time.value_or(std::string());
    const std::string type = report.type.value_or(std::string());
    // The report names files: a part that could leave the weather folder finds no frame.
    if (!AssetPath::checkParts({&type, &time})) {
        return false;
    }
    std::vector<std::string> frames;
    for (int n = 1; n <= FRAME_COUNT; ++n) {
        // Type "fine" and time "day" give "stage/default/weather/weather_fine_day_1_w366h559.png"
        // for n = 1, and so on up to 6.
        frames.push_back(FRAME_PREFIX + type + "_" + time + "_" + std::to_string(n) + FRAME_SUFFIX);
        if (!engine::FileUtils::getInstance()->isFileExist(frames.back())) {
            return false;
        }
    }
    auto* animation = engine::Animation::create();
    for (const std::string& frame : frames) {
        animation->addSpriteFrameWithFile(frame);
    }
    animation->setDelayPerUnit(FRAME_SECONDS);
    // The button takes the first frame, so its picture matches the weather played over it.
    setBackgroundPicture(frames.front());
    // Set on every accepted report, so the light also goes out again: "fine" by "day" shows it,
    // "fine" with any other time hides it.
    mPinkLight->setVisible(time == TIME_DAY && std::find(PINK_LIGHT_TYPES.begin(), PINK_LIGHT_TYPES.end(),
                                                         type) != PINK_LIGHT_TYPES.end());
    // Ends the loop of the previous report, which would otherwise keep changing the same sprite's
    // frames alongside the new one.
    mAnimationSprite->stopAllActions();
    mAnimationSprite->runAction(engine::Repeat::create(engine::Animate::create(animation), FRAME_LOOPS));
    return true;
}

} // namespace tivoro
