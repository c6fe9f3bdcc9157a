#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>
#include <string>

namespace engine {
class RadioGroup;
class ScrollView;
} // namespace engine

/// The choice of the head picture: a built-in one, the photo that the player has, or a new photo from the camera or
/// the album. Every choice changes g_MyUserData at once, and the popup stays open.
class CAlterScene : public CPopuLayer {
public:
    /// Whether the choice of a built-in picture goes to the server, or the opener sends it later. Photos always go.
    enum class Mode { Send = 1, LocalOnly = 2 };

    static CAlterScene* create() { return createPopup<CAlterScene>(); }

    bool init() override;

    void SetAlterType(Mode mode) { m_mode = mode; }
    /// Runs after every choice that changed the head.
    void SetCallBack(std::function<void()> callback) { m_callback = std::move(callback); }

    /// Takes a picture from the camera or the album and asks the player to confirm it.
    void ShowSelectImage(const std::string& path);
    /// Shows the record's head, and tells the opener, after it has been changed from outside the list.
    void OnHeadChanged();

private:
    void UpdateUserHeaderSelect();
    void PlayRadioCallBack(int headId);
    void OnSelectUserHeader(const std::string& path);

    Mode m_mode = Mode::Send;
    std::function<void()> m_callback;
    engine::ScrollView* m_headList = nullptr;
    engine::RadioGroup* m_heads = nullptr;
};
