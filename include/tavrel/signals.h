#ifndef TAVREL_SIGNALS_H
#define TAVREL_SIGNALS_H

/// @file
/// The installer of the library's do-nothing signal handlers. It stands apart from the rest
/// of the library and keeps no state of its own; the dispositions it sets are the process's.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

/// Installs one handler that does nothing for SIGINT, SIGABRT, SIGFPE, SIGILL, SIGSEGV and
/// SIGTERM, in this order, so that the first delivery of each is absorbed.
/// Returns 1 when all six are installed; 0 at the first refusal, leaving the later signals
/// untouched and the handlers installed so far in place.
/// Each installation is one-shot: delivery resets the signal to its default action before
/// the handler runs, so the second delivery takes the default action (usually ending the
/// process) unless this function was called again in between. A fault signal raised by a
/// faulting instruction (SIGSEGV, SIGILL, SIGFPE) recurs when the handler returns and then
/// ends the process. On POSIX systems the handlers are installed by sigaction with
/// SA_RESETHAND and SA_RESTART: a system call interrupted by an absorbed signal resumes
/// instead of failing with EINTR. On Windows they go through the C runtime's signal.
/// The dispositions are process-wide.
TAVREL_EXPORT int MKInitSignalHandlers();

#endif  // TAVREL_SIGNALS_H
