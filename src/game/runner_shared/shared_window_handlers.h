#pragma once

// The buttons of the windows that both runner scenes show, listed once. Each scene's component lists these handlers
// for its content and forwards each to its `runnerWindowsScript`: `plain(host, name)` is a handler without a number,
// `numbered(host, name)` one that takes the button's number.
// clang-format off
#define FOR_EACH_SHARED_WINDOW_HANDLER(plain, numbered, host) \
    plain(host, buttonpress_lsGO)                             \
    plain(host, buttonpress_LSBACK)                           \
    plain(host, buttonpress_LSprev)                           \
    plain(host, buttonpress_LSnext)                           \
    numbered(host, buttonpress_LSdirect)                      \
    numbered(host, buttonpress_LSdirectWorld)                 \
    plain(host, buttonpress_replayGO)                         \
    plain(host, buttonpress_replayBACK)                       \
    plain(host, buttonpress_unicornSelect_left)               \
    plain(host, buttonpress_unicornSelect_right)              \
    plain(host, buttonpress_unlock)                           \
    plain(host, buttonpress_openPurchasesWindow)              \
    plain(host, buttonpress_purchases_BACK)                   \
    plain(host, buttonpress_purchase)                         \
    numbered(host, purchaseGems_success)                      \
    plain(host, purchaseGems_fail)                            \
    plain(host, buttonpress_replay_adForCoins)
// clang-format on

// Declares the handlers in a scene component's class: each forwards the press to the scene's shared windows.
#define SHARED_WINDOW_DECLARE_PLAIN(host, name) void name();
#define SHARED_WINDOW_DECLARE_NUMBERED(host, name) void name(int number);
#define DECLARE_SHARED_WINDOW_HANDLERS \
    FOR_EACH_SHARED_WINDOW_HANDLER(SHARED_WINDOW_DECLARE_PLAIN, SHARED_WINDOW_DECLARE_NUMBERED, _)

// Lists the handlers among the fields of the component `host`; `fields` is its `describe`'s.
#define SHARED_WINDOW_LIST(host, name) fields.handler(#name, &host::name);
#define LIST_SHARED_WINDOW_HANDLERS(host) FOR_EACH_SHARED_WINDOW_HANDLER(SHARED_WINDOW_LIST, SHARED_WINDOW_LIST, host)

// Defines the handlers of the component `host`, which finds its windows with `sharedWindows()`.
#define SHARED_WINDOW_FORWARD_PLAIN(host, name)                                        \
    void host::name() {                                                                \
        if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->name(); \
    }
#define SHARED_WINDOW_FORWARD_NUMBERED(host, name)                                           \
    void host::name(int number) {                                                            \
        if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->name(number); \
    }
#define DEFINE_SHARED_WINDOW_HANDLERS(host) \
    FOR_EACH_SHARED_WINDOW_HANDLER(SHARED_WINDOW_FORWARD_PLAIN, SHARED_WINDOW_FORWARD_NUMBERED, host)
