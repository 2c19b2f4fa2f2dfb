#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace sonarin {

class Label;
class MenuItem;
class Sprite;

/// The values and small helpers that every scene uses, and its way to the Java side.
class GlobalVar {
public:
    GlobalVar() = delete;

    /// The area in which every scene lays itself out.
    static constexpr Size layoutSize{1024, 768};
    static constexpr Vec2 layoutCentre = layoutSize.centre();

    /// The window in design units: 768 high and at most 1366 wide. Set once, at launch.
    static inline Size winSize;
    /// Where the 1024 x 768 layout, centred in the window, has its lower left corner. Set once, at launch.
    static inline Vec2 relativeSize;
    /// Of the spoken voices: 0 is Indonesian, 1 English.
    static inline int language = 0;

    /// Where a point of the 1024 x 768 layout lies in the window.
    static Vec2 at(Vec2 design) { return design + relativeSize; }

    // Nodes

    /// Changes the anchor without moving what is drawn. It does not allow for rotation.
    static void setAnchor(Node* node, Vec2 anchor);

    /// Adds the node, whose position counts from the parent's centre plus `offset`.
    template <std::derived_from<Node> T>
    static T* addChildFromParent(std::unique_ptr<T> node, Node* parent, Vec2 offset)
    {
        node->move(parent->contentSize().centre() + offset);
        return parent->addChild(std::move(node));
    }

    /// The node's position counts from the parent's centre, or else is given in the same space as the parent's.
    template <std::derived_from<Node> T>
    static T* addChildFromParent(std::unique_ptr<T> node, Node* parent, bool fromCentre = true)
    {
        return addChildFromParent(std::move(node), parent, fromCentre ? Vec2{} : -parent->position());
    }

    template <std::derived_from<Node> T>
    static T* addChildFromParent(std::unique_ptr<T> node, Node* parent, int z)
    {
        node->setZ(z);
        return addChildFromParent(std::move(node), parent);
    }

    /// Each puts the node on the button's normal picture and a copy on each of its others. The node's position is
    /// given in the same space as the button's, unless there is an offset from the button's centre.
    static void addChildNodeToButton(std::unique_ptr<Label> label, MenuItem* button);
    static void addChildNodeToButton(std::unique_ptr<Sprite> sprite, MenuItem* button);
    static void addChildNodeToButton(std::unique_ptr<Sprite> sprite, MenuItem* button, Vec2 offset);

    /// Stops every action and scheduled call of the layer and of its children, but not of theirs.
    static void layerCleanup(Node* layer);

    /// The node's bounding box, grown from its lower left corner.
    static Rect cloneBoundingBoxWithScale(const Node* node, double scale);
    static Rect cloneBoundingBoxWithScale(const Node* node, Vec2 scale, Vec2 offset);

    // Numbers and letters

    /// Pads with zeros to `digits`, which is 1 to 6; any other leaves the label as it is.
    static void setLabelWithValue(Label* label, int value, int digits);
    /// Minutes and seconds, as in "03:07".
    static void setLabelTimer(Label* label, int seconds);

    /// Uniform from `min` to `max`, both included.
    static int getRandom(int min, int max);
    /// A capital letter from place `from` to place `to` of the alphabet, where A is 0.
    static std::string getRandomHuruf(int from, int to);
    static void shuffle(std::span<int> values);

    /// `language`, kept in the store.
    static int getLanguage();
    static void setLanguage(int value);

    // The Java side, the browser and the end of the app

    /// Blocks until the body has arrived; empty when the fetch fails.
    static std::string jniGetStringFromURL(const std::string& url);
    static bool jniHasInternet();
    static std::string jniGetPackageName();
    static std::string jniGetName();
    static std::string jniGetVersion();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static bool jniIsTablet();
    static int jniGetDeviceCapabilityCode();
    static int jniGetSDKVersionInt();
    static int jniGetAndroidSDKVersion();

    static void jniDisplayToast(const std::string& text, int duration);
    static void jniShowLoadingDialog();
    static void jniHideLoadingDialog();
    static void jniShowRate();
    static void jniOpenOtherApps(const std::string& package);
    static void jniShowMail();
    static void jniShowMore();
    static void jniShareApp();
    static void jniShareUrl(const std::string& url);
    /// Has the Java side copy the file of that name out of the writable folder.
    static void jniCopyScreenshot(const std::string& name);

    static void jniShowUrl(const std::string& url);
    static void jniShowFB();
    static void jniShowInstagram();
    static void jniShowTwitter();
    static void jniShowGooglePlus();

    static void jniExitApp();
};

} // namespace sonarin
