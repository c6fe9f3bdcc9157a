#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>
#include <string>
#include <vector>

/// Brings the picture of the lobby's hostess to life: it moves her face with transparent overlays, and puts her sayings
/// into a speech bubble. The picture and the bubble belong to the lobby; this node shows nothing itself.
class CHallPokerGirlAnim : public engine::Node {
public:
    enum class Touched { Body, Chest };

    static CHallPokerGirlAnim* create(engine::Node* bubble, engine::Node* picture)
    {
        return engine::make<CHallPokerGirlAnim>(bubble, picture);
    }

    bool init(engine::Node* bubble, engine::Node* picture);

    /// Shows her next answer to that touch for five seconds. Each kind of touch goes round its own sayings.
    void showGirlChat(Touched touched);

    /// Each plays once, from its start: the lips, a wink and a blush.
    void initMountAnim();
    void initOneEyeAnim();
    void initRedFacAnim();
    /// Blinks now, and from then on at random intervals.
    void timerOutTwoEyes();

private:
    using Node::init;

    struct Sayings {
        std::vector<std::string> texts;
        std::size_t next = 0;
    };

    struct Overlay {
        const char* name;
        int zOrder;
        float seconds;
        /// How long the last frame stays beyond its turn.
        float hold = 0;
    };

    const std::string& getChatContent(Touched touched);
    void initGirlTwoEyesAnim();
    engine::Node* play(const Overlay& overlay, std::initializer_list<std::string> files);

    engine::Ref<engine::Node> m_bubble;
    engine::Ref<engine::Node> m_picture;
    Sayings m_bodySayings;
    Sayings m_chestSayings;
};
