/*
 * Game code calls the free functions at the bottom; each request adds to a counter and goes on to
 * the advertisement, store or device object held in one app-wide record. That record starts with
 * local implementations, which `setServices` can replace one by one. The local advertisement and
 * store spawn a card object whose component runs a countdown or waits for an answer, then destroys
 * the card and calls the matching callback. Settings are read from the content at the first need
 * and kept.
 */
#include "engine/services/services.h"

#include <SDL.h>

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/core/world.h"
#include "engine/input/controls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// A card that the local stand-ins put over everything: it counts real time down, or waits for Yes or No (or the
/// back key, which is No). While it shows, the buttons below it cannot be pressed.
class ServiceCard final : public Component {
public:
    void describe(Fields& fields) override { OPTIONAL_FIELDS(fields, seconds, countdown, question, yes, no); }

    void onFirstFrame() override {
        if (yes) yes->onPress = [this] { answer(true); };
        if (no) no->onPress = [this] { answer(false); };
    }

    /// Counts whole frames, which are real time: the card runs on at time scale 0.
    void onFrame() override {
        // Once the card has an answer or has run out, later frames must neither count nor take the
        // back key.
        if (answered_) return;
        // Only a card with a Yes button reads the back key, so a timed card without one cannot be
        // closed by it. The key is swallowed before the answer, because the reply runs game code
        // at once.
        if (yes && backPressed()) {
            service<Controls>().swallowBack();
            return answer(false);
        }
        if (seconds <= 0) return;
        ++frames_;
        // Worked out afresh from the frame count, so rounding errors do not add up. With 2.3
        // seconds left the text shows 3, and the lower limit of 1 keeps a 0 from showing on the
        // last frame.
        const float left = seconds - static_cast<float>(frames_) * frameSeconds;
        if (countdown) countdown->text = fmt::format("{}", std::max(1, static_cast<int>(std::ceil(left))));
        if (left <= 0) {
            answered_ = true;
            owner().destroy();
        }
    }

    void answer(bool isYes) {
        // The first answer wins: a second press, or the back key after a press, finds the flag set
        // and does nothing. The reply is copied to a local, so calling it does not depend on the
        // card once destruction has been asked for.
        if (std::exchange(answered_, true)) return;
        owner().destroy();
        const std::function<void()> reply = isYes ? bought : declined;
        if (reply) reply();
    }

    float seconds = 0;  ///< a timed card; 0 waits for an answer
    Ref<Text> countdown;
    Ref<Text> question;
    Ref<Button> yes;
    Ref<Button> no;
    // Both stay empty on an advertisement card; `LocalStore::offer` fills them, and `answer` skips
    // an empty one.
    std::function<void()> bought;
    std::function<void()> declined;

private:
    int frames_ = 0;
    bool answered_ = false;
};

REGISTER_COMPONENT(ServiceCard, .frame = -1001, .early = true);

/// Spawns a card above everything else, or logs why it cannot.
Ref<ServiceCard> showCard(std::string_view name) {
    // A content error ends here as an empty reference, so a missing card never stops the game.
    // Callers that owe an answer must check for it.
    try {
        const Ref<Object> card = spawn(Template::named(name));
        return card->get<ServiceCard>();
    } catch (const ContentError& error) {
        logWarning("The card {} cannot be shown: {}", name, error.what());
        return {};
    }
}

class LocalAdvertisements final : public Advertisements {
public:
    void initialise(std::string_view /*gameId*/, bool /*isTest*/) override {}
    bool isReady() override { return true; }
    void showDefault() override { showCard("device/cards/advertisement"); }
};

class LocalStore final : public Store {
public:
    void offer(int gems, std::function<void()> bought, std::function<void()> declined) override {
        const Ref<ServiceCard> card = showCard("device/cards/purchase");
        if (!card) {
            // Without a card nobody could answer, so the offer counts as declined at once and the
            // caller still gets its one answer.
            if (declined) declined();
            return;
        }
        if (card->question) card->question->text = fmt::format("Add {} gems?", gems);
        // Setting these after the spawn is early enough, since the buttons call `answer`, which
        // reads them only at the press.
        card->bought = std::move(bought);
        card->declined = std::move(declined);
    }
};

class LocalDevice final : public Device {
public:
    void openPage(std::string_view address) override {
        std::string url(address);
        // Text without "://" is taken as a path inside the content. It is made absolute because a
        // file address cannot be relative to the working directory.
        if (url.find("://") == std::string::npos) {
            const auto file = World::current().library().locate(url);
            if (!file) {
                logWarning("The page {} is not among the game's files", address);
                return;
            }
            url = "file://" + std::filesystem::absolute(*file).string();
        }
        if (SDL_OpenURL(url.c_str()) != 0) logWarning("The page {} cannot be opened: {}", url, SDL_GetError());
    }
    void vibrate() override {}
};

// The three pointers are never null: they start with local objects and `setServices` ignores empty
// arguments. The functions below therefore use them unchecked.
struct Installed {
    std::unique_ptr<Advertisements> ads = std::make_unique<LocalAdvertisements>();
    std::unique_ptr<Store> store = std::make_unique<LocalStore>();
    std::unique_ptr<Device> device = std::make_unique<LocalDevice>();
    ServiceRequests requests;
    std::optional<ServiceSettings> settings;
};

Installed& installed() { return appState<Installed>(); }

}  // namespace

const ServiceRequests& serviceRequests() { return installed().requests; }

const ServiceSettings& serviceSettings() {
    std::optional<ServiceSettings>& settings = installed().settings;
    if (settings) return *settings;
    const Value* file = World::current().library().document("services.yaml");
    if (!file) throw ContentError("services.yaml is missing");
    file->allowOnly({"advertisements", "privacyPage"});
    const Value& ads = file->at("advertisements");
    ads.allowOnly({"game", "test"});
    // Assigned only after every value has been read, so a throw leaves the settings empty and the
    // next call reads the file again.
    settings = ServiceSettings{ads.at("game").text(), ads.at("test").flag(), file->at("privacyPage").text()};
    return *settings;
}

void initialiseAdvertisements() {
    const ServiceSettings& settings = serviceSettings();
    installed().ads->initialise(settings.gameId, settings.isTest);
}

bool isAdvertisementReady() { return installed().ads->isReady(); }

void showAdvertisement() {
    ++installed().requests.ads;
    installed().ads->showDefault();
}

void offerGems(int gems, std::function<void()> bought, std::function<void()> declined) {
    ++installed().requests.purchases;
    installed().store->offer(gems, std::move(bought), std::move(declined));
}

void openPrivacyPage() {
    // Counted before the settings are read, so a request that fails on a content error still shows
    // in the counts.
    ++installed().requests.pages;
    installed().device->openPage(serviceSettings().privacyPage);
}

void vibrate() {
    ++installed().requests.vibrations;
    installed().device->vibrate();
}

// Counts and settings survive the exchange. A new advertisement object is not initialised here;
// that takes a call to `initialiseAdvertisements` afterwards.
void setServices(std::unique_ptr<Advertisements> ads, std::unique_ptr<Store> store, std::unique_ptr<Device> device) {
    Installed& now = installed();
    if (ads) now.ads = std::move(ads);
    if (store) now.store = std::move(store);
    if (device) now.device = std::move(device);
}

}  // namespace engine
