// The controller's own tips, and the names of the server areas.
export default {
  str_network_error: {
    en: 'No connection. Please check your network.',
    zh: '网络连接失败，请检查网络',
    zw: '網路連線失敗，請檢查網路',
    it: 'Nessuna connessione. Controlla la rete.',
    vn: 'Mất kết nối. Vui lòng kiểm tra mạng.',
    th: 'เชื่อมต่อไม่ได้ โปรดตรวจสอบเครือข่าย',
    in: 'Tidak ada koneksi. Periksa jaringanmu.',
  },
  str_upload_failed: {
    en: 'Your photo could not be uploaded',
    zh: '照片上传失败',
    zw: '照片上傳失敗',
    it: 'Impossibile caricare la foto',
    vn: 'Không thể tải ảnh lên',
    th: 'อัปโหลดรูปภาพไม่สำเร็จ',
    in: 'Foto gagal diunggah',
  },
  str_upload_success: {
    en: 'Your photo has been uploaded',
    zh: '头像上传成功',
    zw: '頭像上傳成功',
    it: 'La tua foto è stata caricata',
    vn: 'Đã tải ảnh của bạn lên',
    th: 'อัปโหลดรูปของคุณแล้ว',
    in: 'Fotomu berhasil diunggah',
  },

  str_texas_circle_area_global: {
    en: 'Worldwide', zh: '全球', zw: '全球', it: 'Globale', vn: 'Toàn cầu', th: 'ทั่วโลก', in: 'Global',
  },
  str_texas_circle_area_china: {
    en: 'China', zh: '中国', zw: '中國', it: 'Cina', vn: 'Trung Quốc', th: 'จีน', in: 'Tiongkok',
  },
  str_texas_circle_area_italy: {
    en: 'Italy', zh: '意大利', zw: '義大利', it: 'Italia', vn: 'Ý', th: 'อิตาลี', in: 'Italia',
  },
  str_texas_circle_area_france: {
    en: 'France', zh: '法国', zw: '法國', it: 'Francia', vn: 'Pháp', th: 'ฝรั่งเศส', in: 'Prancis',
  },
  str_texas_circle_area_usa: {
    en: 'USA', zh: '美国', zw: '美國', it: 'Stati Uniti', vn: 'Hoa Kỳ', th: 'สหรัฐอเมริกา', in: 'Amerika Serikat',
  },
  str_texas_circle_area_thailand: {
    en: 'Thailand', zh: '泰国', zw: '泰國', it: 'Thailandia', vn: 'Thái Lan', th: 'ไทย', in: 'Thailand',
  },
  str_texas_circle_area_indonesia: {
    en: 'Indonesia', zh: '印度尼西亚', zw: '印尼', it: 'Indonesia', vn: 'Indonesia', th: 'อินโดนีเซีย', in: 'Indonesia',
  },
  str_texas_circle_area_hk: {
    en: 'Hong Kong', zh: '香港', zw: '香港', it: 'Hong Kong', vn: 'Hồng Kông', th: 'ฮ่องกง', in: 'Hong Kong',
  },
  str_texas_circle_area_tw: {
    en: 'Taiwan', zh: '台湾', zw: '台灣', it: 'Taiwan', vn: 'Đài Loan', th: 'ไต้หวัน', in: 'Taiwan',
  },
  str_texas_circle_area_aomen: {
    en: 'Macao', zh: '澳门', zw: '澳門', it: 'Macao', vn: 'Ma Cao', th: 'มาเก๊า', in: 'Makau',
  },
};
