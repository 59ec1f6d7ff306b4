// The hub: the player taps a building's house or sign to start its job.
#include "screens/level_screen.h"

#include "app/demo_class.h"
#include "screens/jobs.h"
#include "screens/mainscreen.h"

namespace cinema {
namespace {

struct Building {
    Job job;
    Placement house;
    Placement sign;
};

/// In the order in which taps are tested: of two that overlap, the later one opens.
enum : std::size_t { kCleaning, kTrolleys, kRepair, kUsher, kTickets, kLostAndFound, kPosters, kSnacks };

// The entries stand in the order of the enum above, whose values index this table, `house_Sprite`
// and `sign_Sprite` alike. Moving an entry without its name would give a building another one's
// job and pictures.
constexpr std::array<Building, LevelScreen::kBuildings> kPlan{{
    {Job::Cleaning, {"LevelScreen_Clean_house.png", {830, 572}, 1}, {"LevelScreen_Clean_1.png", {941, 534}, 1}},
    {Job::TrolleyPuzzle,
     {"LevelScreen_Theater_house.png", {554, 434}, 1},
     {"LevelScreen_Theater_1.png", {412, 373}, 1}},
    {Job::TheaterRepair,
     {"LevelScreen_fixtheater_house.png", {163, 673}, 1},
     {"LevelScreen_fixtheater_1.png", {325, 628}, 2}},
    {Job::Flashlight, {"LevelScreen_Light_house1.png", {173, 444}, 1}, {"LevelScreen_Light_1.png", {230, 402}, 1}},
    {Job::TicketCounter, {"LevelScreen_Ticket_house.png", {223, 252}, 1}, {"LevelScreen_Ticket_1.png", {111, 194}, 1}},
    {Job::LostAndFound,
     {"LevelScreen_Ticket_find_house.png", {597, 125}, 1},
     {"LevelScreen_Ticket_find_1.png", {607, 37}, 1}},
    {Job::PosterContest,
     {"LevelScreen_Ticket_find_Movie_house.png", {932, 306}, 1},
     {"LevelScreen_Ticket_find_Movie_2.png", {957, 217}, 1}},
    {Job::SnackCounter,
     {"LevelScreen_Ticket_find_snak_house.png", {514, 604}, 1},
     {"LevelScreen_Ticket_find_snak_1.png", {595, 550}, 1}},
}};

/// Widens for a moment every few seconds, each node at a pace of its own.
void beckon(Sprite* sprite) { sprite->run(forever(wait(randomSeconds(2, 2)), growThrough({{1.1f, 1}, 1}, 0.2f))); }

void bounce(Sprite* sprite) {
    const Scale rest = sprite->scale();
    const Scale swell = designed(0.05f);
    // Signs, lamp and camera run endless actions, which would go on changing the sprite during the
    // bounce.
    sprite->stopActions();
    sprite->run(growTo({rest.x + swell.x, rest.y + swell.y}, 0.1f), growTo(rest, 0.1f));
}

}  // namespace

LevelScreen::LevelScreen() {
    demoClass::ShowFullScreenAd();
    isMainScreen = false;
    isLevelScreen = true;

    bg_Sprite = place(this, {"LevelScrteen_bg.png", kFrameCentre});
    // The wide layout's offset is not scaled with the frame.
    home_Button = place(this, {"Setting_Home.png", {70 - I5_Width / DesignScaleX(), 710}, 50});
    createBuildings();
    if (isIphone5) setScaleX(0.85f);

    scheduleOnce(&LevelScreen::Start_Vocal, 1);
    scheduleOnce(&LevelScreen::EnableKeyBack, 1);
    Touch_Enable();
    scheduleOnce(&LevelScreen::EnableTouch, 2);
}

/// Nearly everything has the same z, so this is the order of drawing.
void LevelScreen::createBuildings() {
    addHouse(kCleaning);
    addSign(kCleaning);
    addCharacter({"Theater_Girl", {46, 426}, 3, {-0.1f, 0.1f}}, "Searching");
    addHouse(kTrolleys);
    // This sign is added before its house yet shows in front of it, because its z is 2 and the
    // house's is 1.
    addSign(kRepair);
    addHouse(kRepair);
    addSign(kTrolleys);
    place(this, {"LevelScreen_Theater_3.png", {504, 354}, 1});

    addHouse(kUsher);
    addCharacter({"judge_char_2", {89, 408}, 1, 0.15f}, "Idle")->setRotation(10);
    addCharacter({"Theater_Sitting_Mom", {119, 356}, 1, 0.18f}, "Idle");
    addCharacter({"Theater_Sitting_Girl_1", {121, 393}, 1, {-0.1f, 0.1f}}, "Idle");
    addExtra(kUsher, {"LevelScreen_Light_transparant.png", {162, 438}, 1});
    Sprite* lamp = addExtra(kUsher, {"LevelScreen_Light_light.png", {70, 460}, 1, 0.8f});
    addSign(kUsher);

    addHouse(kTickets);
    addSign(kTickets);
    addHouse(kLostAndFound);
    addSign(kLostAndFound);
    addHouse(kPosters);
    Sprite* camera = addExtra(kPosters, {"LevelScreen_Ticket_find_Movie_camera.png", {797, 305}, 1});
    addSign(kPosters);
    addHouse(kSnacks);
    addSign(kSnacks);

    lamp->run(forever(fadeTo(155, 1), wait(0.5f), fadeOut(1)));
    beckon(camera);
    for (Sprite* sign : sign_Sprite) beckon(sign);
}

// Starts the building's list anew with the house as its first entry. Taps and the burst rely on
// that `front()`, and extras must be added later, or this would drop them from the list.
void LevelScreen::addHouse(std::size_t building) { house_Sprite[building] = {place(this, kPlan[building].house)}; }

void LevelScreen::addSign(std::size_t building) { sign_Sprite[building] = place(this, kPlan[building].sign); }

// An extra joins the house's list, so it bounces when the building is picked, but a tap that
// touches it alone picks nothing. The sprite is returned so that it can be given actions of its
// own, like the lamp's fading.
Sprite* LevelScreen::addExtra(std::size_t building, const Placement& extra) {
    return house_Sprite[building].emplace_back(place(this, extra));
}

Skeleton* LevelScreen::addCharacter(const Placement& character, std::string_view animation) {
    auto* skeleton = place<Skeleton>(this, character);
    skeleton->setAnimation(animation, true);
    return skeleton;
}

void LevelScreen::Start_Vocal() { startTune("level screen.mp3"); }

bool LevelScreen::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    // `||` stops at the first that takes the touch, so a tap on the home button does not reach a
    // building beneath it.
    pressHome() || pressBuildings();
    return true;
}

bool LevelScreen::pressHome() {
    if (!touches(home_Button)) return false;
    // No further tap may start something else in the half second before `HomeCall`.
    DisableTouch();
    TapSound();
    demoClass::ZubPromotion_HideMoreButton();
    MyEffect::ShakingJelly(home_Button, 0.1f, 0.1f);
    scheduleOnce(&LevelScreen::HomeCall, 0.5f);
    return true;
}

void LevelScreen::HomeCall() { replaceScene(Mainscreen::createScene, kFadeSeconds); }

bool LevelScreen::pressBuildings() {
    bool hit = false;
    // The loop does not stop at a hit. If a tap lay on both the cleaning house and the trolley
    // sign, each would be picked and bounce; `WhichPhase` would become 6 and then 4, and the
    // trolley puzzle would open.
    for (std::size_t building = 0; building < kBuildings; ++building) {
        if (!touches(house_Sprite[building].front()) && !touches(sign_Sprite[building])) continue;
        pick(building);
        hit = true;
    }
    return hit;
}

void LevelScreen::pick(std::size_t building) {
    demoClass::ZubPromotion_HideMoreButton();
    DisableTouch();
    playEffect("particle 1.mp3");
    burstAt(house_Sprite[building].front());
    // Stores the job's number, not the building's index: `kTrolleys` is 1 but stores 4.
    // `Navigation` reads it a second later, which leaves time for the burst and the bounce.
    WhichPhase = static_cast<int>(kPlan[building].job);
    for (Sprite* part : house_Sprite[building]) bounce(part);
    bounce(sign_Sprite[building]);
    scheduleOnce(&LevelScreen::Navigation, 1);
}

void LevelScreen::Navigation() {
    // `Job` can hold any `int`, so a number that names no job is still a legal value here. It
    // gives an empty factory, and the hub stays.
    if (const SceneFactory job = firstSceneOf(Job{WhichPhase})) replaceScene(job, kFadeSeconds);
}

void LevelScreen::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    DisableKeyBack();
    // A tap may already have scheduled `Navigation` or `HomeCall`. Pending calls are dropped
    // first, so that they cannot compete with the scene change below.
    stopActions();
    unscheduleAll();
    audio().stopAllEffects();
    DisableTouch();
    replaceScene(Mainscreen::createScene, 1);
}

}  // namespace cinema
