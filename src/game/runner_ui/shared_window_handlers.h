#pragma once

// The buttons of the windows that both runner scenes show, listed once. Each scene's component lists these handlers
// for its content and forwards each to its `runnerWindowsScript`: `plain(name)` is a handler without a number,
// `numbered(name)` one that takes the button's number.
// clang-format off
#define FOR_EACH_SHARED_WINDOW_HANDLER(plain, numbered) \
    plain(buttonpress_lsGO)                             \
    plain(buttonpress_LSBACK)                           \
    plain(buttonpress_LSprev)                           \
    plain(buttonpress_LSnext)                           \
    numbered(buttonpress_LSdirect)                      \
    numbered(buttonpress_LSdirectWorld)                 \
    plain(buttonpress_replayGO)                         \
    plain(buttonpress_replayBACK)                       \
    plain(buttonpress_unicornSelect_left)               \
    plain(buttonpress_unicornSelect_right)              \
    plain(buttonpress_unlock)                           \
    plain(buttonpress_openPurchasesWindow)              \
    plain(buttonpress_purchases_BACK)                   \
    plain(buttonpress_purchase)                         \
    numbered(purchaseGems_success)                      \
    plain(purchaseGems_fail)                            \
    plain(buttonpress_replay_adForCoins)
// clang-format on

// Declares the handlers in a scene component's class: each forwards the press to the scene's shared windows.
#define SHARED_WINDOW_DECLARE_PLAIN(name) void name();
#define SHARED_WINDOW_DECLARE_NUMBERED(name) void name(int number);
#define DECLARE_SHARED_WINDOW_HANDLERS \
    FOR_EACH_SHARED_WINDOW_HANDLER(SHARED_WINDOW_DECLARE_PLAIN, SHARED_WINDOW_DECLARE_NUMBERED)
