// What the host can tell the game. It must do so on the engine's thread.
#pragma once

namespace cinema {

/// The percentage of the window's height that the banner leaves free, as decimal text. A text that is null, has no
/// digits, is negative or does not fit an int is logged and changes nothing.
void ScaleMyView(const char* text);

/// A video advert is ready.
void isAdColonyAdAvailable();
/// The video advert has been watched.
void AdColonyVideoShown();

/// The share sheet has closed, which the game need not know.
inline void saveShareCallback() {}

}  // namespace cinema
