#pragma once

#include <optional>
#include <string_view>

namespace cinema {

/// How many seconds an MPEG-1 layer III file sounds, found without decoding it; nothing when it is no such file.
std::optional<double> mp3Length(std::string_view file);

}  // namespace cinema
