#pragma once

#include "engine/core/Color.h"

#include <string>

/// The side of the controller that mirrors the player's room options and the look of the table from the settings, and
/// turns the look into the names of pictures. Whoever changes a member writes its setting too.
class TableLook {
public:
    /// Values of m_tailorView3d.
    static constexpr int kViewRaised = 1;
    static constexpr int kViewFlat = 2;
    /// Values of m_tailorMyView: where the own cards lie.
    static constexpr int kHandRight = 1;
    static constexpr int kHandLeft = 2;
    static constexpr int kHandMiddle = 3;
    /// Values of m_tailorPoker; any other is gold.
    static constexpr int kBackBlue = 1;
    static constexpr int kBackRed = 2;

    /// Reads the members from the settings, where it also repairs a look that is missing.
    void InitPersionalTailor();

    bool isFlatView() const { return m_tailorView3d == kViewFlat; }

    /// The word for the colour of the card backs, as the picture names spell it.
    std::string GetCardColor() const;
    std::string GetCardBG() const;
    std::string GetSmallCardBG() const;
    std::string GetCardFrontBG() const;
    /// The back of a board card: the plain one, or the one drawn in perspective for that place.
    std::string GetPublicCardBG(int place, bool plainBack) const;

    /// The previews of the look picker.
    std::string GetTableName(bool flat) const;
    std::string GetRoomBGName() const;
    /// The pictures of the table scene.
    std::string GetTableRealName() const;
    std::string GetRoomBGRealName() const;
    engine::Rgb GetTableRealBlindColor() const;

    /// The server area; 0 is none.
    int m_discuitId = 0;
    /// 0 normal, 1 fast.
    int m_roomSpeed = 0;
    int m_roomPeopleCount = 0;

    int m_tailorMyView = kHandRight;
    int m_tailorPoker = kBackBlue;
    /// Both 1 to 6.
    int m_tailorTable = 1;
    int m_tailorBackGround = 1;
    int m_tailorView3d = kViewRaised;
};
