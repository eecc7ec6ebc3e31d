// MKInitSignalHandlers. Each test installs the handlers in a child process (a death test),
// so the test program itself keeps its own signal dispositions.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <tavrel/signals.h>

namespace {

#ifdef _WIN32
// The Windows C runtime's default action for a raised signal ends the process with code 3.
::testing::ExitedWithCode ended_by_default_action(int) { return ::testing::ExitedWithCode(3); }
#else
::testing::KilledBySignal ended_by_default_action(int sig)
{
    return ::testing::KilledBySignal(sig);
}
#endif

struct Signal {
    const char* name;
    int number;
};
const Signal kSignals[] = {
    {"SIGINT", SIGINT}, {"SIGABRT", SIGABRT}, {"SIGFPE", SIGFPE},
    {"SIGILL", SIGILL}, {"SIGSEGV", SIGSEGV}, {"SIGTERM", SIGTERM},
};

// In the child: install, raise once (absorbed), say so, raise again (default action).
[[noreturn]] void absorb_once_then_default(int sig)
{
    if (MKInitSignalHandlers() != 1)
        std::_Exit(10);
    std::raise(sig);
    std::fputs("first absorbed\n", stderr);
    std::fflush(stderr);
    std::raise(sig);
    std::_Exit(0);  // not reached: the second delivery takes the default action
}

TEST(SignalHandlersDeathTest, FirstDeliveryAbsorbedSecondTakesDefault)
{
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        EXPECT_EXIT(absorb_once_then_default(s.number), ended_by_default_action(s.number),
                    "first absorbed");
    }
}

TEST(SignalHandlersDeathTest, InstallingAgainRearms)
{
    EXPECT_EXIT(
        {
            if (MKInitSignalHandlers() != 1)
                std::_Exit(10);
            std::raise(SIGTERM);
            if (MKInitSignalHandlers() != 1)
                std::_Exit(11);
            std::raise(SIGTERM);
            std::fputs("both absorbed\n", stderr);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "both absorbed");
}

}  // namespace
