#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

/// What a timed routine returns. A component starts one with `start(&Class::routine, args...)`.
/// Inside a routine, `co_await other(args)` runs another as part of this one.
///
/// Write `co_await` only as a whole statement with plain arguments, and take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller;

        struct Finish {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// One started copy of a routine. `co_await handle` waits until it has ended.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool isRunning() const;

    bool await_ready() const { return !isRunning(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

/// Tells routines apart by the member function that they run.
struct RoutineName {
    std::array<std::uintptr_t, 2> bits{};

    template <class Method>
    static RoutineName of(Method method) {
        static_assert(sizeof method <= sizeof bits);
        RoutineName name;
        std::memcpy(name.bits.data(), &method, sizeof method);
        return name;
    }
    bool operator==(const RoutineName&) const = default;
};

struct [[nodiscard]] Wait {
    enum class Clock { Game, Real, EndOfFrame };
    Clock clock;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

/// Game seconds, which halt at time scale 0. Any wait lasts at least until the next frame.
inline Wait wait(float seconds) { return {Wait::Clock::Game, seconds}; }
inline Wait waitReal(float seconds) { return {Wait::Clock::Real, seconds}; }
/// Also passes at time scale 0.
inline Wait nextFrame() { return waitReal(0); }
inline Wait endOfFrame() { return {Wait::Clock::EndOfFrame, 0}; }

}  // namespace engine
