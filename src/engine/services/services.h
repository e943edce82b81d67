#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The services that a phone gives a game: advertisements, a store, a web page and vibration. Each is a small
// interface with one local implementation; a real network or store can be put behind it by `setServices`. The game
// calls the free functions below, which count every request for tools and never wait for an answer.

/// Shows advertisements. The game reads no result and goes on after its own waits.
class Advertisements {
public:
    virtual ~Advertisements() = default;
    virtual void initialise(std::string_view gameId, bool isTest) = 0;
    virtual bool isReady() = 0;
    virtual void showDefault() = 0;
};

/// Sells packs of gems. Exactly one of the two answers comes, later or at once.
class Store {
public:
    virtual ~Store() = default;
    virtual void offer(int gems, std::function<void()> bought, std::function<void()> declined) = 0;
};

/// The device's own ways out of the game.
class Device {
public:
    virtual ~Device() = default;
    /// A web address, or a page shipped with the game (a path inside the content).
    virtual void openPage(std::string_view address) = 0;
    virtual void vibrate() = 0;
};

/// How often each service has been asked for since the app began.
struct ServiceRequests {
    int ads = 0;
    int purchases = 0;
    int pages = 0;
    int vibrations = 0;
};
const ServiceRequests& serviceRequests();

/// The service settings (services.yaml): the game's identifier with the advertisement network, whether its
/// advertisements are tests, and the privacy page's address.
struct ServiceSettings {
    std::string gameId;
    bool isTest = false;
    std::string privacyPage;
};
/// Read once from the content; a broken or missing file is a content error.
const ServiceSettings& serviceSettings();

/// Initialises with the settings' identifier and test flag.
void initialiseAdvertisements();
bool isAdvertisementReady();
void showAdvertisement();
void offerGems(int gems, std::function<void()> bought, std::function<void()> declined);
/// Opens the privacy page of the settings.
void openPrivacyPage();
void vibrate();

/// Puts other implementations behind the functions above; empty ones keep the local stand-ins.
void setServices(std::unique_ptr<Advertisements> ads, std::unique_ptr<Store> store, std::unique_ptr<Device> device);

}  // namespace engine
