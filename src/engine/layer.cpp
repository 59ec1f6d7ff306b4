#include "engine/layer.h"

#include "engine/director.h"
#include "engine/input.h"

namespace cinema {

Layer::Layer() { setSize(director().windowSize()); }

Affine Layer::toParent() const {
    return Affine::shift({anchor().x * size().width, anchor().y * size().height}) * Node::toParent();
}

bool Layer::leaving() const {
    const Node* root = this;
    while (root->parent()) root = root->parent();
    const auto* scene = dynamic_cast<const Scene*>(root);
    return scene && scene->replaced();
}

void Layer::switchInput(bool on) const {
    if (!leaving()) input().setEnabled(on);
}

void Layer::replaceScene(const SceneFactory& createScene, float fadeSeconds) const {
    if (!leaving()) director().replaceScene(createScene, fadeSeconds);
}

}  // namespace cinema
