#pragma once

#include "engine/widgets/ListView.h"

namespace engine {

/// A level list whose children are pages as wide as the view. It always comes to rest on one of them, and can show a
/// row of dots for them.
class PageView : public ListView {
public:
    using TurnCallback = std::function<void(PageView* sender)>;

    static PageView* create() { return make<PageView>(); }

    PageView();

    std::string_view getKind() const override { return "pages"; }

    int getPageCount() const { return static_cast<int>(getChildren().size()); }
    /// The page that shows, or that the view is on its way to.
    int getCurrentPage() const { return m_page; }
    /// An index beyond the pages means the first or the last.
    void scrollToPage(int page);
    /// The same at once.
    void jumpToPage(int page);
    /// Called when the view has settled on a page; never for those it passes on the way.
    void setTurnCallback(TurnCallback callback) { m_turnCallback = std::move(callback); }

    void setIndicatorEnabled(bool enabled);
    /// The height of the dots' lower edge above the view's.
    void setIndicatorY(float y);
    void setIndicatorColor(Rgb currentPage);
    /// Replaces the plain dots.
    void setIndicatorPicture(std::string_view picture, ImageSource source = ImageSource::File);

protected:
    void onDragEnded(Vec2 velocity) override;
    void onWheel(Vec2 notches) override;
    void onCameToRest() override;
    void layOut() override;

private:
    void rebuildIndicator();

    int m_page = 0;
    TurnCallback m_turnCallback;
    Node* m_indicator;
    SpriteFrame m_dotFrame;
    Rgb m_currentDotColor = kWhite;
};

} // namespace engine
