/*
 * Brings the snacks in one after the other to be dragged to the scanner, and shows each price and
 * then the total. The constructor offers the popcorn. Each scan counts up scanned_Count and either
 * offers the next snack or shows the total, which also calls done; a drag let go too early ends in
 * putBack.
 */
#include "phases/snack_counter/scanning.h"

namespace cinema::snack {
namespace {

constexpr Vec2 scan_Spot{100, 230};
constexpr Vec2 kScanner{616, 312};

/// The display's pictures. The total's is numbered by the sum that it shows.
enum Price { kNoPrice = 1, kPopcornPrice = 2, kDrinkPrice = 3, kTotal = Order::bill_Total };
// The value goes straight into the file name: with 33 for popcorn and 15 for a drink, the total
// asks for Phs7_Billing_Machine_Price48.png.
std::string pricePicture(Price price) { return formatted("Phs7_Billing_Machine_Price%d.png", price); }

}  // namespace

Scanning::Scanning(Counter& shared, Done allScanned) : Till(shared, std::move(allScanned)) {
    place(this, {"Phs7_Billing_View_Cash_Count_Scanner.png", kScanner});
    place(this, {"Phs7_Billing_View_Cash_Count_Machine.png", {458, 233}});
    scannerLight = placeHidden(this, {"Phs7_Billing_View_Cash_Count_Scanner_Light.png", {349, 196}});
    place(this, {"Phase7_bill_machine.png", {776, 302}});
    price_Display = place(this, {pricePicture(kNoPrice), {681, 527}, 0, 0.6f});

    counter.vocal_Node->run(wait(0.2f), SoundAction("It's billing time.mp3", 1.66f),
                            SoundAction("Scan the things.mp3", 1.55f));
    offer(kPopcorn, 0.5f, 1.1f);
}

void Scanning::offer(Snack snack, float delay, float hintDelay) {
    order_Item[snack]->run(wait(delay), moveTo(scan_Spot, 0.5f));
    counter.hint_Layer->OneWayHintAnimation(hintDelay, scan_Spot + kHintOffset, kScanner);
}

std::optional<Drag> Scanning::touch(Vec2 finger) {
    const auto snack = takeSnack(finger);
    if (!snack) return std::nullopt;
    scannerLight->show();
    return Drag{.move = [=, this](Vec2 point) { return carryToScanner(*snack, point); },
                .release = [=, this] { putBack(*snack); }};
}

bool Scanning::carryToScanner(Snack snack, Vec2 finger) {
    carry(snack, finger);
    // The snack's own box is tested, not the finger, which is 70 below the snack's position.
    if (!order_Item[snack]->box().intersects(scannerLight->box())) return false;
    scan(snack);
    // After the popcorn the count is 1 and kSnacks.at(1) is the drink, as that array counts from
    // 0. After the drink it is 2, and the total follows.
    if (++scanned_Count < Order::order_Items) {
        offer(kSnacks.at(scanned_Count), 1, 1.5f);
    } else {
        showTotal();
    }
    counter.scene->lockInput(1.5f);
    // Returning true makes Station::fingerMoved drop the drag, so putBack never pulls a scanned
    // snack home.
    return true;
}

void Scanning::putBack(Snack snack) {
    scannerLight->hide();
    sendHome(order_Item[snack], item_Shadow[snack], scan_Spot);
}

void Scanning::scan(Snack snack) {
    playEffect("object scan.mp3");
    price_Display->run(wait(0.5f), ImageChange(pricePicture(snack == kPopcorn ? kPopcornPrice : kDrinkPrice)));
    scannerLight->run(blink(2, 0.5f), vanish());
    order_Item[snack]->run(jumpTo({965, 300}, 70, 0.5f), withSwish(moveBy({800, 0}, 0.5f)));
}

void Scanning::showTotal() {
    // The drink's own price comes up after 0.5 s, set off by scan(), so the total waits for 1 s to
    // follow it.
    price_Display->run(wait(1), together(ImageChange(pricePicture(kTotal)), SoundAction("object scan.mp3", 0.9f)));
    Customer* customer = delightCustomer();
    playEffect(customer->isMan() ? "Men_Character_happy.mp3" : "Mom_1_laugh.mp3");
    customer->run(wait(2));
    done();
}

}  // namespace cinema::snack
