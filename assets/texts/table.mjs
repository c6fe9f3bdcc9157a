const text = (en, zh, zw, it, vn, th, indonesian) => ({ en, zh, zw, it, vn, th, in: indonesian });

const pair = text('One pair', '一对', '一對', 'Coppia', 'Một đôi', 'หนึ่งคู่', 'Satu pair');
const twoPair = text('Two pair', '两对', '兩對', 'Doppia coppia', 'Hai đôi', 'สองคู่', 'Dua pair');
const three = text('Three of a kind', '三条', '三條', 'Tris', 'Sám cô', 'ตอง', 'Tiga kembar');
const straight = text('Straight', '顺子', '順子', 'Scala', 'Sảnh', 'สเตรท', 'Straight');
const flush = text('Flush', '同花', '同花', 'Colore', 'Thùng', 'ฟลัช', 'Flush');
const fullHouse = text('Full house', '葫芦', '葫蘆', 'Full', 'Cù lũ', 'ฟูลเฮาส์', 'Full house');
const four = text('Four of a kind', '四条', '四條', 'Poker', 'Tứ quý', 'โฟร์การ์ด', 'Empat kembar');
const straightFlush = text('Straight flush', '同花顺', '同花順', 'Scala colore', 'Thùng phá sảnh', 'สเตรทฟลัช', 'Straight flush');
const royalFlush = text('Royal flush', '皇家同花顺', '皇家同花順', 'Scala reale', 'Sảnh chúa', 'รอยัลฟลัช', 'Royal flush');
const highCard = text('High card', '高牌', '高牌', 'Carta alta', 'Mậu thầu', 'ไพ่สูง', 'Kartu tinggi');

export default {
  // The hint at the own hand. The first is a high card below a jack, which may still win a pot.
  str_no_Card: highCard,
  str_hight_card: highCard,
  str_one_pair: pair,
  str_two_pair: twoPair,
  str_three_kind: three,
  str_straight: straight,
  str_flush: flush,
  str_full_house: fullHouse,
  str_four_kind: four,
  str_straight_flush: straightFlush,
  str_royal_flush: royalFlush,

  // Over a winner's seat.
  str_room_winner: text('Winner', '赢家', '贏家', 'Vincitore', 'Thắng', 'ผู้ชนะ', 'Pemenang'),
  str_card_type_dz: pair,
  str_card_type_ld: twoPair,
  str_card_type_st: three,
  str_card_type_sz: straight,
  str_card_type_th: flush,
  str_card_type_hl: fullHouse,
  str_card_type_sty: four,
  str_card_type_ths: straightFlush,
  str_card_type_hjths: royalFlush,

  str_pot: text('Pot', '底池', '底池', 'Piatto', 'Pot', 'กองกลาง', 'Pot'),
  str_poolwin_info_1: text('Wins pot', '赢得底池', '贏得底池', 'Vince il piatto', 'Thắng pot', 'ชนะกองกลาง', 'Menang pot'),
  str_poolwin_info_2: text('Split pot', '平分底池', '平分底池', 'Piatto diviso', 'Chia pot', 'แบ่งกองกลาง', 'Bagi pot'),
  str_poolwin_info_3: text('Main pot', '赢得主池', '贏得主池', 'Piatto principale', 'Pot chính', 'ชนะกองหลัก', 'Pot utama'),
  str_poolwin_info_4: text('Split side pot', '平分边池', '平分邊池', 'Side pot diviso', 'Chia pot phụ', 'แบ่งกองรอง', 'Bagi pot samping'),
  str_poolwin_info_5: text('Side pot', '赢得边池', '贏得邊池', 'Side pot', 'Pot phụ', 'ชนะกองรอง', 'Pot samping'),

  str_room_blind_num: text(
    '%d seats · Blinds %s/%s',
    '%d人桌 · 盲注 %s/%s',
    '%d人桌 · 盲注 %s/%s',
    '%d posti · Bui %s/%s',
    '%d ghế · Mức cược %s/%s',
    '%d ที่นั่ง · บลายด์ %s/%s',
    '%d kursi · Blind %s/%s',
  ),
  str_game_state_preplop: text('Pre-flop', '翻牌前', '翻牌前', 'Pre-flop', 'Trước flop', 'พรีฟลอป', 'Pre-flop'),
  str_game_state_flopround: text('Flop', '翻牌圈', '翻牌圈', 'Flop', 'Vòng flop', 'ฟลอป', 'Flop'),
  str_game_state_turnround: text('Turn', '转牌圈', '轉牌圈', 'Turn', 'Vòng turn', 'เทิร์น', 'Turn'),
  str_game_state_riverround: text('River', '河牌圈', '河牌圈', 'River', 'Vòng river', 'ริเวอร์', 'River'),
  str_game_state_gameover: text('Between hands', '等待下局', '等待下局', 'In attesa', 'Chờ ván mới', 'รอตาถัดไป', 'Jeda ronde'),
  str_show_hands_over: text('Show cards', '亮牌', '亮牌', 'Mostra carte', 'Lật bài', 'โชว์ไพ่', 'Buka kartu'),
};
