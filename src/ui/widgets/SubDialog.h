#pragma once

#include "ui/widgets/PopuLayer.h"

namespace engine {
class Button;
class Label;
} // namespace engine

/// A question with two buttons. Either one removes the dialog at once and then runs its callback, if it has one; a
/// touch outside closes it without any.
///
/// It starts out asking whether to quit the game, and in that wording it is "CancleBtn" that confirms.
class CSubDialog : public CPopuLayer {
public:
    static CSubDialog* create() { return createPopup<CSubDialog>(); }

    bool init() override;

    void SetSureCallBack(std::function<void()> callback) { m_sureCallback = std::move(callback); }
    void SetCancleCallBack(std::function<void()> callback) { m_cancelCallback = std::move(callback); }

    /// Asks whether to leave the table instead, with "SureBtn" confirming.
    void LocalizeQuitRoom();
    /// Warns that a visitor's account cannot be kept on this device, with "CancleBtn" quitting as in the first wording
    /// and "SureBtn" playing on.
    void LocalizeAccountNotKept();
    /// Says that the game cannot keep anything in that folder, with only "CancleBtn" to quit. It stays until then.
    void LocalizeProfileNotWritable(const std::string& folder);

private:
    struct Wording;

    void InitView();
    void setWording(const Wording& keys);
    void finishWith(std::function<void()> callback);

    engine::Label* m_title = nullptr;
    engine::Label* m_content = nullptr;
    engine::Button* m_cancelButton = nullptr;
    engine::Button* m_sureButton = nullptr;
    std::function<void()> m_cancelCallback;
    std::function<void()> m_sureCallback;
};
