// The local stand-ins for the phone's services: what they show, what they answer and what they count.

#include "engine/services/services.h"

#include "engine/content/library.h"
#include "engine/input/controls.h"
#include "engine/platform/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Hears how a pack's purchase went.
class Purse final : public Component {
public:
    // Names the two handlers for the button, which sits on a child object and reports its answer
    // up to this component.
    void describe(Fields& fields) override { PRESS_HANDLERS(fields, Purse, purchaseGems_success, purchaseGems_fail); }
    // The parameter hides the member of the same name, hence `this->`.
    void purchaseGems_success(int gems) { this->gems += gems; }
    void purchaseGems_fail() { ++refusals; }

    int gems = 0;
    int refusals = 0;
};
REGISTER_COMPONENT(Purse);

/// Opens nothing: it only remembers.
class QuietDevice final : public Device {
public:
    explicit QuietDevice(std::vector<std::string>& opened) : opened_(opened) {}
    void openPage(std::string_view address) override { opened_.emplace_back(address); }
    void vibrate() override {}

private:
    // A reference, because the device is given away to the services while the test goes on reading
    // the list.
    std::vector<std::string>& opened_;
};

class Services : public WorldTest {
public:
    Services() { make("components: {Camera: {size: 10}}"); }

    // Presses and lifts before any step runs, so the tap has to be noticed although no step sees
    // the finger down.
    void tap(Vec2 pixel) {
        service<Controls>().setTouch(0, pixel, true);
        service<Controls>().liftTouch(0);
        step(2);
    }
    /// Where a canvas point shows on the screen.
    static Vec2 pixelOf(Vec2 canvasPoint) {
        // The canvas has its origin in the middle of the screen. The ratio of the widths serves
        // both axes, so {0, 0} gives the middle pixel and a canvas unit is as tall as it is wide.
        return screenPixels / 2.f + canvasPoint * (screenPixels.x / Canvas::size.x);
    }
};

TEST_F(Services, AnAdvertisementIsACardThatCountsDownRealSecondsAndTakesNoPress) {
    // The button is large enough to lie under the tap in the middle, so without the card that tap
    // would ask for a purchase.
    make(R"(
        components: {Canvas: {}, Purse: {}}
        children: {pack: {components: {Button: {size: [1000, 563], gems: 50}}}})");
    EXPECT_TRUE(isAdvertisementReady());
    initialiseAdvertisements();
    // With game time stopped, the card can count down by real time only.
    setTimeScale(0);
    showAdvertisement();
    step();
    EXPECT_TRUE(isTextOnScreen("Advertisement break"));
    EXPECT_TRUE(isTextOnScreen("2"));
    tap(pixelOf({0, 0}));
    EXPECT_EQ(serviceRequests().purchases, 0) << "the card lies over the pack";
    // The number still stands at 1 about 1.4 seconds in, and 0.2 seconds later the card is gone.
    run(1.4f);
    EXPECT_TRUE(isTextOnScreen("1"));
    run(0.2f);
    EXPECT_FALSE(isTextOnScreen("Advertisement break"));
    EXPECT_EQ(serviceRequests().ads, 1);
}

TEST_F(Services, APackOffersItsGemsAndTellsItsOwnerTheAnswer) {
    // The pack lies at 300, clear of the answers at 125 to either side, so a tap on an answer does
    // not press the pack again.
    const Ref<Object> store = make(R"(
        components: {Canvas: {}, Purse: {}}
        children: {pack: {position: [300, 0], components: {Button: {size: [100, 100], gems: 500}}}})");
    const Ref<Purse> purse = store->get<Purse>();
    const Vec2 yes = pixelOf({-125, -95});
    const Vec2 no = pixelOf({125, -95});
    // One whole round: press the pack, see the question, answer it in the given way, and see the
    // question gone.
    const auto buy = [&](const std::function<void()>& answer) {
        tap(pixelOf({300, 0}));
        EXPECT_TRUE(isTextOnScreen("Add 500 gems?"));
        EXPECT_TRUE(isTextOnScreen("Nothing is sold in this edition."));
        answer();
        step();
        EXPECT_FALSE(isTextOnScreen("Add 500 gems?"));
    };
    buy([&] { tap(yes); });
    EXPECT_EQ(purse->gems, 500);
    buy([&] { tap(no); });
    // Leaving by the Escape key counts as a refusal, as the second answer does.
    buy([&] {
        service<Controls>().setKey(*keyNamed("Escape"), true);
        service<Controls>().setKey(*keyNamed("Escape"), false);
        step();
    });
    EXPECT_EQ(purse->gems, 500);
    EXPECT_EQ(purse->refusals, 2);
    // Each question counts as a purchase request, whatever the answer: one yes and two refusals
    // make three.
    EXPECT_EQ(serviceRequests().purchases, 3);
}

TEST_F(Services, ThePrivacyPageIsTheShippedOneAndVibrationIsOnlyCounted) {
    std::vector<std::string> opened;
    setServices(nullptr, nullptr, std::make_unique<QuietDevice>(opened));
    openPrivacyPage();
    vibrate();
    vibrate();
    EXPECT_EQ(opened, std::vector<std::string>{"pages/privacy.html"});
    // The page must be among the content that ships, not merely have a name.
    EXPECT_TRUE(world->library().locate(opened.front()));
    EXPECT_EQ(serviceRequests().pages, 1);
    // The device's own vibrate does nothing, so the count is kept outside it.
    EXPECT_EQ(serviceRequests().vibrations, 2);
}

TEST_F(Services, TheShippedSettingsAskForRealAdvertisements) {
    // Reads the shipped document, as no test text has been put in its place here.
    readLaunchSettings();
    EXPECT_EQ(serviceSettings().gameId, "fablefray-rainbow-run");
    EXPECT_FALSE(serviceSettings().isTest);
}

// Read at launch, so that a broken file stops the game there and not in the first run, frame after frame.
TEST_F(Services, BrokenSettingsAreRefusedAtLaunchWithTheirLineAndField) {
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"advertisements: {game: g, test: [1, 2]}\nprivacyPage: p", "services.yaml:1: test: must be true or false"},
        {"advertisements: {game: g, test: yes}\nprivacyPage: p", "services.yaml:1: test: must be true or false"},
        {"advertisements: {test: false}\nprivacyPage: p", "services.yaml:1: advertisements: needs the field \"game\""},
        {"advertisements: {game: [g], test: false}\nprivacyPage: p",
         "services.yaml:1: game: must be a single word or text"},
        {"advertisements: {game: g, test: false}\nprivacyPage: {at: p}",
         "services.yaml:2: privacyPage: must be a single word or text"},
        {"advertisements: {game: g, test: false, tset: true}\nprivacyPage: p",
         "services.yaml:1: tset: is not a known field"},
    });
    for (const auto& [text, problem] : cases) {
        world->library().addDocument("services.yaml", text);
        try {
            readLaunchSettings();
            // Reached when nothing was thrown. It records a failure and lets the remaining cases
            // run.
            ADD_FAILURE() << text << " was accepted";
        } catch (const ContentError& error) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), std::string(problem));
        }
    }
}

}  // namespace
}  // namespace engine
