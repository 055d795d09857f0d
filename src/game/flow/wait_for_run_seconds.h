// WaitForRunSeconds: a wait on the run clock. It remembers the clock's Time when
// made and keeps waiting while Time is below that plus its seconds, so it
// stands still while the run clock is frozen and ends early when the clock
// skips forward.
//
//   co_await WaitForRunSeconds(2.f, token);
//
// Like every wait, it is first tested at the next frame and ends as cancelled
// when its token is.
#pragma once

#include <utility>

#include <engine/tasks/cancellation.h>
#include <engine/tasks/waits.h>
#include <game/flow/run_time.h>

namespace game::flow {

class WaitForRunSeconds {
public:
    explicit WaitForRunSeconds(float seconds, engine::CancellationToken token = {})
        : _startTime(RunTime::Time())
        , _seconds(seconds)
        , _token(std::move(token)) {}

    /// True while the run clock is below the time it was made at plus its seconds.
    bool KeepWaiting() const noexcept { return RunTime::Time() < _startTime + _seconds; }

    auto operator co_await() && {
        engine::CancellationToken token = std::move(_token);
        return engine::WaitWhile([wait = *this] { return wait.KeepWaiting(); }, std::move(token))
            .operator co_await();
    }

private:
    float _startTime;
    float _seconds;
    engine::CancellationToken _token;
};

} // namespace game::flow
