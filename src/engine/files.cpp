#include "engine/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace cinema {
namespace {

bool writeToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(std::min(size, limit), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    logLine("Cannot write " + path + ": " + std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

}  // namespace cinema
