/*
 * Reads the input as the atlas of one fixed skeleton, and plays that skeleton only if both readers
 * accept what they are given.
 */
#include "rehearsal.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace cinema;
    constexpr std::string_view kJson =
        R"({"bones": [{"name": "root"}], "slots": [{"name": "a", "bone": "root", "picture": "body"}], "animations": []})";
    const std::string_view text(bytes, size);
    const auto atlas = Atlas::parse(text);
    if (atlas && SkeletonData::parse(kJson, *atlas)) fuzz::Rehearsal().playSkeleton(kJson, text);
    return 0;
}
