/*
 * Answers the game's host calls with desktop means: quitting, copying a picture to the gallery
 * folder, and opening that copy for sharing.
 */
#include "hosts/desktop/desktop_host.h"

#include <cctype>

#include "engine/application.h"
#include "engine/log.h"
#include "hosts/desktop/gallery.h"

namespace cinema {
namespace {

std::string addressOf(const std::filesystem::path& file) {
    constexpr std::string_view kSafeMarks = "/-._~";
    std::string address = "file://";
    for (const char letter : file.string()) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII.
        const auto byte = static_cast<unsigned char>(letter);
        const bool safe = std::isalnum(byte) != 0 || kSafeMarks.find(letter) != std::string_view::npos;
        address += safe ? std::string{letter} : formatted("%%%02X", byte);
    }
    return address;
}

}  // namespace

void DesktopHost::call(const HostMethod& method, const std::string& text) {
    if (method == host::kBackFromTitle) return quit_();
    // Any other host method is ignored.
    if (method != host::kSaveToGallery && method != host::kSharePicture) return;

    const auto copy = copyToGallery(writablePath(text), gallery_);
    if (copy && method == host::kSharePicture) openUrl(addressOf(*copy));
}

}  // namespace cinema
