/*
 * Turns two signals into a flag that is polled, and puts the earlier handlers back at the end.
 */
#include <csignal>

#include <engine/platform/quit_signals.h>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int /*signal*/) {
    received = 1;
}

struct sigaction previousInterrupt{};
struct sigaction previousTerminate{};

} // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in; clearing afterwards could lose a signal that came in
    // between.
    received = 0;
    struct sigaction action{};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool QuitSignals::Received() noexcept {
    return received != 0;
}

} // namespace engine
