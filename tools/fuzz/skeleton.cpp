/*
 * Tries each fuzzer input as skeleton JSON against one small fixed atlas, and plays only what
 * parses.
 */
#include "rehearsal.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace cinema;
    constexpr std::string_view kAtlas = "page.png\t2\nbody\t0\t0\t20\t40\t10\t40\nface\t22\t0\t20\t20\t10\t10\n";
    // Static, so the atlas is parsed once and serves every later input.
    static const Atlas atlas = Atlas::parse(kAtlas).value();
    const std::string_view json(bytes, size);
    if (SkeletonData::parse(json, atlas)) fuzz::Rehearsal().playSkeleton(json, kAtlas);
    return 0;
}
