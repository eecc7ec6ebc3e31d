#ifndef TAVREL_TOKENIZER_H
#define TAVREL_TOKENIZER_H

// Not yet built.

#endif  // TAVREL_TOKENIZER_H
