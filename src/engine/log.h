// The log, and text made from printf patterns.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cinema {

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);

/// Writes one line to the log.
void logLine(std::string_view line);

/// Sends the log elsewhere. An empty function sends it to standard error again.
void redirectLog(std::function<void(std::string_view)> sink);

}  // namespace cinema
