#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <array>

namespace sonarin {

/// The second scene: the mascot and a singer dance under popping clouds, and the letters of RIVAR drop in.
class SceneSplashRivar : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    SceneSplashRivar();

private:
    /// Changes the picture's anchor without moving it.
    static void setAnchor(Node* picture, Vec2 anchor);

    Node* addPicture(const std::string& name, Vec2 position, int z = 2);
    Node* addCloud(Vec2 position, double frameHeight);
    void addDancers();
    void addName();

    void playSplashRivar();
    void cloudsPopUp();
    void mascotDances();
    void singerSways();
    void lettersDrop();
    void nameShines();
    void Partikel();
    void finish();

    std::array<Node*, 5> clouds_{};
    Node* mascot_ = nullptr;
    Node* mascotCheering_ = nullptr;
    Node* rightLeg_ = nullptr;
    Node* leftLeg_ = nullptr;
    Node* singer_ = nullptr;
    Node* singerCheering_ = nullptr;
    Node* rightHand_ = nullptr;
    Node* leftHand_ = nullptr;
    Node* glow_ = nullptr;
    std::array<Node*, 5> letters_{};
    Node* mark_ = nullptr;
    Node* label_ = nullptr;
};

} // namespace sonarin
