// Layers and scenes: nodes that cover the frame, rest at (0, 0) and scale about their centre.
#pragma once

#include "engine/node.h"

namespace cinema {

class Scene;
using SceneFactory = std::function<std::unique_ptr<Scene>()>;

struct Touch {
    Vec2 location;  ///< On screen, in frame units.
};

enum class KeyCode { Back = 6 };

class Layer : public Node {
public:
    Layer();

    Affine toParent() const override;
    using Node::toLocal;
    Vec2 toLocal(const Touch& touch) const { return toLocal(touch.location); }

    // A layer hears touches and keys only while it listens for them. The layer in front is asked first.
    void listenForTouches(bool listening = true) { hearsTouches_ = listening; }
    void listenForKeys(bool listening = true) { hearsKeys_ = listening; }

    // Once its scene has been replaced, a layer can do neither of these any more.

    /// Flips the program-wide input switch.
    void switchInput(bool on) const;
    /// Sets the new scene up at once, and shows it after this frame: behind a round fade, if that is given a length.
    void replaceScene(const SceneFactory& createScene, float fadeSeconds = 0) const;

protected:
    /// True claims the touch: its moves and its end come here too.
    virtual bool onTouchesBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}
    /// Whether a touch that is claimed here is kept from the layers behind.
    virtual bool swallowsTouches() const { return false; }

private:
    friend class Input;

    bool leaving() const;

    bool hearsTouches_ = false;
    bool hearsKeys_ = false;
};

/// The root of a scene graph.
class Scene final : public Layer {
public:
    /// A scene whose only child is a new layer of the given class.
    template <std::derived_from<Layer> T>
    static std::unique_ptr<Scene> of() {
        auto scene = std::make_unique<Scene>();
        scene->add<T>(0);
        return scene;
    }

    bool replaced() const { return replaced_; }

private:
    friend class Director;

    bool replaced_ = false;
};

}  // namespace cinema
