#pragma once

#include <array>
#include <vector>

#include "screens/screen_layer.h"

namespace cinema {

/// The hub: a building for each job. Every job comes back here.
///
/// It switches the program's input on, because the other scenes leave it off, and keeps early and second taps out by
/// not listening for them.
class LevelScreen final : public ScreenLayer {
public:
    static constexpr std::size_t kBuildings = 8;

    LevelScreen();
    static std::unique_ptr<Scene> createScene() { return Scene::of<LevelScreen>(); }

private:
    void createBuildings();
    void addHouse(std::size_t building);
    void addSign(std::size_t building);
    Sprite* addExtra(std::size_t building, const Placement& extra);
    Skeleton* addCharacter(const Placement& character, std::string_view animation);
    void Start_Vocal();

    void EnableTouch() { listenForTouches(); }
    void DisableTouch() { listenForTouches(false); }

    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;
    bool pressHome();
    bool pressBuildings();
    void pick(std::size_t building);
    void HomeCall();
    void Navigation();

    Sprite* bg_Sprite = nullptr;
    Sprite* home_Button = nullptr;
    /// For each building its house, then the extras that bounce with it.
    std::array<std::vector<Sprite*>, kBuildings> house_Sprite;
    std::array<Sprite*, kBuildings> sign_Sprite{};
};

}  // namespace cinema
