// On a desktop the photo gallery is the user's Pictures folder.
#pragma once

#include <filesystem>
#include <optional>

namespace cinema {

/// The folder that the user's "user-dirs.dirs" names for pictures, or else "Pictures" in the home folder.
std::filesystem::path picturesFolder();

/// Copies a picture into the folder, which is made if need be, under a name that no file there has. The copy appears
/// whole or not at all. Gives its path; a failure is logged.
std::optional<std::filesystem::path> copyToGallery(const std::filesystem::path& picture,
                                                   const std::filesystem::path& folder);

}  // namespace cinema
