/*
 * Hands each fuzzer input to the settings parser and ignores the result.
 */
#include "engine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    cinema::Settings::parse({bytes, size});
    return 0;
}
