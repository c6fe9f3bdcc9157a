#include "popups/shop/BuyRecord.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "popups/shop/PayRules.h"
#include "popups/shop/ShopLayout.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"

using namespace engine;

namespace {

void addRow(const LayoutFile& layout, const buyRecordInfo_t& record, ListView* list)
{
    Node* const row = layout.panel("BuyRecordListItem", list);
    Sprite* const icon = layout.sprite("BuyRecordType", row);
    if (record.itemType == static_cast<int>(shop::ItemType::Diamonds))
        icon->setFrame("common_diamond_icon.png");
    layout.label("BuyRecordCount", std::to_string(record.itemCount), row);
    layout.label("BuyRecordMoney", record.moneyText, row);
    layout.label("BuyRecordTime", record.timeText, row);
    layout.image("BuyRecordDivision", row);
}

} // namespace

void CBuyRecord::open()
{
    openPopup(create(), popupZ::kHigher, Entrance::Growing);
}

bool CBuyRecord::init()
{
    setName(popupName::kPurchaseRecords);
    CNetSystem::instance()->RequirePayRecord();

    const LayoutFile layout(shop::kLayout);
    Node* const centre = layout.node("RecordCenterNode", this);
    Sprite* const panel = layout.sprite("BuyRecordBG", centre);
    closeOnTouchOutside(panel);
    releaseTextureOnCleanup(panel);
    layout.sprite("BuyRecordTitleBG", centre);
    layout.caption("BuyRecordTitle", "str_store_texas_buyrecord_title", centre);
    layout.button("BuyRecordCloseBtn", onTap([this] { close(); }, press::kGrowSlightly), centre);
    m_emptyTip = layout.caption("BuyRecordNoTip", "str_store_texas_buyrecord_notip", centre);
    m_list = layout.listView("BuyRecordListView", centre);
    m_list->setScrollBarEnabled(false);
    ShowRecords();
    m_news.listen([this](protocol::News news) {
        // A request whose answer is lost goes again, once the hall can take it.
        if (news == protocol::News::RequestsLetGo)
            CNetSystem::instance()->RequirePayRecord();
        if (news == protocol::News::PayRecords || news == protocol::News::RequestsLetGo)
            ShowRecords();
    });
    return true;
}

void CBuyRecord::cleanup()
{
    m_news.stop();
    CPopuLayer::cleanup();
}

void CBuyRecord::ShowRecords()
{
    const std::optional<std::vector<buyRecordInfo_t>>& records = CZelcoMain::instance()->m_buyRecords;
    const bool isWaiting = !records || CNetSystem::instance()->isAsked(protocol::Command::PayRecords);
    removeLoadingSpinner(this);
    if (isWaiting)
        addLoadingSpinner(this);

    const LayoutFile layout(shop::kLayout);
    m_list->removeAllChildren();
    const bool hasRows = records && !records->empty();
    if (hasRows) {
        for (const buyRecordInfo_t& record : *records)
            addRow(layout, record, m_list);
    }
    // No record is worth a word only once the server has said so.
    m_emptyTip->setVisible(!hasRows && !isWaiting);
    m_list->setVisible(hasRows);
}
