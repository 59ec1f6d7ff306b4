/*
 * Turns printf patterns into strings, and passes finished lines to one replaceable sink, or to
 * standard error while that sink is empty.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace cinema {
namespace {

// Never destroyed, because destructors still log while the process exits.
std::function<void(std::string_view)>& logSink() {
    static auto* sink = new std::function<void(std::string_view)>;
    return *sink;
}

}  // namespace

std::string formatted(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    // The first pass only measures. A negative result, which reports an error, gives an empty
    // string.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, values)), '\0');
    va_end(values);
    // Measuring used up the arguments, so the list is started afresh.
    va_start(values, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, values);
    va_end(values);
    return text;
}

void logLine(std::string_view line) {
    if (logSink()) return logSink()(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void redirectLog(std::function<void(std::string_view)> sink) { logSink() = std::move(sink); }

}  // namespace cinema
