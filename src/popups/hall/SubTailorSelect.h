#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>

class LayoutFile;

/// The picker for one element of the table's look. A pick is saved at once and leaves the picker open; a touch outside
/// closes it. The opener sets the callbacks and then calls one of the four loaders.
class CSubTailorSelect : public CPopuLayer {
public:
    static CSubTailorSelect* create() { return createPopup<CSubTailorSelect>(); }

    bool init() override;

    /// Runs after every pick that changes the choice.
    void SetCallBack(std::function<void()> callback) { m_pickCallback = std::move(callback); }
    void SetDisMissCallBack(std::function<void()> callback) { m_dismissCallback = std::move(callback); }

    void LoadRoomBG();
    void LoadTablePreview();
    void LoadPokerView();
    /// The place of the own hand.
    void LoadTexasView();

    void close() override;

private:
    struct Pages;
    using PageBuilder = std::function<void(const LayoutFile& layout, engine::Node* page, int choice)>;

    void loadPages(const Pages& pages, const PageBuilder& buildPage);
    void pick(int& choice, const char* key, int value);

    engine::Node* m_centre = nullptr;
    std::function<void()> m_pickCallback;
    std::function<void()> m_dismissCallback;
};
