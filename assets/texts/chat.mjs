// Chat, props, tips and the treasure box.
const text = (en, zh, zw, it, vn, th, indonesian) => ({ en, zh, zw, it, vn, th, in: indonesian });

/** A phrase travels as its number, so new ones go at the end. */
const PHRASES = [
  text('Hello, everyone!', '大家好！', '大家好！', 'Ciao a tutti!', 'Chào cả nhà!', 'สวัสดีทุกคน!', 'Halo semuanya!'),
  text('Good luck!', '祝你好运！', '祝你好運！', 'Buona fortuna!', 'Chúc may mắn!', 'ขอให้โชคดี!', 'Semoga beruntung!'),
  text('Nice hand!', '好牌！', '好牌！', 'Bella mano!', 'Bài đẹp quá!', 'ไพ่สวยมาก!', 'Kartu bagus!'),
  text('Are you bluffing?', '你在诈唬吧？', '你在詐唬吧？', 'Stai bluffando?', 'Bạn đang hù à?', 'บลัฟอยู่หรือเปล่า?', 'Kamu menggertak, ya?'),
  text('Today is my day!', '今天手气真好！', '今天手氣真好！', 'Oggi è il mio giorno!', 'Hôm nay tôi đỏ quá!', 'วันนี้ดวงมา!', 'Hari ini hariku!'),
  text('That was close!', '好险啊！', '好險啊！', "C'è mancato poco!", 'Suýt nữa thì!', 'เกือบไปแล้ว!', 'Nyaris saja!'),
  text('A little faster, please.', '请快一点。', '請快一點。', 'Più veloce, per favore.', 'Nhanh lên chút nhé.', 'เร็วหน่อยนะ', 'Tolong lebih cepat.'),
  text('Let me think…', '让我想想…', '讓我想想…', 'Fammi pensare…', 'Để tôi nghĩ đã…', 'ขอคิดก่อน…', 'Biar kupikir dulu…'),
  text('All in, if you dare!', '敢不敢全下？', '敢不敢全下？', 'All-in, se hai coraggio!', 'Dám tất tay không?', 'กล้าก็ออลอินเลย!', 'All-in kalau berani!'),
  text('Well played.', '打得漂亮。', '打得漂亮。', 'Ben giocata.', 'Chơi hay lắm.', 'เล่นได้ดีมาก', 'Permainan yang bagus.'),
  text('Thank you!', '谢谢！', '謝謝！', 'Grazie!', 'Cảm ơn nhé!', 'ขอบคุณ!', 'Terima kasih!'),
  text('I have to go. See you!', '我先走了，再见！', '我先走了，再見！', 'Devo andare. A presto!', 'Tôi đi đây. Hẹn gặp lại!', 'ไปก่อนนะ แล้วเจอกัน!', 'Aku pergi dulu. Sampai jumpa!'),
];

export default {
  str_chat_common_count: text(...Array(7).fill(String(PHRASES.length))),
  ...Object.fromEntries(PHRASES.map((phrase, index) => [`str_chat_common_${index + 1}`, phrase])),
  str_chat_input_hint: text('Say something…', '说点什么…', '說點什麼…', 'Scrivi qualcosa…', 'Nói gì đó…', 'พิมพ์ข้อความ…', 'Tulis sesuatu…'),
  str_help_feeBack_SendInfo: text('Send', '发送', '傳送', 'Invia', 'Gửi', 'ส่ง', 'Kirim'),
  str_room_chat_message_iput_empty: {
    en: 'Type a message first',
    zh: '请先输入内容',
    zw: '請先輸入內容',
    it: 'Scrivi prima un messaggio',
    vn: 'Hãy nhập tin nhắn trước',
    th: 'กรุณาพิมพ์ข้อความก่อน',
    in: 'Tulis pesan terlebih dahulu',
  },
  str_playInfoPop_useInter_error_1: {
    en: 'Take a seat to use props and expressions',
    zh: '坐下后才能使用道具和表情',
    zw: '坐下後才能使用道具和表情',
    it: 'Siediti per usare oggetti ed emoticon',
    vn: 'Hãy ngồi vào bàn để dùng vật phẩm và biểu cảm',
    th: 'นั่งที่โต๊ะก่อน จึงจะใช้ไอเทมและอีโมจิได้',
    in: 'Duduklah untuk memakai item dan ekspresi',
  },
  str_dealer_hint_wrongstate: {
    en: 'Take a seat to tip the dealer',
    zh: '坐下后才能打赏荷官',
    zw: '坐下後才能打賞荷官',
    it: 'Siediti per dare la mancia al dealer',
    vn: 'Hãy ngồi vào bàn để boa cho người chia bài',
    th: 'นั่งที่โต๊ะก่อน จึงจะให้ทิปดีลเลอร์ได้',
    in: 'Duduklah untuk memberi tip kepada dealer',
  },
  str_room_refree_lackMoney: {
    en: 'Your stack is too small for a tip',
    zh: '筹码不足，无法打赏',
    zw: '籌碼不足，無法打賞',
    it: 'Non hai abbastanza fiche per la mancia',
    vn: 'Bạn không đủ chip để boa',
    th: 'ชิปของคุณไม่พอให้ทิป',
    in: 'Chipmu tidak cukup untuk memberi tip',
  },
  str_room_task_board_chips: text('chips', '筹码', '籌碼', 'fiche', 'chip', 'ชิป', 'chip'),
  str_room_baoxiang_reward_tip: {
    en: 'You found %s in the treasure box!',
    zh: '你从宝箱中获得了 %s！',
    zw: '你從寶箱中獲得了 %s！',
    it: 'Hai trovato %s nel forziere!',
    vn: 'Bạn nhận được %s từ rương báu!',
    th: 'คุณได้รับ %s จากหีบสมบัติ!',
    in: 'Kamu mendapat %s dari peti harta!',
  },
};
