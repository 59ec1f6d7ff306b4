/*
 * Keeps children sorted for drawing, chains transforms up to the root, and passes actions and
 * timers to the shared scheduler. Removal has two steps: the whole subtree goes quiet at once,
 * then the director holds its memory until the frame is over.
 */
#include "engine/node.h"

#include <utility>

#include "engine/director.h"
#include "engine/scheduler.h"

namespace cinema {

// A node can also be freed without `removeFromParent`, along with its parent for instance, so weak
// pointers and the scheduler learn of it here too.
Node::~Node() {
    *alive_ = false;
    scheduler().forget(*this);
}

Node* Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // Relies on the children being sorted by z. A new 1 among 0, 1, 1, 2 goes in just before the
    // 2.
    const auto above = std::ranges::upper_bound(children_, z, {}, &Node::z_);
    return children_.insert(above, std::move(child))->get();
}

// Needs a parent. Ownership is moved out before the slot is erased, or erasing would free the
// node.
std::unique_ptr<Node> Node::leaveParent() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    shutDown();
    director().freeAfterFrame(leaveParent());
}

void Node::shutDown() {
    *alive_ = false;
    scheduler().forget(*this);
    for (const auto& child : children_) child->shutDown();
}

void Node::setZ(int z) {
    // `leaveParent` clears `parent_`, hence the copy taken first.
    if (Node* parent = parent_; parent && z != z_) parent->adopt(leaveParent(), z);
}

Affine Node::toParent() const {
    Affine transform = Affine::of(position_, rotation_, scale_);
    // Moves the origin so that the anchor lands on the position: a plain 100 by 50 node at (200,
    // 100), anchored at its middle, starts at (150, 75).
    transform.origin = transform.apply(-Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

void Node::run(Action action) { scheduler().run(*this, std::move(action)); }

void Node::stopActions() { scheduler().stopActions(*this); }

void Node::schedule(const TimerKey& key, Pace pace, std::function<void()> callback) {
    scheduler().schedule(*this, key, pace, std::move(callback));
}

void Node::scheduleOnce(const TimerKey& key, float seconds, std::function<void()> callback) {
    schedule(key, {.first = seconds, .repeats = 0}, std::move(callback));
}

void Node::unschedule(const TimerKey& key) { scheduler().unschedule(*this, key); }

void Node::unscheduleAll() { scheduler().unscheduleAll(*this); }

void Node::collect(Include include, const Affine& parentToFrame, std::vector<Placed>& order) {
    if (!visible_ && include == Include::Visible) return;
    const Affine toFrame = parentToFrame * toParent();
    auto child = children_.begin();
    // Negative z sorts first, so this stops exactly where the node itself belongs.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(include, toFrame, order);
    order.push_back({this, toFrame});
    for (; child != children_.end(); ++child) (*child)->collect(include, toFrame, order);
}

std::vector<Node::Placed> Node::inDrawingOrder(Include include) {
    std::vector<Placed> order;
    collect(include, {}, order);
    const auto globalZ = [](const Placed& placed) { return placed.node->globalZ_; };
    // The sort must be stable, so that nodes of equal global z keep the tree's order.
    if (!std::ranges::is_sorted(order, {}, globalZ)) std::ranges::stable_sort(order, {}, globalZ);
    return order;
}

void Node::drawTree(Graphics& graphics) {
    for (const auto& [node, toFrame] : inDrawingOrder(Include::Visible)) {
        if (node->opacity_ > 0) node->draw(graphics, toFrame);
    }
}

}  // namespace cinema
