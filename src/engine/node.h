// A node of the scene graph: a place, a turn and a scale in its parent's space, with children, actions and timers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/actions.h"
#include "engine/geometry.h"
#include "engine/timer.h"

namespace cinema {

class Graphics;

/// A parent owns its children. A plain pointer to a node is good until the end of the frame in which it, or one of
/// its ancestors, is removed; `Weak` is for pointers that may outlive that.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are drawn by z, then in the order added; a negative z lies behind the parent.

    /// Makes a child from the arguments of T's constructor.
    template <std::derived_from<Node> T, class... Arguments>
    T* add(int z, Arguments&&... arguments) {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), z));
    }
    /// Ends the actions and timers of the node and all below it at once, and frees them after the frame.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    int z() const { return z_; }
    /// A node that changes its z goes on top of the siblings that already have it.
    void setZ(int z);
    /// Orders the node against the whole scene, ahead of the tree's order. Its children do not follow.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    // Placement. The position is that of the anchor, measured from the parent's bottom-left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point that the node turns and scales about, in fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Before scaling.
    Size size() const { return size_; }

    /// The axis-aligned box around the node in its parent's space, whether or not it is visible.
    Rect box() const { return toParent().apply(bounds()); }
    /// The same on screen.
    Rect worldBox() const { return toWorld().apply(bounds()); }
    virtual Affine toParent() const;
    Affine toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().undo(world); }

    // Looks

    /// Hiding a node hides its children too.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// The node and all its ancestors are visible.
    bool shown() const { return visible_ && (!parent_ || parent_->shown()); }
    /// 0 to 255. Children keep their own.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The file or text that the node shows; empty when it draws nothing.
    virtual std::string_view name() const { return {}; }

    // Actions. A node's actions run side by side, each from the next frame on.

    void run(Action action);
    /// Runs the steps in sequence.
    void run(Action first, Action second, std::same_as<Action> auto... more) {
        run(sequence(std::move(first), std::move(second), std::move(more)...));
    }
    /// Drops the actions where they are. One that is calling this still does the steps that are due this frame.
    void stopActions();
    /// From the call that starts an action until the last has ended. Timers do not count.
    bool busy() const { return runningActions_ > 0; }

    // Timers. Scheduling one that is pending restarts it.

    template <class Self>
    void schedule(void (Self::*member)(), Pace pace) {
        schedule(member, pace, [self = static_cast<Self*>(this), member] { (self->*member)(); });
    }
    template <class Self>
    void scheduleOnce(void (Self::*member)(), float seconds) {
        schedule(member, {.first = seconds, .repeats = 0});
    }
    void schedule(const TimerKey& key, Pace pace, std::function<void()> callback);
    void scheduleOnce(const TimerKey& key, float seconds, std::function<void()> callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();

    // Drawing

    /// A node with the transform from its own space to the frame.
    struct Placed {
        Node* node;
        Affine toFrame;
    };
    enum class Include { Visible, All };
    /// This node and those below it, back to front.
    std::vector<Placed> inDrawingOrder(Include include);
    /// Draws this node and those below it as if its parent's space were the frame.
    void drawTree(Graphics& graphics);

protected:
    void setSize(Size size) { size_ = size; }
    /// What the node covers, in its own space.
    virtual Rect bounds() const { return {{}, size_}; }
    virtual void draw(Graphics& /*graphics*/, const Affine& /*toFrame*/) {}
    /// For nodes that move by themselves; see `Scheduler::animate`.
    virtual bool advance(float /*seconds*/) { return false; }

private:
    friend class Scheduler;
    template <class T>
    friend class Weak;

    Node* adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> leaveParent();
    void shutDown();
    void collect(Include include, const Affine& parentToFrame, std::vector<Placed>& order);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // in drawing order
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Scale scale_;
    Size size_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    int opacity_ = 255;
    int runningActions_ = 0;
    bool visible_ = true;
};

/// A pointer that turns null when its node is removed or freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : node_(node), alive_(node ? node->alive_ : nullptr) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace cinema
