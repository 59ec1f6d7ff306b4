// The photo studio: an actor and an actress in front of the poster that the player puts together.
#pragma once

#include "phases/photo_contest/wardrobe.h"

namespace cinema::photo_contest {

class Studio final : public Layer {
public:
    Studio();

    Wardrobe* wardrobe() const { return wardrobe_; }
    /// The floor lamp, which stands at the edge of the poster.
    Sprite* lamp() const { return light_Sprite; }

    /// Asks for an item of the category, unless the last prompt or a camera's click is still fresh.
    void prompt(int category);
    /// Puts the item on. A background, title or theme that is already on comes off instead, which gives false.
    bool putOn(int category, int item);
    Vec2 sparklePoint(int category) const;

    void clickCamera(float delay);
    /// A click and three flashes, over in about a second.
    void takePhoto();

private:
    void buildSet();
    void buildActor(Layer* character_Layer);
    void buildActress(Layer* character_Layer);
    /// The picture that a category changes.
    Sprite* objectOf(int category) const;

    EffectId prompt_Sound_Id = 0;
    Numbered<int, kCategories.count()> item_Selection;  ///< What is on the poster, by category; 0 for nothing.

    Sprite* bg_Sprite = nullptr;  ///< No prompt starts while it is busy.
    Sprite* light_Sprite = nullptr;
    Wardrobe* wardrobe_ = nullptr;
    Sprite* actor_Head = nullptr;
    Sprite* actress_Head = nullptr;
    Sprite* actor_Outfit = nullptr;
    Sprite* actress_Dress = nullptr;
    Sprite* poster_Background = nullptr;
    Sprite* poster_Title = nullptr;
    Sprite* poster_Theme = nullptr;
    std::vector<Emitter*> flash_Particle;
};

}  // namespace cinema::photo_contest
