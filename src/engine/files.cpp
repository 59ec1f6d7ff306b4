#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/log.h"

namespace cinema {
namespace {

/// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// Closes it now, and tells whether that went well.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writes a new file at `path`. Whatever lay there, a link included, is removed first and never written through.
bool writeAfresh(const std::string& path, std::string_view bytes) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    return file && writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    std::error_code ignored;
    return readFile(path, ignored, limit);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& error, std::size_t limit) {
    const auto failed = [&](int code) {
        error.assign(code, std::generic_category());
        return std::nullopt;
    };
    error.clear();
    // Without blocking, so that a pipe in the file's place is refused rather than waited on.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) return failed(errno);
    if (!S_ISREG(status.st_mode)) return failed(S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP);

    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(errno);
        if (got == 0) {
            bytes.resize(done);  // it has shrunk since
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const bool drafted = writeAfresh(draft, bytes);
    if (drafted && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    const int error = errno;
    logLine("Cannot write " + (drafted ? path : draft) + ": " + std::strerror(error));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace cinema
