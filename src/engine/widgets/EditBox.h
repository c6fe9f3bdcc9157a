#pragma once

#include "engine/widgets/EditLine.h"
#include "engine/widgets/PictureWidget.h"

namespace engine {

class DrawNode;
class EditBox;
class Label;

/// Hears what the player does in an edit box. The return key reports the end of editing first, and then itself.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// A field for one line of text. A tap starts editing; the return key, the back key or a touch elsewhere ends it. A
/// box that leaves the scene stops without telling its delegate.
class EditBox : public PictureWidget, private TextReceiver {
public:
    /// The background is stretched as a nine-slice and may be left out. Null when it is named but missing.
    static EditBox* create(Size size, std::string_view background = {}, ImageSource source = ImageSource::File);

    EditBox();
    ~EditBox() override;

    std::string_view getKind() const override { return "edit"; }
    /// Dots for a password, and the placeholder while there is no text.
    std::string getShownText() const override;

    std::string getText() const { return m_line.text(); }
    /// Tells nobody.
    void setText(std::string_view text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view text);

    void setFontSize(float size);
    /// The placeholder is a fainter shade of it.
    void setFontColor(Rgb color);
    /// In characters; 0 or less means no limit.
    void setMaxLength(int length);
    void setInputMode(InputMode mode) { m_line.setMode(mode); }
    void setPassword(bool password);
    /// Not owned. It must outlive the box's time in the scene.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    bool isEditing() const;
    /// As a tap on the box does when it is not being edited: the caret at the end of the text, and the delegate told.
    void startEditing();

    void onExit() override;

protected:
    void onTouch(TouchEvent event, const Touch& touch) override;
    void layOut() override;
    void drawTree(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    void onTextTyped(std::string_view text) override;
    void onTextComposed(std::string_view text) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;
    Rect getInputArea() const override { return getWorldBounds(); }

    void stopEditing();
    void showEdit(bool textChanged);
    /// What is shown for the first `count` characters, and how wide that is.
    std::string shownHead(std::size_t count) const;
    float widthOf(std::string_view text) const;
    std::size_t caretNearest(float x) const;

    EditLine m_line;
    std::string m_composition;
    std::string m_placeholder;
    bool m_password = false;
    EditBoxDelegate* m_delegate = nullptr;
    Label* m_label;
    DrawNode* m_caret;
    /// How far a text that is too long has moved to the left.
    float m_shift = 0;
};

} // namespace engine
