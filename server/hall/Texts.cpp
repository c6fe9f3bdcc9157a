/*
 * Looks up the server's own wording in a fixed table, with a row for each message and a column for
 * each language. `textFor` turns its two enums straight into indexes, so rows and columns have to
 * follow the order of the enumerators. Rows with {} are format strings that the caller fills in,
 * as the shop does with its bonus percentage.
 */
#include "server/hall/Texts.h"

namespace server {
namespace {

// A row with fewer entries would still compile, and leave empty views at its end.
constexpr int kLanguageCount = 7;

// A row for each `Text`, in the order of `Language`.
constexpr std::string_view kTexts[][kLanguageCount] = {
    {"欢迎来到 Velmora，祝你好运！", "歡迎來到 Velmora，祝你好運！", "Welcome to Velmora. Good luck at the tables!",
     "Benvenuto a Velmora. Buona fortuna ai tavoli!", "Chào mừng đến với Velmora. Chúc bạn may mắn!",
     "ยินดีต้อนรับสู่ Velmora ขอให้โชคดี!", "Selamat datang di Velmora. Semoga beruntung!"},
    {"筹码和钻石均为虚拟货币，购买不会扣费。", "籌碼和鑽石均為虛擬貨幣，購買不會扣費。",
     "Chips and diamonds are play money. Nothing is ever charged.",
     "Fiches e diamanti sono virtuali. Non viene addebitato nulla.",
     "Chip và kim cương là tiền ảo. Bạn không bị tính phí.", "ชิปและเพชรเป็นเงินสมมติ ไม่มีการเรียกเก็บเงิน",
     "Chip dan berlian hanya uang mainan. Tidak ada biaya."},
    {"每天登录可领取奖励，还能免费转一次幸运转盘。", "每天登入可領取獎勵，還能免費轉一次幸運轉盤。",
     "Come back every day for a reward and a free spin of the wheel.",
     "Torna ogni giorno per un premio e un giro di ruota gratis.",
     "Quay lại mỗi ngày để nhận thưởng và một lượt quay miễn phí.", "กลับมาทุกวันเพื่อรับรางวัลและหมุนวงล้อฟรี",
     "Kembalilah setiap hari untuk hadiah dan putaran gratis."},
    {"• 牌局更流畅|• 启动更快|• 修复了一些问题", "• 牌局更流暢|• 啟動更快|• 修正了一些問題",
     "• Smoother tables|• A faster start|• Small fixes", "• Tavoli più fluidi|• Avvio più rapido|• Piccole correzioni",
     "• Bàn chơi mượt hơn|• Khởi động nhanh hơn|• Sửa một số lỗi", "• เล่นได้ลื่นขึ้น|• เปิดเกมเร็วขึ้น|• แก้ไขข้อผิดพลาด",
     "• Meja lebih lancar|• Mulai lebih cepat|• Perbaikan kecil"},
    {"新手礼包", "新手禮包", "Starter pack", "Pacchetto base", "Gói khởi đầu", "แพ็กเริ่มต้น", "Paket pemula"},
    {"多送 {}%", "多送 {}%", "{}% more", "{}% in più", "Thêm {}%", "เพิ่ม {}%", "Ekstra {}%"},
    {"{} 筹码", "{} 籌碼", "{} chips", "{} fiche", "{} chip", "{} ชิป", "{} chip"},
    {"{} 钻石", "{} 鑽石", "{} diamonds", "{} diamanti", "{} kim cương", "{} เพชร", "{} berlian"},
    {"支付 {}", "支付 {}", "Pay {}", "Paga {}", "Thanh toán {}", "ชำระ {}", "Bayar {}"},
    {"感谢购买！", "感謝購買！", "Thank you!", "Grazie!", "Cảm ơn bạn!", "ขอบคุณ!", "Terima kasih!"},
};

} // namespace

std::string_view textFor(Text text, Language language)
{
    // The shop casts this from a number in the client's JSON, so it is brought into range before
    // it becomes an index.
    if (language < Language::SimplifiedChinese || language > Language::Indonesian)
        language = Language::English;
    // Languages count from 1 and columns from 0. The view points to static storage and stays
    // valid.
    return kTexts[static_cast<int>(text)][static_cast<int>(language) - 1];
}

} // namespace server
