// The ticket counter. Five customers each wish for a class, a seat and a movie; the player lays a blank ticket on the
// board, puts two stickers and a stamp on it, and hands it over. The first customer is guided.
#pragma once

#include "phases/common/counter_phase.h"
#include "phases/common/customer.h"

namespace cinema {

class Phase2_Ticket_View final : public CounterPhase {
public:
    Phase2_Ticket_View();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase2_Ticket_View>(); }

private:
    /// The three things that a ticket carries.
    enum Group { kClass = 1, kSeat, kMovie };
    static constexpr std::array kGroups{kClass, kSeat, kMovie};
    template <class T>
    using PerGroup = Numbered<T, 3>;

    /// What sets one group apart. Pictures are patterns for an item's number.
    struct GroupLook {
        int choices;
        int firstDragState;
        const char* inBubble;
        const char* onPanel;
        const char* takenFromPanel;  ///< None for stamps: the stamp itself leaves the panel.
        const char* inHand;
        const char* onTicket;
        Rect dropArea;  ///< From the item's place on the ticket.
    };
    static const PerGroup<GroupLook> kLooks;

    /// One sticker or stamp.
    struct Item {
        Group group;
        int number;
    };

    /// Between `kBlankTicket` and `kUnreadyTicket` lie the stickers and stamps; see `GroupLook::firstDragState`.
    enum DragState : int { kNothing = 0, kBlankTicket = 1, kUnreadyTicket = 13, kReadyTicket = 14 };
    enum class Step { LayBlank = 1, Fill = 2 };

    static constexpr const char* kBasketTicket = "Phs2_Ticket_View_balnk_Ticket_In_Basket.png";
    static constexpr Vec2 kBoardSpot{517, 312};
    /// What is carried hangs this far above the finger, where a child can see it.
    static constexpr Vec2 kAboveFinger{0, 70};
    static constexpr int kCarriedZ = 15;
    /// The number of the basket ticket that follows the finger; the others are the stack.
    static constexpr int kCarriedBlank = 11;

    // layout.cpp
    void buildCounter();
    void buildTickets();
    void buildPanels();
    Sprite* addPanelItem(Item item, Vec2 position);
    void buildControls();
    Sprite* panelItem(Item item) const;
    Sprite* proxyOf(Group group) const;

    // customers.cpp
    void setCharacter();
    void char_Come_Action();
    void greet(Customer* customer);
    void showWishes();
    void char_Random_Anim();
    void thankAndLeave(Customer* customer);
    void Start_Vocal();

    // touches.cpp
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool pressHint();
    std::optional<Item> itemUnderFinger() const;
    std::optional<Item> heldItem() const;

    // building.cpp
    bool takeBlank();
    void carryBlank();
    void returnBlank();
    bool takeItem();
    void carryItem(Item item);
    void returnItem(Item item);
    void putClassSticker(int number, Vec2 slot);
    void putSeatSticker(int number, Vec2 slot);
    void putStamp(int number, Vec2 slot);
    void sparkleAt(Vec2 slot, float delay);
    void judge(Item item);
    static void appreciation_Vocal();

    // hand_over.cpp
    bool takeTicket();
    void carryTicket();
    void returnTicket();
    void shred();
    void refuse();
    void handOver();
    void increase_Progress();

    // hints.cpp
    void Show_Hint();
    void hintBlank();
    void hintHandOver();
    void hintItem(Group group);
    Group groupToHint();
    void glideGhost(Vec2 from, Vec2 to, float restScale);

    std::array<int, Customer::kCount> customer_Order{1, 2, 3, 4, 5};
    int customer_Index = 0;  ///< How many have been called; one more than there are once all are served.
    Step ticket_Step = Step::LayBlank;
    int basket_Index = 1;
    bool first_Customer = true;
    PerGroup<bool> item_Matched;
    bool hint_Request = false;
    DragState drag_State = kNothing;
    Vec2 counter_Spot;
    Vec2 wait_Spot;

    Sprite* bg_Sprite = nullptr;  ///< Busy while a wrong ticket is not refused again.
    Sprite* desk_Sprite = nullptr;
    Sprite* voice_Node = nullptr;
    Sprite* ticket_Screen = nullptr;
    Numbered<Customer*, Customer::kCount> customer_Skeleton;
    Sprite* thought_Bubble = nullptr;
    PerGroup<Sprite*> wish_Item;  ///< Each is tagged with the number that is wished for.

    Sprite* basket_Sprite = nullptr;
    Numbered<Sprite*, kCarriedBlank> basket_Ticket;
    Sprite* board_Ticket = nullptr;
    PerGroup<Sprite*> ticket_Item;  ///< Each is visible once it has been put, and tagged with its number.
    Sprite* ghost_Ticket = nullptr;
    PerGroup<Sprite*> ghost_Item;
    Sprite* hint_Ghost = nullptr;

    Numbered<Sprite*, 3> class_Sticker;
    Numbered<Sprite*, 2> seat_Sticker;
    Numbered<Sprite*, 6> movie_Stamp;
    Numbered<Sprite*, 4> panel_Cover;
    // What follows the finger in place of the item on the panel.
    Sprite* class_Proxy = nullptr;
    Sprite* seat_Proxy = nullptr;
    Sprite* stamp_Proxy = nullptr;
    ProgressTimer* sticker_Peel = nullptr;

    Numbered<Sprite*, 2> shredder_Part;
    Emitter* shred_Particles = nullptr;
    Emitter* item_Particles = nullptr;
    Emitter* handover_Particles = nullptr;
};

}  // namespace cinema
