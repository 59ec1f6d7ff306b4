// The two columns at the left of the studio: the categories, and the thumbs of the chosen one, four to a page.
#pragma once

#include <optional>
#include <span>

#include "phases/photo_contest/categories.h"
#include "phases/photo_contest/props.h"

namespace cinema::photo_contest {

class Wardrobe final : public Node {
public:
    /// Slides in from the left, on the first category.
    Wardrobe();

    void slideIn(float delay = 0);
    void slideOut();

    // Each takes a point in the parent's space, and does nothing when the finger is on no such control.
    bool turnPage(Vec2 finger);
    bool pickCategory(Vec2 finger);
    /// The number of the item.
    std::optional<int> pickThumb(Vec2 finger);

    int category() const { return selected_Category; }

private:
    struct Arrows {
        Sprite* up = nullptr;
        Sprite* down = nullptr;
    };

    Arrows addColumn(float panelX, float upX, float downX);
    void change_Thumb();
    std::span<Sprite* const> thumbsInUse() const;
    bool turnPage(Arrows arrows, std::span<Sprite* const> buttons, Vec2 finger);
    std::optional<int> press(std::span<Sprite* const> buttons, Vec2 finger, const char* sound);

    int selected_Category = kActorHead;
    struct {
        Arrows categories;
        Arrows items;
    } panel_Arrow;
    Numbered<Sprite*, kCategories.count()> category_Button;
    Numbered<Sprite*, 8> item_Thumb;
};

}  // namespace cinema::photo_contest
