/*
 * Builds a keypad from the shop's layout and passes each key's code to one callback. Keys, the
 * enter key and a dismissal all go through KeyBoardTouchCallBack(), which also decides whether the
 * keypad leaves.
 */
#include "popups/shop/NumberKeyBoard.h"

#include "popups/shop/ShopLayout.h"
#include "ui/Screen.h"

using namespace engine;

bool CNumberKeyBoard::init()
{
    usePack("SubPack/dialog_keyboard_texture");
    const LayoutFile layout(shop::kLayout);
    Node* const keys = layout.node("KeyboardNode", layout.node("TopUpNode", layout.node("StoreTopNode", this)));
    closeOnTouchOutside(layout.image("KeyboardBG", keys));

    const auto addKey = [&](int key, const std::string& name, const std::string& symbol) {
        const auto report = [this, key] { KeyBoardTouchCallBack(key); };
        Node* const button = layout.button("KeyboardBtn" + name, onTap(report, press::kPlain), keys);
        layout.sprite("KeyBoardLogo", button)->setFrame("dialogs/keyboard/keyboard_" + symbol + ".png");
    };
    // kDelete is 10, so the loop makes the digits 0 to 9, each with its digit as its code.
    for (int digit = 0; digit < kDelete; ++digit)
        addKey(digit, std::to_string(digit), std::to_string(digit));
    addKey(kDelete, "Del", "del_icon");
    addKey(kEnter, "Enter", "enter_icon");
    return true;
}

void CNumberKeyBoard::KeyBoardTouchCallBack(int key)
{
    // The callback hears of the key before the keypad is dismissed; digits and delete leave it
    // open.
    if (m_callback)
        m_callback(key);
    if (key == kEnter || key == kDismissed)
        DismissItCallBack(this);
}
