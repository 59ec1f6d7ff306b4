// The application that the game runs in, and all that can be asked of it. Scenes ask through `demoClass`.
#pragma once

#include <optional>
#include <string>

namespace cinema {

/// Each method is one of the constants below, and is told from the others by its address.
struct HostMethod {
    enum class Owner { Bridge, Activity, BaseActivity, GlView, VideoAdvertActivity };
    enum class Form {
        Plain,          ///< Static; takes nothing and gives nothing.
        TakesText,      ///< Static; takes one text.
        GivesActivity,  ///< Static; gives the activity object.
        OnActivity,     ///< Called on the object that `kGetAdvertActivity` gives; takes nothing and gives nothing.
    };

    Owner owner;
    const char* name;
    Form form = Form::Plain;

    bool operator==(const HostMethod& other) const { return this == &other; }
};

namespace host {

using enum HostMethod::Owner;
using enum HostMethod::Form;

// These two are given the bare name of a picture in the writable folder.
inline constexpr HostMethod kSharePicture{Bridge, "SaveImageAndroidJNI", TakesText};
inline constexpr HostMethod kSaveToGallery{Bridge, "SaveImageToGallery", TakesText};
inline constexpr HostMethod kBannerTooEarly{Bridge, "taskbarRemoveCallback"};
inline constexpr HostMethod kResumed{Bridge, "resumeCallback"};

inline constexpr HostMethod kBackFromTitle{Activity, "getInstance", GivesActivity};
inline constexpr HostMethod kShowMoreButton{Activity, "showMore", GivesActivity};
inline constexpr HostMethod kHideMoreButton{Activity, "hideMore", GivesActivity};
inline constexpr HostMethod kShowHomePopup{Activity, "mainScreenTrue", GivesActivity};
inline constexpr HostMethod kHideHomePopup{Activity, "mainScreenFalse", GivesActivity};
inline constexpr HostMethod kSetLanguage{Activity, "call_multilang", TakesText};
inline constexpr HostMethod kGetAdvertActivity{Activity, "getAd", GivesActivity};
inline constexpr HostMethod kShowBanner{Activity, "adshow", OnActivity};
inline constexpr HostMethod kHideBanner{Activity, "adhide", OnActivity};

inline constexpr HostMethod kShowInterstitial{BaseActivity, "showInterstitialAd"};
inline constexpr HostMethod kMultiTouchOn{GlView, "multitouchon"};
inline constexpr HostMethod kMultiTouchOff{GlView, "multitouchoff"};
inline constexpr HostMethod kShowVideoAdvert{VideoAdvertActivity, "showAdColonyVideoAd"};

}  // namespace host

/// A host gets the game's calls for as long as it lives. There is one at a time, or none.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// A method that the host does not have is skipped; the game never waits for a result.
    virtual void call(const HostMethod& method, const std::string& text) = 0;
};

/// Notes the call in the journal, and hands it to the host if there is one.
void callHost(const HostMethod& method, const std::optional<std::string>& text = std::nullopt);

}  // namespace cinema
