// Whole files, read and replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace cinema {

/// The file's bytes, `limit` of them at most; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = 64 << 20);
/// The same, and why it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::error_code& error, std::size_t limit = 64 << 20);

/// Replaces the file so that a kill at any moment leaves the old contents or the new. The new contents go to a draft
/// beside it, made afresh, so that a link or a file left in the draft's place is never written through. A failure is
/// logged, naming the draft or the file, whichever could not be written.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace cinema
