/*
 * Feeds the input to the emitter reader and, if it is accepted, supplies it as a file and plays an
 * emitter made from it.
 */
#include "engine/emitter.h"

#include "rehearsal.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace cinema;
    const std::string_view propertyList(bytes, size);
    if (!EmitterData::parse(propertyList)) return 0;
    fuzz::Rehearsal rehearsal;
    rehearsal.supply("sparks.plist", propertyList);
    Emitter sparks("sparks.plist");
    rehearsal.playFrames(sparks);
    return 0;
}
