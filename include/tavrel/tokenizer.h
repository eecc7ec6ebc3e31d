#ifndef TAVREL_TOKENIZER_H
#define TAVREL_TOKENIZER_H

/// @file
/// A re-entrant string tokenizer. The installer of the library's do-nothing signal
/// handlers, MKInitSignalHandlers(), is declared in <tavrel/signals.h>, which this header
/// includes.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <tavrel/signals.h>

/// Splits a caller's string into tokens in place, in the manner of strtok, but keeps its
/// position in the object: tokenizations run side by side, one object each.
///
/// The tokenizer borrows the buffer and modifies it: each token is ended by a zero byte
/// written over the one delimiter that follows it. The buffer must stay alive and writable
/// while tokens are taken from it. Copying a tokenizer copies its position, so both copies
/// then walk the same buffer. One object serves one thread at a time.
class TAVREL_EXPORT MKStringTokenizer {
public:
    MKStringTokenizer();
    ~MKStringTokenizer();

    /// The next token of the string, or nullptr when there is none.
    /// A non-null `str` starts on that zero-terminated string, whatever was left of the
    /// previous one; a null `str` continues where the last call stopped (and returns nullptr
    /// on a tokenizer that was never given a string). `delims` is a zero-terminated set of
    /// delimiter bytes, never null, and may differ from call to call; it takes effect from
    /// that call on.
    /// Runs of delimiters count as one separator: leading and trailing delimiters yield no
    /// tokens and no empty token is ever returned. Once the end is reached, every further
    /// call with a null `str` returns nullptr. With an empty `delims` the whole rest of the
    /// string is one token.
    char* MKStrTokR(char* const str, const char* const delims);

private:
    char* m_next;  // where the next scan begins; null until a string is given
};

#endif  // TAVREL_TOKENIZER_H
