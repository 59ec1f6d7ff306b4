#include "engine/input.h"

#include "engine/director.h"

namespace cinema {
namespace {

std::vector<Weak<Layer>> layersFrontToBack() {
    std::vector<Weak<Layer>> layers;
    for (const Node::Placed& placed : director().runningScene()->inDrawingOrder(Node::Include::All)) {
        if (auto* layer = dynamic_cast<Layer*>(placed.node)) layers.insert(layers.begin(), layer);
    }
    return layers;
}

}  // namespace

bool Input::delivering() const { return enabled_ && director().takesInput(); }

void Input::fingerDown(Vec2 point) {
    if (finger_) return;
    finger_ = Touch{point};
    if (!delivering()) return;
    for (const Weak<Layer>& layer : layersFrontToBack()) {
        if (!layer || !layer->hearsTouches_ || !layer->onTouchesBegan(*finger_)) continue;
        claimants_.push_back(layer);
        if (layer && layer->swallowsTouches()) break;
    }
    director().settle();
}

void Input::fingerMoved(Vec2 point) {
    if (!finger_) return;
    finger_->location = point;
    tellClaimants(&Layer::onTouchesMoved);
}

void Input::fingerUp(Vec2 point) {
    if (finger_) finger_->location = point;
    liftFinger();
}

void Input::liftFinger() {
    tellClaimants(&Layer::onTouchesEnded);
    claimants_.clear();
    finger_.reset();
}

void Input::tellClaimants(void (Layer::*handler)(const Touch&)) {
    if (!delivering()) return;
    for (const Weak<Layer>& layer : claimants_) {
        if (layer && layer->hearsTouches_) (layer.get()->*handler)(*finger_);
    }
    director().settle();
}

void Input::keyReleased(KeyCode key) {
    if (!delivering()) return;
    for (const Weak<Layer>& layer : layersFrontToBack()) {
        if (layer && layer->hearsKeys_) layer->onKeyReleased(key);
    }
    director().settle();
}

}  // namespace cinema
