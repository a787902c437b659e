#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Wait;

/// A sequence in time, written as a coroutine. It does nothing until a component starts it, or until
/// another routine awaits it, which runs it as a part of that routine.
///
/// A routine outlives the call that made it: it takes its parameters by value, and is never a lambda
/// with captures. GCC 12 destroys a lambda written inside a `co_await` expression twice, so there it may
/// capture only references, handles and numbers.
class [[nodiscard]] Routine {
public:
    enum class Phase { Update, Physics, EndOfFrame };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// What it waits for: the routine it awaits, else `ready` in `phase`.
        Routine* awaited = nullptr;
        std::function<bool()> ready;
        Phase phase = Phase::Update;
        std::int64_t waitingSince = -1;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Finished() const { return !frame || frame.done(); }
    /// For schedulers: runs on to the next wait, if the present one is over. The first call always runs.
    /// Rethrows what the routine threw.
    void Advance(Phase phase);

    bool await_ready() const { return Finished(); }
    bool await_suspend(Frame parent);
    void await_resume() const;

private:
    explicit Routine(Frame frame) : frame(frame) {}
    void Run(Phase phase);

    Frame frame;
};

/// What a routine awaits. Waits in the update phase never end in the step in which they began.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> ready, Routine::Phase phase = Routine::Phase::Update, bool over = false)
        : ready(std::move(ready)), phase(phase), over(over) {}

    bool await_ready() const { return over; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> ready;
    Routine::Phase phase;
    bool over;
};

Wait NextStep();
Wait Steps(int count);
/// Game time: it stands still at time scale 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asked once a step, from the next one on.
Wait Until(std::function<bool()> predicate);
Wait NextPhysicsStep();
/// The end of this frame, or of the next when the end of this one is running.
Wait EndOfFrame();

/// Any copyable handle with `Done()` can be awaited: loads, started routines, tweens.
template <class Handle>
concept Awaitable = std::same_as<decltype(std::declval<const Handle&>().Done()), bool>;

template <Awaitable Handle>
Wait operator co_await(const Handle& handle) {
    return Wait([handle] { return handle.Done(); }, Routine::Phase::Update, handle.Done());
}

struct RunningRoutine;

/// A started routine. An empty or stale handle counts as done, and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool Done() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace engine
