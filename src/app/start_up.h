#pragma once

namespace cinema {

/// Where the game begins: makes the one `GameApplication`, which `Engine::launch` then starts. It needs no engine yet.
/// Calling it again replaces the application, and puts the globals back as they were when the program was loaded.
void cinema_app_init();

}  // namespace cinema
