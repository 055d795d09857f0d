// SIGINT and SIGTERM as a request to quit: while a QuitSignals lives, either
// signal sets a flag that the application's loop reads, instead of ending the
// process at once, so that the game saves and closes as when its window closes.
#pragma once

namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// A signal came since the handlers were installed.
    static bool Received() noexcept;
};

} // namespace engine
