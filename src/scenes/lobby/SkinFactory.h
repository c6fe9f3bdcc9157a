#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

enum class LobbySkin : std::int16_t {
    /// The main lobby.
    Sea = 1,
    /// An empty one.
    YeSe = 2,
};

/// Decides which class of main lobby is built.
class CSkinFactory {
public:
    static CSkinFactory* instance() { return &sInstance; }

    void SetSkinType(LobbySkin skin) { m_skin = skin; }
    /// A new scene with the lobby of the current skin; null for a skin that has none.
    engine::Scene* CreateSumHall() const;

private:
    static CSkinFactory sInstance;

    LobbySkin m_skin = LobbySkin::Sea;
};
