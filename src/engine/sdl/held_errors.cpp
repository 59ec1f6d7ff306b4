/*
 * Points the descriptor of standard error at a temporary file on construction, and back at its
 * former target on destruction, copying the file there if asked to.
 */
#include "engine/sdl/held_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace cinema::sdl {

HeldErrors::HeldErrors() : kept_(std::tmpfile()) {
    if (!kept_) return;
    std::fflush(stderr);
    original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (original_ >= 0 && dup2(fileno(kept_), STDERR_FILENO) < 0) {
        close(original_);
        original_ = -1;
    }
}

HeldErrors::~HeldErrors() {
    if (original_ >= 0) {
        std::fflush(stderr);
        dup2(original_, STDERR_FILENO);
        close(original_);
        // The descriptor shared this file's offset, which now stands after the last write.
        std::rewind(kept_);
        std::array<char, 4096> chunk{};
        for (std::size_t got = 0; passOn_ && (got = std::fread(chunk.data(), 1, chunk.size(), kept_)) > 0;) {
            if (write(STDERR_FILENO, chunk.data(), got) < 0) break;
        }
    }
    if (kept_) std::fclose(kept_);
}

}  // namespace cinema::sdl
