/*
 * Runs mp3Length over the raw input and ignores what it returns.
 */
#include "engine/mp3_length.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    cinema::mp3Length({bytes, size});
    return 0;
}
