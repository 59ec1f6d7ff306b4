// Lost and found. Thirty-one things lie about; customers come through the door and ask for one each, ten in all.
#pragma once

#include "phases/common/counter_phase.h"
#include "phases/common/customer.h"

namespace cinema {

// One request runs in a circle: a customer steps up, popup_Object advances the cursor and opens
// the bubble, a drag ends in deliver, and the leaving customer's last action brings the next. The
// circle ends when the progress is full. Most steps are chained through actions, so the state
// below has to be right when an action fires, not only when it is started.
class Phase3_Lost_Found_View final : public CounterPhase {
public:
    static constexpr int kObjects = 31;

    Phase3_Lost_Found_View();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase3_Lost_Found_View>(); }

private:
    // Objects are numbered from 1, which leaves 0 free to mean no object.
    static constexpr int kNone = 0;
    // The door's state is kept in its sprite's tag.
    static constexpr int kDoorClosed = 1;
    static constexpr int kDoorOpen = 2;
    static constexpr Scale kButtonScale{0.8f, 1};
    static const Numbered<Vec2, kObjects> home_Spots;

    // The resting picture is for an object in its place, the lifted one for an object being
    // carried and for the hint's ghost.
    static std::string restingPicture(int object) { return formatted("Phs3_Table_Objects%d.png", object); }
    static std::string liftedPicture(int object) {
        return formatted("Phs3_Table_Without_Shadow_Objects%d.png", object);
    }

    // layout.cpp
    void buildRoom();
    void buildObjects();
    void buildBubble();
    void buildControls();
    void Start_Vocal();

    // customers.cpp
    void setCharacter();
    // Valid once current_Customer has been chosen, since customers are numbered from 1 and it
    // starts at 0.
    Customer* customer() const { return customer_Skeleton[current_Customer]; }
    Action walkToDoor() const;
    void char_Come_Action();
    Action stepUpAndAsk();
    void popup_Object();
    void popup_Go_Action();
    void char_Go_Action();
    void char_Random_Anim() { customer()->idle(); }
    void thank();
    static void appreciation_Vocal();
    // The cursor counts requests while the array starts at 0, hence the step back: after the third
    // request the object is object_Order[2]. The answer stays the same after a delivery, until the
    // next request.
    int requestedObject() const { return object_Cursor == 0 ? kNone : object_Order[object_Cursor - 1]; }

    // delivery.cpp
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool openDoor();
    bool pressHint();
    bool pickObject();
    void carryObject();
    void show_Object_Hint();
    void deliver();
    void turnDown();
    void increase_Progress();

    // The numbers 1 to 31 in shuffled order. Ten deliveries use only the beginning of it.
    std::array<int, kObjects> object_Order{};
    int object_Cursor = 0;  ///< How many requests have been made.
    int current_Customer = 0;
    bool comingToAsk = false;  ///< The customer is on the way to the counter, and must not be interrupted.
    // The number of the object under the finger. Both a delivery and the end of the touch reset
    // it.
    int drag_Object = kNone;
    bool wrong_Said = false;  ///< During this drag.

    Sprite* bg_Sprite = nullptr;
    Emitter* dust_Particles = nullptr;
    Sprite* table_Sprite = nullptr;
    Sprite* door_Sprite = nullptr;
    Numbered<Sprite*, kObjects> table_Object;
    // The depths from the layout, to which objects return after being carried.
    Numbered<int, kObjects> saved_Zorder;
    Numbered<Customer*, Customer::kCount> customer_Skeleton;
    Sprite* object_Popup = nullptr;
    Sprite* request_Picture = nullptr;
    Emitter* done_Particles = nullptr;
    Sprite* hint_Ghost = nullptr;
};

}  // namespace cinema
