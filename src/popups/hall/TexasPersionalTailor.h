#pragma once

#include "ui/widgets/PopuLayer.h"

#include <array>

class LayoutFile;
class TablePreview;

namespace engine {
class Button;
class ScrollView;
} // namespace engine

/// The look of the table. Two miniatures offer the raised and the flat view, and follow every choice made in the four
/// pickers below them. Only its close button closes it.
class CTexasPersionalTailor : public CPopuLayer {
public:
    static CTexasPersionalTailor* create() { return createPopup<CTexasPersionalTailor>(); }
    /// Puts a new one over the current scene.
    static void open();

    bool init() override;

private:
    void LoadPreview(const LayoutFile& layout);
    void buildPickerButtons(const LayoutFile& layout);
    void SceneSelectCallBack(int view);
    void DetailSelectCallBack(std::size_t index);
    void updatePreviews();
    void RecoverBtn();

    engine::ScrollView* m_content = nullptr;
    /// Hidden while a picker lies over it.
    engine::Button* m_startButton = nullptr;
    std::array<TablePreview*, 2> m_previews{};
    std::array<engine::Button*, 4> m_pickerButtons{};
};
