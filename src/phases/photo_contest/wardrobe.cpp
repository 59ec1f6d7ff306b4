// Paging through the categories and their thumbs. What is not on the open page has scale 0.
#include "phases/photo_contest/wardrobe.h"

namespace cinema::photo_contest {
namespace {

// Row heights from top to bottom. The page size follows from how many there are, so a fifth height
// would also put a fifth button on each page.
constexpr std::array kRowHeights{600, 476, 334, 221};
constexpr int kPerPage = kRowHeights.size();
constexpr Vec2 kOffStage{-800, 0};

// An arrow's opacity says whether there is a page that way.
constexpr int kDim = 100;
constexpr int kActive = 255;

Vec2 atLeftEdge(float x, float y) { return {x - static_cast<float>(I5_Width), y}; }
// Buttons are numbered from 1, and after every fourth the rows start again at the top: number 6
// gives (6 - 1) % 4 = 1 and so 476, the same place as number 2. The pages lie on top of each
// other, and the scale tells which one shows.
Vec2 slot(float x, int number) { return atLeftEdge(x, static_cast<float>(kRowHeights[(number - 1) % kPerPage])); }

std::string thumbPicture(int category, int item) {
    return formatted("Phase1_PhotoView_Panel_Button%d_Thumb%d.png", category, item);
}

}  // namespace

Wardrobe::Wardrobe() {
    panel_Arrow.categories = addColumn(60, 58, 67);
    panel_Arrow.items = addColumn(171, 175, 165);
    for (int n = 1; n <= category_Button.count(); ++n) {
        category_Button[n] =
            place(this, {formatted("Phase1_PhotoView_Panel_Button%d.png", n), slot(62, n), 0, n <= kPerPage ? 1 : 0});
    }
    for (int n = 1; n <= item_Thumb.count(); ++n) item_Thumb[n] = place(this, {thumbPicture(kTheme, n), slot(170, n)});
    change_Thumb();

    setPosition(kOffStage);
    slideIn();
}

Wardrobe::Arrows Wardrobe::addColumn(float panelX, float upX, float downX) {
    place(this, {"Phs1_PhotoView_Dressup_Panel.png", atLeftEdge(panelX, 401)});
    const Arrows arrows{place(this, {"Phs1_PhotoView_Dressup_Panel_Up.png", atLeftEdge(upX, 675), 5}),
                        place(this, {"Phs1_PhotoView_Dressup_Panel_Down.png", atLeftEdge(downX, 130), 5})};
    arrows.up->setOpacity(kDim);
    return arrows;
}

void Wardrobe::slideIn(float delay) { run(wait(delay), moveTo({}, 0.5f)); }

void Wardrobe::slideOut() { run(moveTo(kOffStage, 0.5f)); }

// Also goes back to the first page. With 6 items, thumbs 1 to 4 get scale 1, thumbs 5 to 8 get 0,
// and the down arrow becomes active. Thumbs 7 and 8 keep their old picture, hidden by the scale.
void Wardrobe::change_Thumb() {
    const int item_Count = kCategories[selected_Category].item_Count;
    for (int n = 1; n <= item_Thumb.count(); ++n) {
        if (n <= item_Count) item_Thumb[n]->setPicture(thumbPicture(selected_Category, n));
        item_Thumb[n]->setScale(n <= std::min(item_Count, kPerPage) ? 1 : 0);
    }
    panel_Arrow.items.up->setOpacity(kDim);
    panel_Arrow.items.down->setOpacity(item_Count > kPerPage ? kActive : kDim);
}

// Leaves out the sprites for which the category has no item, so that a page turn does not bring
// them up with an old picture. A category must not have more items than there are thumb sprites.
std::span<Sprite* const> Wardrobe::thumbsInUse() const {
    return std::span(item_Thumb).first(kCategories[selected_Category].item_Count);
}

bool Wardrobe::turnPage(Vec2 finger) {
    return turnPage(panel_Arrow.categories, category_Button, finger) ||
           turnPage(panel_Arrow.items, thumbsInUse(), finger);
}

bool Wardrobe::turnPage(Arrows arrows, std::span<Sprite* const> buttons, Vec2 finger) {
    // With two pages, at most one arrow of a column is ever active.
    const auto [arrow, partner] =
        arrows.up->opacity() == kActive ? std::pair(arrows.up, arrows.down) : std::pair(arrows.down, arrows.up);
    // The finger comes in the parent's space but the boxes lie in this node's, hence the
    // subtraction. It also holds while the columns are still sliding.
    if (arrow->opacity() != kActive || !arrow->box().contains(finger - position())) return false;

    TapSound();
    arrow->run(pop());
    // Swapping what is up with what is not makes a page turn only as long as there are two pages;
    // a ninth button would come up together with 5 to 8.
    for (Sprite* button : buttons) {
        if (isUp(button)) {
            button->setScale(0);
        } else {
            button->run(growTo(1, 0.2f));
        }
    }
    arrow->setOpacity(kDim);
    partner->setOpacity(kActive);
    playEffect("tool entry.mp3");
    return true;
}

bool Wardrobe::pickCategory(Vec2 finger) {
    const std::optional<int> picked = press(category_Button, finger, "main panel tap.mp3");
    if (!picked) return false;
    // Has to be set before change_Thumb(), which reads it. Picking the open category again returns
    // its thumbs to the first page.
    selected_Category = *picked;
    change_Thumb();
    return true;
}

std::optional<int> Wardrobe::pickThumb(Vec2 finger) { return press(thumbsInUse(), finger, "sub panel tap.mp3"); }

std::optional<int> Wardrobe::press(std::span<Sprite* const> buttons, Vec2 finger, const char* sound) {
    const auto pressed = std::ranges::find_if(
        buttons, [&](const Sprite* button) { return button->box().contains(finger - position()); });
    if (pressed == buttons.end()) return std::nullopt;
    playEffect(sound);
    (*pressed)->run(pop());
    // The third button gives 2 + 1 = 3, as categories and items are numbered from 1.
    return static_cast<int>(pressed - buttons.begin()) + 1;
}

}  // namespace cinema::photo_contest
