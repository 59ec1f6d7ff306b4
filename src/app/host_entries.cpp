/*
 * Takes the host's reports and turns them into globals, stored settings and message boxes. A
 * banner report is parsed, kept in ScalePixels and then applied to the running scene through
 * demoClass.
 */
#include "app/host_entries.h"

#include <climits>
#include <cstdlib>

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/host.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace cinema {
namespace {

/// Blanks and a sign may come before the digits, and anything after them.
std::optional<int> leadingPercentage(const char* text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    // An end that has not moved means no digits were found. A number too long for strtoll comes
    // back as its largest or smallest value, so the range check refuses it too.
    if (end == text || number < 0 || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

void announceVideoAdvert(const std::string& message, bool ready) {
    showMessageBox(message, message);
    settings().store(stored::kVideoAdvertReady, ready);
}

}  // namespace

void ScaleMyView(const char* text) {
    const std::optional<int> percentage = leadingPercentage(text);
    if (!percentage) return logLine(formatted("Ignoring the banner report \"%.40s\"", text ? text : "(null)"));

    IsScaleWithAnimation = true;
    // Set before the scaling, which reads it: a report of "90%" gives 91. With no scene running
    // the value stays here for a later call.
    ScalePixels = static_cast<float>(*percentage) + 1;
    if (director().runningScene()) {
        demoClass::ScaleMyView_Global();
    } else {
        callHost(host::kBannerTooEarly);
    }
}

void isAdColonyAdAvailable() { announceVideoAdvert("AdColony ad Available", true); }

void AdColonyVideoShown() { announceVideoAdvert("AdColony Video Compelte", false); }

}  // namespace cinema
