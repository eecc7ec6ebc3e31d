// The one-shot do-nothing signal handlers. POSIX's signal() keeps a handler installed
// after delivery on most systems, so there the reset-on-delivery comes from sigaction with
// SA_RESETHAND; the Windows C runtime's signal() resets to the default on delivery itself.

#include <csignal>

#include <tavrel/signals.h>

#ifndef _WIN32
#include <signal.h>
#endif

namespace {

// Async-signal-safe by doing nothing at all, errno included.
extern "C" void absorb_signal(int) {}

const int handled_signals[] = {SIGINT, SIGABRT, SIGFPE, SIGILL, SIGSEGV, SIGTERM};

bool install(int sig)
{
#ifdef _WIN32
    return std::signal(sig, absorb_signal) != SIG_ERR;
#else
    struct sigaction action = {};
    action.sa_handler = absorb_signal;
    sigemptyset(&action.sa_mask);
    // sa_flags is an int, while glibc's SA_RESETHAND (0x80000000) is an unsigned literal:
    // the cast keeps the bit pattern, and the library builds under a host's -Wsign-conversion.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    return sigaction(sig, &action, nullptr) == 0;
#endif
}

}  // namespace

int MKInitSignalHandlers()
{
    for (int sig : handled_signals) {
        if (!install(sig))
            return 0;
    }
    return 1;
}
