#pragma once

#include <filesystem>
#include <functional>

#include "app/host.h"

namespace cinema {

/// Keeps pictures in a folder, shares them through the system's viewer, and quits on the title screen's back key.
/// It has no adverts and promotes nothing.
class DesktopHost final : public Host {
public:
    DesktopHost(std::filesystem::path gallery, std::function<void()> quit)
        : gallery_(std::move(gallery)), quit_(std::move(quit)) {}

    void call(const HostMethod& method, const std::string& text) override;

private:
    std::filesystem::path gallery_;
    std::function<void()> quit_;
};

}  // namespace cinema
