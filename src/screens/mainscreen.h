#pragma once

#include <array>

#include "screens/screen_layer.h"

namespace cinema {

/// The title screen: an audience under the title, the play button, and the sound switches.
class Mainscreen final : public ScreenLayer {
public:
    static constexpr const char* kBackground = "MainScreen_bg.png";

    Mainscreen();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Mainscreen>(); }

    void Touch_Method(float seconds) { lockInput(seconds); }
    /// Sends a dragged sprite back to its place.
    void Touch_End_MovingSprite(Sprite* sprite, Vec2 home);

private:
    // Set-up
    void CreateBg();
    void Create_PlayArea();
    void createTitle();
    void createButtons();
    std::array<Sprite*, 5> buttons() const {
        return {play_Button, share_Button, effects_Button, music_Button, more_Button};
    }

    // What happens by itself
    void Start_Vocal();
    void ShowPopup();
    void IdelAnimation();
    void Title_Effect();

    // What the player does
    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;
    bool pressShare();
    bool pressSwitch(Sprite* button, int& setting);
    bool pressPlay();
    bool pressMoreGames();
    bool pressTitle();
    void applySwitches();
    void showUI();
    void CallLevel();

    Sprite* bg_Sprite = nullptr;  ///< Busy while the title may not be spoken again.
    Sprite* glitter_Sprite = nullptr;
    std::array<Skeleton*, 7> audience_Skeleton{};
    std::array<Sprite*, 12> dust_Sprite{};
    Layer* title_Layer = nullptr;
    Sprite* title_Sprite = nullptr;
    Sprite* play_Button = nullptr;
    Sprite* share_Button = nullptr;
    Sprite* effects_Button = nullptr;
    Sprite* music_Button = nullptr;
    Sprite* more_Button = nullptr;
};

}  // namespace cinema
