#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>

/// The keypad under the shop's card fields. It keeps no text: it reports each key to whoever opened it, and leaves
/// after the enter key or a touch outside.
class CNumberKeyBoard : public CPopuLayer {
public:
    /// A digit key reports its digit, and the others these.
    static constexpr int kDelete = 10;
    static constexpr int kEnter = 11;
    static constexpr int kDismissed = 13;

    static CNumberKeyBoard* create() { return createPopup<CNumberKeyBoard>(); }

    bool init() override;
    void close() override { KeyBoardTouchCallBack(kDismissed); }

    void SetCallBack(std::function<void(int key)> callback) { m_callback = std::move(callback); }

private:
    void KeyBoardTouchCallBack(int key);

    std::function<void(int)> m_callback;
};
