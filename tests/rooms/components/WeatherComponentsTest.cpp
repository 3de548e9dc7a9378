// The weather, window, handrail and swing components.
#include "ComponentTestScene.h"

#include "bridge/channel/HostSender.h"
#include "rooms/components/BalconyWeather.h"
#include "rooms/components/BedRoomWeather.h"
#include "rooms/components/BedRoomWindow.h"
#include "rooms/components/Handrail.h"
#include "rooms/components/SwingClosed.h"
#include "rooms/components/SwingFar.h"
#include "rooms/components/Weather.h"
#include "rooms/components/Window.h"
#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/armature/Armature.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <rapidjson/document.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using roomstest::ComponentTestScene;
using tivoro::BalconyWeather;
using tivoro::ComponentButton;
using tivoro::Weather;

// The text is copied while it is parsed, so the document outlives its argument. Parse errors are
// not checked here; a malformed literal in a table would only show up as a refused attribute
// further on.
rapidjson::Document json(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

// Builds the report by plain concatenation, without escaping, so neither argument may hold a quote
// or a backslash. report("day", "rain") gives {"TIME":"day","TYPE":"rain"}.
std::string report(const std::string& time, const std::string& type) {
    return R"({"TIME":")" + time + R"(","TYPE":")" + type + "\"}";
}

// Takes the type before the time, the reverse of report(). Frames count from 1: framePath("rain",
// "day", 2) gives stage/default/weather/weather_rain_day_2_w366h559.png.
std::string framePath(const std::string& type, const std::string& time, int n) {
    return "stage/default/weather/weather_" + type + "_" + time + "_" + std::to_string(n) + "_w366h559.png";
}

class WeatherComponentsTest : public ComponentTestScene {};

TEST_F(WeatherComponentsTest, WindowsHandrailAndSwingsStandInPlaceAndOnlyWindowsTakeTaps) {
    // One row per component. The create functions all return the common ComponentButton pointer,
    // so a single loop can check every kind.
    struct Case {
        const char* id;
        std::function<ComponentButton*()> create;
        std::string defaultPicture;
        // Whether the default picture is already on the button right after creation; if not, the
        // button's normal file is still empty.
        bool loaded;
        engine::Vec2 position;
        bool tappable;
    };
    const std::vector<Case> cases = {
        {"window",
         [] { return tivoro::Window::create(); },
         asset("person/figure/keting/0/wallpaper/window.png"),
         false,
         {270, 1238},
         true},
        {"bedRoomWindow",
         [] { return tivoro::BedRoomWindow::create(); },
         asset("person/figure/woshi/0/wallpaper/window.png"),
         false,
         {270, 1238},
         true},
        {"handrail",
         [] { return tivoro::Handrail::create(); },
         asset("person/figure/balcony/0/handrail/handrail.png"),
         true,
         {540, 831},
         false},
        {"swingfar",
         [] { return tivoro::SwingFar::create(); },
         asset("person/figure/balcony/0/swing/swingfar.png"),
         true,
         {702, 880},
         false},
        {"swingclosed",
         [] { return tivoro::SwingClosed::create(); },
         asset("person/figure/balcony/0/swing/swingclosed.png"),
         true,
         {700, 880},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ComponentButton* component = c.create();
        // ComponentButton is cast to Node at run time, because the table knows the component only
        // by its button interface.
        add(dynamic_cast<engine::Node*>(component));
        engine::ui::Button* button = component->getButton();
        EXPECT_EQ(component->getDefaultBackgroundPicture(), c.defaultPicture);
        EXPECT_EQ(button->getNormalFile(), c.loaded ? c.defaultPicture : std::string());
        EXPECT_EQ(button->getPosition(), c.position);
        // Windows wait for a listener; the handrail and the swings never take touches.
        EXPECT_FALSE(button->isEnabled() && button->isTouchEnabled());
        // The windows start without a picture, so each component is given its default one before
        // it is tapped.
        EXPECT_TRUE(component->setBackgroundPicture(c.defaultPicture));
        // The listener must be accepted even by the components that ignore taps; what differs is
        // whether it runs. It sends a host message so that a tap can be counted.
        ASSERT_TRUE(component->setClickEventListener(
            [](ComponentButton*) { tivoro::sendTransitionMessage("balcony", "window"); }));
        // Drops whatever was sent before, so that the count below comes from this tap alone.
        clearSent();
        tap(c.position);
        EXPECT_EQ(sent().size(), c.tappable ? 1u : 0u);
        // The two windows share position (270, 1238). One left in the scene with its listener
        // could answer the tap meant for the next, so each is removed before the next row.
        dynamic_cast<engine::Node*>(component)->removeFromParent();
    }
}

// Both weathers are in the scene together and nearly cover each other, with centres at y 1308 and
// 1280. The final tap therefore also shows that the bedroom's disabled button does not keep the
// touch from the living room's.
TEST_F(WeatherComponentsTest, TheRoomWeathersAreTappedLikeOtherComponents) {
    auto* living = add(Weather::create());
    auto* bedroom = add(tivoro::BedRoomWeather::create());
    EXPECT_EQ(living->getButton()->getNormalFile(), Weather::DEFAULT_PICTURE);
    EXPECT_EQ(living->getButton()->getZoomScale(), ComponentButton::ZOOM_SCALE);
    EXPECT_EQ(living->getButton()->getPosition(), engine::Vec2(260, 1308));
    EXPECT_EQ(living->getAnimationSprite()->getPosition(), engine::Vec2(260, 1308));
    EXPECT_EQ(living->getPinkLight()->getPosition(), engine::Vec2(568, 1105));
    EXPECT_EQ(living->getPinkLight()->getScale(), 2.0f);
    EXPECT_FALSE(living->getPinkLight()->isVisible());
    EXPECT_EQ(bedroom->getButton()->getNormalFile(), tivoro::BedRoomWeather::DEFAULT_PICTURE);
    EXPECT_EQ(bedroom->getButton()->getPosition(), engine::Vec2(260, 1280));
    EXPECT_EQ(bedroom->getButton()->getZoomScale(), ComponentButton::ZOOM_SCALE);
    // No listener has been set on the bedroom weather, and its button stays disabled until the end
    // of the test.
    EXPECT_FALSE(bedroom->getButton()->isEnabled());

    living->setClickEventListener(
        [](ComponentButton*) { tivoro::sendTransitionMessage("livingRoom", "weather"); });
    // The point is 92 above the living room's centre and 120 above the bedroom's. Exactly one
    // message is expected, from the living room's listener.
    tap({260, 1400});
    bedroom->removeFromParent();
    EXPECT_EQ(sent(), std::vector<std::string>{transition("livingRoom", "weather")});
}

// One weather goes through all the rows, so their order matters: a refused row must still show
// what the last accepted row left behind.
TEST_F(WeatherComponentsTest, TheLivingRoomWeatherLoopsTheFramesOfTheReport) {
    auto* weather = add(Weather::create());
    struct Case {
        const char* id;
        std::string attr;
        bool taken;
        // The weather shown afterwards, and whether the room is lit pink.
        std::string type;
        std::string time;
        bool pink;
    };
    // Pink light needs both day and one of cloudy, fine or gale; rain and snow by day stay unlit,
    // and so do fine and cloudy by night. From otherMember to notAnObject every report is refused,
    // so these rows repeat cloudy, night and no pink from cloudyByNight. That row also swaps the
    // members to show that their order is free. The last row proves that a valid report is still
    // taken after the refusals.
    const std::vector<Case> cases = {
        {"rainByDay", report("day", "rain"), true, "rain", "day", false},
        {"cloudyByDay", report("day", "cloudy"), true, "cloudy", "day", true},
        {"fineByDay", report("day", "fine"), true, "fine", "day", true},
        {"galeByDay", report("day", "gale"), true, "gale", "day", true},
        {"fineByNight", report("night", "fine"), true, "fine", "night", false},
        {"snowByDay", report("day", "snow"), true, "snow", "day", false},
        {"cloudyByNight", R"({"TYPE":"cloudy","TIME":"night"})", true, "cloudy", "night", false},
        {"otherMember", R"({"TIME":"day","TYPE":"fine","WIND":"3"})", false, "cloudy", "night", false},
        {"numberMember", R"({"TIME":"day","TYPE":7})", false, "cloudy", "night", false},
        {"noFrames", report("day", "hail"), false, "cloudy", "night", false},
        {"leavesTheFolder", report("day", "../../../person/figure/keting/0/wallpaper/window.png#"), false,
         "cloudy", "night", false},
        {"notAnObject", R"(["day","fine"])", false, "cloudy", "night", false},
        {"backByDay", report("day", "gale"), true, "gale", "day", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(weather->setAttr(Weather::ATTR_WEATHER, json(c.attr)), c.taken);
        // The button carries the first frame of the loop, which makes its file name a simple sign
        // of the type and time in force.
        EXPECT_EQ(weather->getButton()->getNormalFile(), framePath(c.type, c.time, 1));
        EXPECT_EQ(weather->getPinkLight()->isVisible(), c.pink);
        // Exactly one action: a new report replaces the running loop instead of adding a second,
        // and a refused one leaves the loop running.
        EXPECT_EQ(weather->getAnimationSprite()->getNumberOfRunningActions(), 1u);
    }
    // The text form of "weather" is not known; "backgroundPicture" is.
    EXPECT_FALSE(weather->setAttr(Weather::ATTR_WEATHER, std::string("fine")));
    // The name is checked as well as the content: the same report was taken as fineByDay under
    // ATTR_WEATHER.
    EXPECT_FALSE(weather->setAttr("time", json(report("day", "fine"))));
}

TEST_F(WeatherComponentsTest, TheFramesChangeEveryThreeTenthsOfASecond) {
    auto* weather = add(Weather::create());
    ASSERT_TRUE(weather->setAttr(Weather::ATTR_WEATHER, json(report("night", "storm"))));
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // Compares texture pointers. The cache hands back the same texture for a path it has already
    // loaded, so equal pointers mean that frame n is on show.
    const auto showing = [&](int n) {
        return weather->getAnimationSprite()->getTexture() ==
               textures->addImage(framePath("storm", "night", n));
    };
    // A tiny step starts the animation and puts the time just past a frame boundary, so the later
    // checks do not fall exactly on a change.
    step(0.01f);
    EXPECT_TRUE(showing(1));
    // Now at 0.31 s, inside the second frame, which lasts from 0.3 to 0.6 s.
    stepFor(0.3);
    EXPECT_TRUE(showing(2));
    // Now at 1.81 s. Six frames of 0.3 s take 1.8 s, so the loop has just begun again with the
    // first.
    stepFor(1.5);
    EXPECT_TRUE(showing(1));
}

// A weather needs all six frames before it is taken. With five of them the report is refused and
// the running loop is not disturbed; once the sixth exists, the same report succeeds.
TEST_F(WeatherComponentsTest, AMissingFrameKeepsTheWeatherThatIsShown) {
    // Declared before the builder that writes into it, so the folder is destroyed after the
    // builder.
    stagetest::TempDir folder;
    stagetest::FixtureBuilder frames(folder.path());
    for (int n = 1; n <= 5; ++n) {
        frames.picture(framePath("hail", "day", n), 8, 8, engine::Color4B(255, 255, 255, 255));
    }
    // Makes the relative frame paths resolve inside the temporary folder too, beside the usual
    // pictures.
    engine::FileUtils::getInstance()->addSearchPath(folder.path(), true);
    auto* weather = add(Weather::create());
    ASSERT_TRUE(weather->setAttr(Weather::ATTR_WEATHER, json(report("day", "rain"))));
    step(0.01f);

    EXPECT_FALSE(weather->setAttr(Weather::ATTR_WEATHER, json(report("day", "hail"))));
    EXPECT_EQ(weather->getButton()->getNormalFile(), framePath("rain", "day", 1));
    // The rain goes on with its second frame.
    stepFor(0.3);
    EXPECT_EQ(weather->getAnimationSprite()->getTexture(),
              engine::Director::getInstance()->getTextureCache()->addImage(framePath("rain", "day", 2)));

    // The sixth frame appears only after the refusal, so the next call also shows that the earlier
    // failure is not remembered.
    frames.picture(framePath("hail", "day", 6), 8, 8, engine::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(weather->setAttr(Weather::ATTR_WEATHER, json(report("day", "hail"))));
    EXPECT_EQ(weather->getButton()->getNormalFile(), framePath("hail", "day", 1));
}

// Here the attribute is plain text under the name "time", not a JSON report. The first row leaves
// the default day picture, so the refused rows after it can show that night stays.
TEST_F(WeatherComponentsTest, TheBedroomSkyIsDayOrNight) {
    auto* weather = add(tivoro::BedRoomWeather::create());
    struct Case {
        const char* name;
        const char* value;
        bool taken;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"time", "night", true, tivoro::BedRoomWeather::NIGHT_PICTURE},
        {"time", "evening", false, tivoro::BedRoomWeather::NIGHT_PICTURE},
        {"time", "", false, tivoro::BedRoomWeather::NIGHT_PICTURE},
        {"backgroundPicture", "stage/default/bedRoom/bedroom_weather_day.png", false,
         tivoro::BedRoomWeather::NIGHT_PICTURE},
        {"time", "day", true, tivoro::BedRoomWeather::DEFAULT_PICTURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        EXPECT_EQ(weather->setAttr(c.name, std::string(c.value)), c.taken);
        EXPECT_EQ(weather->getButton()->getNormalFile(), c.shown);
    }
}

// What the balcony shows: the sky picture and the weather's and the trees' movements.
struct Sky {
    std::string sky;
    std::string weather;
    std::string trees;
    // Compares all three names, so one EXPECT_EQ checks the sky, the weather and the trees
    // together.
    bool operator==(const Sky&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as Sky. A failed
// comparison then prints the three names instead of raw bytes.
void PrintTo(const Sky& sky, std::ostream* out) {
    *out << sky.sky << " / " << sky.weather << " / " << sky.trees;
}

// The balcony on a clock of our own, 1 January 2026 in a zone one hour east of UTC.
class BalconyWeatherTest : public ComponentTestScene {
protected:
    // The clock is replaced before any test body runs, because a balcony reads the hour when it is
    // created.
    void SetUp() override {
        ComponentTestScene::SetUp();
        engine::Clock::set(&mClock);
    }
    // The engine holds only a pointer to mClock, which dies with the fixture, so the pointer is
    // taken back first.
    void TearDown() override {
        engine::Clock::set(nullptr);
        ComponentTestScene::TearDown();
    }

    // Sets the local time of day and nothing else: no timer runs until the scene is stepped.
    void at(int hour, int minute = 0) { mClock.setLocal(2026, 1, 1, hour, minute); }

    static Sky skyOf(const BalconyWeather* balcony) {
        return {balcony->getSky()->getFileName(),
                balcony->getWeatherArmature()->getAnimation()->getCurrentMovementID(),
                balcony->getTreesArmature()->getAnimation()->getCurrentMovementID()};
    }

    // The second value is the zone's offset in minutes. The start value hardly matters, as each
    // test calls at() before it creates a balcony.
    engine::ManualClock mClock{0, 60};
};

TEST_F(BalconyWeatherTest, TheSkyFollowsTheHourOfTheDay) {
    const std::string dusk = BalconyWeather::SKY_DUSK_PICTURE;
    const std::string day = BalconyWeather::SKY_DAY_PICTURE;
    const std::string night = BalconyWeather::SKY_NIGHT_PICTURE;
    struct Case {
        int hour;
        int minute;
        const char* type;
        Sky sky;
    };
    // Each boundary hour belongs to the period it opens: dusk runs from 5:00 to 6:59 and from
    // 17:00 to 18:59, day lies between them and night covers the rest. Only fine weather tells
    // sunrise from sunset; the other types play their day movement at dusk, as with rain at 17:30.
    // Gale makes the trees swing. Storm ignores the hour: 12:00 and 5:00 give the same sky and
    // nightSwing.
    const std::vector<Case> cases = {
        {4, 59, "fine", {night, "nightFine", "nightQuiet"}},
        {5, 0, "fine", {dusk, "sunrise", "duskQuiet"}},
        {6, 59, "fine", {dusk, "sunrise", "duskQuiet"}},
        {7, 0, "fine", {day, "dayFine", "dayQuiet"}},
        {16, 59, "fine", {day, "dayFine", "dayQuiet"}},
        {17, 0, "fine", {dusk, "sunset", "duskQuiet"}},
        {18, 59, "fine", {dusk, "sunset", "duskQuiet"}},
        {19, 0, "fine", {night, "nightFine", "nightQuiet"}},
        {0, 0, "fine", {night, "nightFine", "nightQuiet"}},
        {5, 0, "gale", {dusk, "dayGale", "duskSwing"}},
        {12, 0, "gale", {day, "dayGale", "daySwing"}},
        {23, 0, "gale", {night, "nightGale", "nightSwing"}},
        {17, 30, "rain", {dusk, "dayRain", "duskQuiet"}},
        {12, 0, "rain", {day, "dayRain", "dayQuiet"}},
        {2, 0, "rain", {night, "nightRain", "nightQuiet"}},
        {6, 0, "cloudy", {dusk, "dayCloudy", "duskQuiet"}},
        {8, 0, "cloudy", {day, "dayCloudy", "dayQuiet"}},
        {20, 0, "cloudy", {night, "nightCloudy", "nightQuiet"}},
        {18, 0, "snow", {dusk, "daySnow", "duskQuiet"}},
        {9, 0, "snow", {day, "daySnow", "dayQuiet"}},
        {22, 0, "snow", {night, "nightSnow", "nightQuiet"}},
        {12, 0, "storm", {BalconyWeather::SKY_STORM_PICTURE, "storm", "nightSwing"}},
        {5, 0, "storm", {BalconyWeather::SKY_STORM_PICTURE, "storm", "nightSwing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        at(c.hour, c.minute);
        auto* balcony = add(BalconyWeather::create());
        // The hour is local. In the 0:00 row it is 23:00 in UTC, so reading UTC by mistake would
        // fail here.
        EXPECT_EQ(balcony->getHourInDay(), c.hour);
        // A report without TIME is enough, and the sky changes within the call, with no step of
        // the scene.
        ASSERT_TRUE(balcony->setAttr(BalconyWeather::ATTR_WEATHER,
                                     json(R"({"TYPE":")" + std::string(c.type) + "\"}")));
        EXPECT_EQ(skyOf(balcony), c.sky);
        balcony->removeFromParent();
    }
}

TEST_F(BalconyWeatherTest, ItStartsFineWithTheTreesOverTheWeatherOverTheSky) {
    at(12);
    auto* balcony = add(BalconyWeather::create());
    EXPECT_EQ(balcony->getPosition(), engine::Vec2(540, 1243));
    EXPECT_EQ(balcony->getWeatherType(), "fine");
    EXPECT_EQ(skyOf(balcony), (Sky{BalconyWeather::SKY_DAY_PICTURE, "dayFine", "dayQuiet"}));
    // The order of the children is the drawing order, from back to front.
    EXPECT_EQ(balcony->getChildren(),
              (std::vector<engine::Node*>{balcony->getSky(), balcony->getWeatherArmature(),
                                          balcony->getTreesArmature()}));
    EXPECT_EQ(balcony->getWeatherArmature()->getArmatureName(), "weather");
    EXPECT_EQ(balcony->getTreesArmature()->getArmatureName(), "trees");
    // No button: pictures and taps do not apply.
    EXPECT_EQ(balcony->getButton(), nullptr);
    EXPECT_FALSE(balcony->setAttr("backgroundPicture", BalconyWeather::SKY_DAY_PICTURE));
    EXPECT_FALSE(balcony->setClickEventListener([](ComponentButton*) {}));
}

TEST_F(BalconyWeatherTest, TheHostsReportGivesOnlyTheType) {
    at(12);
    auto* balcony = add(BalconyWeather::create());
    struct Case {
        const char* id;
        std::string attr;
        bool taken;
        std::string type;
        Sky sky;
    };
    const Sky dayRain{BalconyWeather::SKY_DAY_PICTURE, "dayRain", "dayQuiet"};
    // The rows build on each other. TIME is accepted but has no effect: "night" at noon still
    // gives the day sky. An extra member refuses the whole report, so its valid "snow" is not
    // taken either. An unknown type is accepted and stored while the sky stays at dayRain, which
    // is why the last row expects "hail" beside a rainy sky.
    const std::vector<Case> cases = {
        {"nightAtNoonIsDay", report("night", "rain"), true, "rain", dayRain},
        {"otherMember", R"({"TYPE":"snow","WHEN":"now"})", false, "rain", dayRain},
        {"numberType", R"({"TYPE":3})", false, "rain", dayRain},
        {"onlyTimeKeepsType", R"({"TIME":"day"})", true, "rain", dayRain},
        {"unknownTypeIsStored", report("day", "hail"), true, "hail", dayRain},
        {"notAnObject", R"("snow")", false, "hail", dayRain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(balcony->setAttr(BalconyWeather::ATTR_WEATHER, json(c.attr)), c.taken);
        EXPECT_EQ(balcony->getWeatherType(), c.type);
        EXPECT_EQ(skyOf(balcony), c.sky);
    }
    EXPECT_FALSE(balcony->setAttr("sky", json(report("day", "snow"))));
}

// Two times are at work: at() moves the clock that gives the hour, while step() moves the
// scheduler that fires the timer. Neither moves the other.
TEST_F(BalconyWeatherTest, ItsOwnTimerFollowsTheClockEveryTwentyMinutes) {
    at(16, 50);
    auto* balcony = add(BalconyWeather::create());
    EXPECT_TRUE(balcony->isScheduled(BalconyWeather::UPDATE_KEY));
    EXPECT_EQ(skyOf(balcony).weather, "dayFine");

    // Past the dusk boundary the sky waits for the next tick, at most 1200 s later.
    at(17, 5);
    // Half of the 1200 s interval: the clock already says 17:05, but no tick has come, so the day
    // movement stays. The second 600 s completes the interval.
    step(600);
    EXPECT_EQ(skyOf(balcony).weather, "dayFine");
    step(600);
    EXPECT_EQ(skyOf(balcony), (Sky{BalconyWeather::SKY_DUSK_PICTURE, "sunset", "duskQuiet"}));

    // A type it does not know leaves the sky as it is, tick after tick, until a known one comes.
    ASSERT_TRUE(balcony->setAttr(BalconyWeather::ATTR_WEATHER, json(report("day", "hail"))));
    at(20);
    // This tick comes at 20:00, when a known type would bring night, yet the stored "hail" leaves
    // the sunset in place.
    step(1200);
    EXPECT_EQ(skyOf(balcony).weather, "sunset");
    // A known type takes effect at once, without waiting for a tick, and uses the present hour, so
    // snow at 20:00 goes straight to night.
    ASSERT_TRUE(balcony->setAttr(BalconyWeather::ATTR_WEATHER, json(report("day", "snow"))));
    EXPECT_EQ(skyOf(balcony), (Sky{BalconyWeather::SKY_NIGHT_PICTURE, "nightSnow", "nightQuiet"}));
}

} // namespace
