const text = (en, zh, zw, it, vn, th, indonesian) => ({ en, zh, zw, it, vn, th, in: indonesian });

const bigBlinds = (n) => text(`${n} × BB`, `${n}倍大盲`, `${n}倍大盲`, `${n} × BB`, `${n} × BB`, `${n} × BB`, `${n} × BB`);
const ofPot = (share) =>
  text(`${share} pot`, `${share} 底池`, `${share} 底池`, `${share} piatto`, `${share} pot`, `${share} กองกลาง`, `${share} pot`);

export default {
  // These are also written across a head, so they have to be short.
  str_user_fold: text('Fold', '弃牌', '棄牌', 'Lascia', 'Bỏ bài', 'หมอบ', 'Tutup'),
  str_user_goon: text('Call', '跟注', '跟注', 'Vedi', 'Theo', 'ตาม', 'Ikut'),
  str_user_look: text('Check', '过牌', '過牌', 'Check', 'Xem', 'ผ่าน', 'Cek'),
  str_user_add: text('Raise', '加注', '加注', 'Rilancia', 'Tố', 'เกทับ', 'Naikkan'),
  str_user_allin: text('All in', '全下', '全下', 'All in', 'Tất tay', 'ออลอิน', 'All in'),
  str_user_bigblind: text('Big blind', '大盲', '大盲', 'Grande buio', 'Mù lớn', 'บิ๊กบลายด์', 'Blind besar'),
  str_user_smallblind: text('Small blind', '小盲', '小盲', 'Piccolo buio', 'Mù nhỏ', 'สมอลบลายด์', 'Blind kecil'),

  str_user_state_chiping: text('Thinking…', '思考中…', '思考中…', 'Pensa…', 'Đang nghĩ…', 'กำลังคิด…', 'Berpikir…'),
  str_user_self_next: text('Next hand', '等待下局', '等待下局', 'In attesa', 'Chờ ván sau', 'รอตาถัดไป', 'Menunggu'),

  // The amount follows directly.
  str_user_goon_nums: text('Call ', '跟注 ', '跟注 ', 'Vedi ', 'Theo ', 'ตาม ', 'Ikut '),
  str_user_auto_check_or_fold: text('Check / Fold', '过牌/弃牌', '過牌/棄牌', 'Check/Lascia', 'Xem / Bỏ', 'ผ่าน/หมอบ', 'Cek / Tutup'),
  str_user_auto_check: text('Check', '自动过牌', '自動過牌', 'Check', 'Xem', 'ผ่าน', 'Cek'),
  str_user_auto_call_any: text('Call any', '跟任何注', '跟任何注', 'Vedi tutto', 'Theo hết', 'ตามทั้งหมด', 'Ikut semua'),
  str_room_change_table: text('Change table', '换桌', '換桌', 'Cambia tavolo', 'Đổi bàn', 'เปลี่ยนโต๊ะ', 'Ganti meja'),

  // Each is worded for what its button raises, whatever its key says.
  str_eight_bb: bigBlinds(5),
  str_five_bb: bigBlinds(4),
  str_three_bb: bigBlinds(3),
  str_one_pot: text('Pot', '1倍底池', '1倍底池', 'Piatto', 'Cả pot', 'เต็มกองกลาง', 'Pot'),
  str_two_thirds_pot: ofPot('2/3'),
  str_one_thirds_pot: ofPot('1/2'),
};
