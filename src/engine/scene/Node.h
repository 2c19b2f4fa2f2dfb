#pragma once

#include "engine/actions/Playback.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Transform.h"
#include "engine/scene/Description.h"
#include "engine/window/Input.h"

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace sonarin {

class DrawList;
class Scene;

/// A place in the scene's tree. A parent owns its children; everyone else keeps plain pointers.
class Node {
public:
    static constexpr int noTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. Children below z 0 draw behind their parent; equal z draws in order of adding.

    /// The child keeps the z that it has, which is 0 at first.
    template <std::derived_from<Node> T>
    T* addChild(std::unique_ptr<T> child)
    {
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }

    template <std::derived_from<Node> T>
    T* addChild(std::unique_ptr<T> child, int z)
    {
        child->setZ(z);
        return addChild(std::move(child));
    }

    /// Stops the node and its descendants for good. In a running scene they are destroyed only at the end of the
    /// frame, so a callback may remove its own node.
    void removeFromParent();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;

    /// The scene that the node is running in; null before that enters.
    Scene* runningScene() const { return scene_; }

    int z() const { return z_; }
    /// The node goes in front of the siblings that have this z already.
    void setZ(int z);

    /// A node draws in front of every node of a lower scene-wide order, whatever their parents.
    void setGlobalOrder(int order) { globalOrder_ = order; }

    // What the app attaches to a node.

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::any& userObject() const { return userObject_; }
    void setUserObject(std::any object) { userObject_ = std::move(object); }

    // Where it is, in its parent's coordinates, which start at the parent's lower left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void move(Vec2 offset) { position_ += offset; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// The point that stands at the position and about which the node turns and scales, as fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    /// In its own coordinates.
    Rect contentRect() const { return {0, 0, contentSize_.width, contentSize_.height}; }

    Transform toParent() const;
    Transform toWindow() const;
    /// A point of the window in this node's coordinates. None of the node is there while it is scaled to nothing.
    Vec2 toLocal(Vec2 point) const;
    /// In its parent's coordinates.
    Rect boundingBox() const;

    // How it looks. A hidden node keeps running.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255.
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity) { tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    Color color() const { return {tint_.r, tint_.g, tint_.b}; }
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
    /// Whether its opacity and colour reach its children.
    void setCascading(bool cascading) { cascading_ = cascading; }

    // What it does. Nothing runs before the scene enters.

    /// The action runs beside those that are running already.
    void run(Action action) { run(Playback(std::move(action))); }
    void run(Playback playback) { actions_.push_back(std::move(playback)); }
    void stopAllActions() { actions_.clear(); }

    /// Calls the function every `seconds`, the first time after that long.
    void schedule(double seconds, std::function<void()> function);
    /// Calls the function once a frame, after the frame's actions.
    void scheduleEachFrame(std::function<void()> function) { eachFrame_.push_back(std::move(function)); }
    /// Also stops the node's own step in time, `update`, for good.
    void unscheduleAll();

    /// Halts the node's own actions and scheduled calls, but not its children's.
    void pause() { paused_ = true; }

    /// What the debug console says of it; none for a node that only holds others or is plain colour.
    virtual std::optional<Description> describe() const { return std::nullopt; }

    static int liveCount();

protected:
    /// The scene has entered, or the node was added to one that has. Its children have entered already.
    virtual void onEnter() {}

    /// Time passes. A frame may come in several pieces. It must not add or remove nodes, except this one.
    virtual void update(double /*seconds*/) {}

    /// `tint` is the node's colour and opacity with what its ancestors pass on.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWindow*/, Color /*tint*/) {}

    /// A touch is offered to the visible nodes from the top down. The first to answer true gets the rest of it.
    /// Points are in the window's coordinates.
    virtual bool onTouchBegan(Vec2 /*point*/) { return false; }
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}

    /// Keys reach every node of a scene. A modal node of the overlay keeps them from the scene below.
    virtual bool isModal() const { return false; }
    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onKeyReleased(Key /*key*/) {}
    virtual void onAcceleration(const Acceleration& /*acceleration*/) {}

    /// The position names the lower left corner, while the node still turns and scales about its anchor.
    void placeByCorner() { placedByCorner_ = true; }

    /// For a node that clips or bends its descendants: prepares the list for drawing them.
    struct Effects;
    virtual void affectDescendants(Effects& /*effects*/) const {}
    void enableEffects() { hasEffects_ = true; }

private:
    friend class Scene;

    void adopt(std::unique_ptr<Node> child);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);
    void enter(Scene& scene);
    void exit();

    Duration untilCall() const;
    void advance(Duration time);
    void makeDueCalls();
    void endFrame();

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    int globalOrder_ = 0;

    int tag_ = noTag;
    std::string name_;
    std::any userObject_;

    Vec2 position_;
    Vec2 scale_{1, 1};
    double rotation_ = 0;
    Vec2 anchor_{0.5, 0.5};
    Size contentSize_;
    Color tint_;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool cascading_ = false;
    bool hasEffects_ = false;
    bool paused_ = false;
    bool stepping_ = true; ///< Whether `update` is called.

    std::vector<Playback> actions_;
    std::vector<Playback> timers_;
    std::vector<std::function<void()>> eachFrame_;
};

} // namespace sonarin
