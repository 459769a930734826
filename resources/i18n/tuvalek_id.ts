<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id=" Umm al-Qura, Makkah">
        <source> Umm al-Qura, Makkah</source>
        <translation>Umm al-Qura, Makkah</translation>
    </message>
    <message id="30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>30 menit sebelum dan sesudah setiap salat</translation>
    </message>
    <message id="45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>45 menit sebelum dan sesudah setiap salat</translation>
    </message>
    <message id="ABOUT_TUVALEK">
        <source>ABOUT_TUVALEK</source>
        <translation>Tentang Tuvalek</translation>
    </message>
    <message id="ADDRESS_COPIED">
        <source>ADDRESS_COPIED</source>
        <translation>Tersalin</translation>
    </message>
    <message id="ADD_REMINDER_NAME">
        <source>ADD_REMINDER_NAME</source>
        <translation>Nama pengingat</translation>
    </message>
    <message id="ADJUSTMENT_FOR_HIGHER_LATITUDES">
        <source>ADJUSTMENT_FOR_HIGHER_LATITUDES</source>
        <translation>Penyesuaian untuk lintang tinggi</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG">
        <source>ADJUST_HIJIRI_USER_MSG</source>
        <translation>Anda dapat memajukan atau memundurkan tanggal Hijriah satu atau dua hari agar sesuai dengan rukyatul hilal di tempat Anda. Tanggal Hijriah hari ini tanpa koreksi:</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG2">
        <source>ADJUST_HIJIRI_USER_MSG2</source>
        <translation>Koreksi paling banyak dua hari sebelum atau sesudah tanggal Hijriah. Tanggal Hijriah hari ini tanpa koreksi:</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES">
        <source>ADJUST_PRAYER_TIMES</source>
        <translation>Sesuaikan waktu salat</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES_MSG">
        <source>ADJUST_PRAYER_TIMES_MSG</source>
        <translation>Majukan atau mundurkan setiap waktu beberapa menit</translation>
    </message>
    <message id="AGREE_TERMS_CONDITIONS">
        <source>AGREE_TERMS_CONDITIONS</source>
        <translation>Saya menyetujui syarat dan ketentuan</translation>
    </message>
    <message id="ALERT">
        <source>ALERT</source>
        <translation>Perhatian</translation>
    </message>
    <message id="ALERT_MSG_SETTING_OFF">
        <source>ALERT_MSG_SETTING_OFF</source>
        <translation>Anda telah mengubah pengaturan perhitungan. Kembalikan ke pengaturan bawaan untuk lokasi baru?</translation>
    </message>
    <message id="ALLOW">
        <source>ALLOW</source>
        <translation>Izinkan</translation>
    </message>
    <message id="ALLOW_WHILE_USING_APP">
        <source>ALLOW_WHILE_USING_APP</source>
        <translation>Izinkan saat aplikasi dipakai</translation>
    </message>
    <message id="ALREADY_USED_WORLD_CITY">
        <source>ALREADY_USED_WORLD_CITY</source>
        <translation>Anda sudah menambahkan %1 ke kota dunia</translation>
    </message>
    <message id="ALWAYS_ON_DISPLAY">
        <source>ALWAYS_ON_DISPLAY</source>
        <translation>Selalu tampil</translation>
    </message>
    <message id="AL_ASR_JURISTIC_METHOD">
        <source>AL_ASR_JURISTIC_METHOD</source>
        <translation>Mazhab waktu Asar</translation>
    </message>
    <message id="ANGLE_BASED_METHOD">
        <source>ANGLE_BASED_METHOD</source>
        <translation>Metode berbasis sudut</translation>
    </message>
    <message id="APPLY">
        <source>APPLY</source>
        <translation>Terapkan</translation>
    </message>
    <message id="APPROX_QIBLA_DIRECTION">
        <source>APPROX_QIBLA_DIRECTION</source>
        <translation>Perkiraan arah kiblat</translation>
    </message>
    <message id="APPS_ANDROID">
        <source>APPS_ANDROID</source>
        <translation>Aplikasi kami untuk Android</translation>
    </message>
    <message id="APPS_IPAD">
        <source>APPS_IPAD</source>
        <translation>Aplikasi kami untuk iPhone dan iPad</translation>
    </message>
    <message id="APP_NAME">
        <source>APP_NAME</source>
        <translation>Tuvalek</translation>
    </message>
    <message id="APP_NAME_UP">
        <source>APP_NAME_UP</source>
        <translation>TUVALEK</translation>
    </message>
    <message id="APP_SOUNDS">
        <source>APP_SOUNDS</source>
        <translation>Suara aplikasi</translation>
    </message>
    <message id="ASK_READ">
        <source>ASK_READ</source>
        <translation>Harap baca ketentuan penggunaan dan kebijakan privasi kami sebelum melanjutkan.</translation>
    </message>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Azan &amp; Pengingat</translation>
    </message>
    <message id="ATHAN_ASR">
        <source>ATHAN_ASR</source>
        <translation>Azan Asar</translation>
    </message>
    <message id="ATHAN_CONTINUES">
        <source>ATHAN_CONTINUES</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="ATHAN_DHUHR">
        <source>ATHAN_DHUHR</source>
        <translation>Azan Zuhur</translation>
    </message>
    <message id="ATHAN_FAJR">
        <source>ATHAN_FAJR</source>
        <translation>Azan Subuh</translation>
    </message>
    <message id="ATHAN_ISHAA">
        <source>ATHAN_ISHAA</source>
        <translation>Azan Isya</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ASR">
        <source>ATHAN_LAUNCHED_ASR</source>
        <translation>Telah masuk waktu salat Asar.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_DHUHR">
        <source>ATHAN_LAUNCHED_DHUHR</source>
        <translation>Telah masuk waktu salat Zuhur.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_FAJR">
        <source>ATHAN_LAUNCHED_FAJR</source>
        <translation>Telah masuk waktu salat Subuh.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ISHAA">
        <source>ATHAN_LAUNCHED_ISHAA</source>
        <translation>Telah masuk waktu salat Isya.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_MAGHRIB">
        <source>ATHAN_LAUNCHED_MAGHRIB</source>
        <translation>Telah masuk waktu salat Magrib.</translation>
    </message>
    <message id="ATHAN_MAGHRIB">
        <source>ATHAN_MAGHRIB</source>
        <translation>Azan Magrib</translation>
    </message>
    <message id="AUTOMATIC">
        <source>AUTOMATIC</source>
        <translation>Otomatis</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Otomatis (sesuai pengaturan sistem)</translation>
    </message>
    <message id="AUTO_MODE">
        <source>AUTO_MODE</source>
        <translation>Otomatis</translation>
    </message>
    <message id="Adjust the hijri date">
        <source>Adjust the hijri date</source>
        <translation>Sesuaikan tanggal Hijriah</translation>
    </message>
    <message id="After">
        <source>After</source>
        <translation>Sesudah</translation>
    </message>
    <message id="Alarm clock">
        <source>Alarm clock</source>
        <translation>Jam weker</translation>
    </message>
    <message id="Algeria, Ministry of Religious Affairs and Endowments">
        <source>Algeria, Ministry of Religious Affairs and Endowments</source>
        <translation>Aljazair, Kementerian Agama dan Wakaf</translation>
    </message>
    <message id="Apply to">
        <source>Apply to</source>
        <translation>Berlaku untuk</translation>
    </message>
    <message id="Asia, Method of Southeast Asian Countries">
        <source>Asia, Method of Southeast Asian Countries</source>
        <translation>Asia, metode negara-negara Asia Tenggara</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message id="Austria, Islamic Center Vienna">
        <source>Austria, Islamic Center Vienna</source>
        <translation>Austria, Pusat Islam Wina</translation>
    </message>
    <message id="Authority Of Islamic Affairs and Endowments">
        <source>Authority Of Islamic Affairs and Endowments</source>
        <translation>Uni Emirat Arab, Otoritas Umum Urusan Islam dan Wakaf</translation>
    </message>
    <message id="Azrou, Morocco">
        <source>Azrou, Morocco</source>
        <translation>Azrou, Maroko</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="Before">
        <source>Before</source>
        <translation>Sebelum</translation>
    </message>
    <message id="Before or after Athan?">
        <source>Before or after Athan?</source>
        <translation>Sebelum atau sesudah azan?</translation>
    </message>
    <message id="Belgium, Islamic and Cultural Center of Belgium">
        <source>Belgium, Islamic and Cultural Center of Belgium</source>
        <translation>Belgia, Pusat Islam dan Budaya Belgia</translation>
    </message>
    <message id="Birds">
        <source>Birds</source>
        <translation>Burung</translation>
    </message>
    <message id="CALENDAR_EXPORT_FAILED">
        <source>CALENDAR_EXPORT_FAILED</source>
        <translation>Waktu salat tidak dapat disimpan di kalender Anda.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_FAILED">
        <source>CALENDAR_EXPORT_FILE_FAILED</source>
        <translation>File kalender tidak dapat disimpan.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_SAVED">
        <source>CALENDAR_EXPORT_FILE_SAVED</source>
        <translation>Disimpan di %1</translation>
    </message>
    <message id="CALENDAR_EXPORT_IN_PROGRESS">
        <source>CALENDAR_EXPORT_IN_PROGRESS</source>
        <translation>Sedang mengekspor…</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_CALENDAR">
        <source>CALENDAR_EXPORT_NO_CALENDAR</source>
        <translation>Tidak ada kalender di komputer ini.</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_PLACE">
        <source>CALENDAR_EXPORT_NO_PLACE</source>
        <translation>Belum ada lokasi: pilih lokasi Anda untuk mengekspor jadwal salatnya.</translation>
    </message>
    <message id="CALENDAR_EXPORT_READ_ONLY">
        <source>CALENDAR_EXPORT_READ_ONLY</source>
        <translation>Kalender Anda tidak dapat diubah.</translation>
    </message>
    <message id="CALENDAR_EXPORT_SAVE_FILE">
        <source>CALENDAR_EXPORT_SAVE_FILE</source>
        <translation>Simpan sebagai file kalender</translation>
    </message>
    <message id="CANCEL">
        <source>CANCEL</source>
        <translation>Batal</translation>
    </message>
    <message id="CHANGE_ORDER">
        <source>CHANGE_ORDER</source>
        <translation>Ubah urutan</translation>
    </message>
    <message id="CHOOSE_MINUTES_OR_HOURS">
        <source>CHOOSE_MINUTES_OR_HOURS</source>
        <translation>Silakan pilih menit atau jam.</translation>
    </message>
    <message id="CITY">
        <source>CITY</source>
        <translation>Kota</translation>
    </message>
    <message id="CLOSE">
        <source>CLOSE</source>
        <translation>Tutup</translation>
    </message>
    <message id="COMPANY_NAME">
        <source>COMPANY_NAME</source>
        <translation>Vantore</translation>
    </message>
    <message id="CONTACT_US">
        <source>CONTACT_US</source>
        <translation>Hubungi kami</translation>
    </message>
    <message id="COPY_ADDRESS">
        <source>COPY_ADDRESS</source>
        <translation>Salin alamat</translation>
    </message>
    <message id="COUNTRY">
        <source>COUNTRY</source>
        <translation>Negara</translation>
    </message>
    <message id="CURRENT_TIME_OFFSET">
        <source>CURRENT_TIME_OFFSET</source>
        <translation>Selisih saat ini</translation>
    </message>
    <message id="CURRENT_VERSION">
        <source>CURRENT_VERSION</source>
        <translation>Versi saat ini </translation>
    </message>
    <message id="Canada, Islamic Information Society of Calgary">
        <source>Canada, Islamic Information Society of Calgary</source>
        <translation>Kanada, Masyarakat Informasi Islam Calgary</translation>
    </message>
    <message id="Canada, Mississauga ISNA-Canada">
        <source>Canada, Mississauga ISNA-Canada</source>
        <translation>Kanada, Mississauga ISNA-Canada</translation>
    </message>
    <message id="Canada, Montreal, The Islamic Center of Quebec">
        <source>Canada, Montreal, The Islamic Center of Quebec</source>
        <translation>Kanada, Montreal, Pusat Islam Quebec</translation>
    </message>
    <message id="Canada, Windsor Islamic Association">
        <source>Canada, Windsor Islamic Association</source>
        <translation>Kanada, Asosiasi Islam Windsor</translation>
    </message>
    <message id="Czech Republic">
        <source>Czech Republic</source>
        <translation>Republik Ceko</translation>
    </message>
    <message id="DARK_MODE">
        <source>DARK_MODE</source>
        <translation>Mode gelap</translation>
    </message>
    <message id="DARK_MODE_ADJUSTMENTS">
        <source>DARK_MODE_ADJUSTMENTS</source>
        <translation>• Perbaikan mode gelap</translation>
    </message>
    <message id="DATE_AND_TIME_SETTINGS">
        <source>DATE_AND_TIME_SETTINGS</source>
        <translation>Tanggal dan waktu</translation>
    </message>
    <message id="DAYLIGHT_SAVING_TIME">
        <source>DAYLIGHT_SAVING_TIME</source>
        <translation>Waktu musim panas</translation>
    </message>
    <message id="DEFAULT_SETTINGS">
        <source>DEFAULT_SETTINGS</source>
        <translation>Pengaturan bawaan</translation>
    </message>
    <message id="DISMISS">
        <source>DISMISS</source>
        <translation>Tutup</translation>
    </message>
    <message id="DONT_ALLOW">
        <source>DONT_ALLOW</source>
        <translation>Jangan izinkan</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="Dhu al-Hijjah">
        <source>Dhu al-Hijjah</source>
        <translation>Zulhijah</translation>
    </message>
    <message id="Dhu al-Qadah">
        <source>Dhu al-Qadah</source>
        <translation>Zulkaidah</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
    </message>
    <message id="ENABLE_PRAYER_TIMES_ADJUSTMENT">
        <source>ENABLE_PRAYER_TIMES_ADJUSTMENT</source>
        <translation>Aktifkan penyesuaian waktu salat</translation>
    </message>
    <message id="ENTER_THE_NAME_OF_THE_CITY">
        <source>ENTER_THE_NAME_OF_THE_CITY</source>
        <translation>Masukkan nama kota</translation>
    </message>
    <message id="EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE">
        <source>EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE</source>
        <translation>Waktu salat sudah ada di kalender Anda hingga %1. Anda dapat mengekspor lagi mulai %2.</translation>
    </message>
    <message id="EXPORT_APPLE_CALENDAR">
        <source>EXPORT_APPLE_CALENDAR</source>
        <translation>Ekspor ke kalender</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES">
        <source>EXPORT_PRAYER_TIMES</source>
        <translation>Ekspor waktu salat</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_APPLE_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_APPLE_CALENDAR</source>
        <translation>Menambahkan Subuh, Zuhur, Asar, Magrib, dan Isya ke kalender Anda, masing-masing setengah jam.</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_CALENDAR</source>
        <translation>Ekspor waktu salat ke kalender Anda</translation>
    </message>
    <message id="Egyptian General Survey Authority">
        <source>Egyptian General Survey Authority</source>
        <translation>Otoritas Survei Umum Mesir</translation>
    </message>
    <message id="Enable/Disable">
        <source>Enable/Disable</source>
        <translation>Aktif/Nonaktif</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="F">
        <source>F</source>
        <translation>Jm</translation>
    </message>
    <message id="FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES">
        <source>FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES</source>
        <translation>Penyesuaian Subuh dan Isya untuk tempat di lintang tinggi</translation>
    </message>
    <message id="FORGOT_REMINDER_NAME">
        <source>FORGOT_REMINDER_NAME</source>
        <translation>Silakan masukkan nama pengingat.</translation>
    </message>
    <message id="FORGOT_SELECT_DAY">
        <source>FORGOT_SELECT_DAY</source>
        <translation>Silakan pilih setidaknya satu hari.</translation>
    </message>
    <message id="FORGOT_SELECT_PRAYER">
        <source>FORGOT_SELECT_PRAYER</source>
        <translation>Silakan pilih setidaknya satu salat.</translation>
    </message>
    <message id="FORGOT_TIME">
        <source>FORGOT_TIME</source>
        <translation>Silakan masukkan waktunya.</translation>
    </message>
    <message id="FRI">
        <source>FRI</source>
        <translation>JUM</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message id="France, Advisory Board of Imams of Orleans">
        <source>France, Advisory Board of Imams of Orleans</source>
        <translation>Prancis, Dewan Penasihat Imam Orléans</translation>
    </message>
    <message id="France, Grand Mosque of Lyon">
        <source>France, Grand Mosque of Lyon</source>
        <translation>Prancis, Masjid Agung Lyon</translation>
    </message>
    <message id="France, Grand Mosque of Paris">
        <source>France, Grand Mosque of Paris</source>
        <translation>Prancis, Masjid Agung Paris</translation>
    </message>
    <message id="France, Mirail Mosque in Toulouse">
        <source>France, Mirail Mosque in Toulouse</source>
        <translation>Prancis, Masjid Mirail Toulouse</translation>
    </message>
    <message id="France, Union of Islamic Organizations of France">
        <source>France, Union of Islamic Organizations of France</source>
        <translation>Prancis, Persatuan Organisasi Islam Prancis</translation>
    </message>
    <message id="Fribourg, Switzerland">
        <source>Fribourg, Switzerland</source>
        <translation>Fribourg, Swiss</translation>
    </message>
    <message id="Germany, Germany-Nuremberg Islamic community">
        <source>Germany, Germany-Nuremberg Islamic community</source>
        <translation>Jerman, Komunitas Islam Nuremberg</translation>
    </message>
    <message id="Germany, Islamic Center of Aachen">
        <source>Germany, Islamic Center of Aachen</source>
        <translation>Jerman, Pusat Islam Aachen</translation>
    </message>
    <message id="Germany, Islamic Center of Munich">
        <source>Germany, Islamic Center of Munich</source>
        <translation>Jerman, Pusat Islam München</translation>
    </message>
    <message id="Gregorian">
        <source>Gregorian</source>
        <translation>Masehi</translation>
    </message>
    <message id="HANAFI">
        <source>HANAFI</source>
        <translation>Hanafi</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_DST">
        <source>HERE_YOU_CAN_ADJUST_THE_DST</source>
        <translation>Aktifkan untuk menambah satu jam selama waktu musim panas berlaku.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT">
        <source>HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT</source>
        <translation>Pilih format 12 atau 24 jam.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET">
        <source>HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET</source>
        <translation>Pilih selisih waktu Anda dari UTC di sini.</translation>
    </message>
    <message id="HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION">
        <source>HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION</source>
        <translation>Di sini Anda dapat mengaktifkan atau menonaktifkan notifikasi tetap</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Kalender Hijriah</translation>
    </message>
    <message id="HOURS_AHEAD">
        <source>HOURS_AHEAD</source>
        <translation>jam lebih cepat</translation>
    </message>
    <message id="HOURS_BEHIND">
        <source>HOURS_BEHIND</source>
        <translation>jam lebih lambat</translation>
    </message>
    <message id="HOUR_AHEAD">
        <source>HOUR_AHEAD</source>
        <translation>jam lebih cepat</translation>
    </message>
    <message id="HOUR_BEHIND">
        <source>HOUR_BEHIND</source>
        <translation>jam lebih lambat</translation>
    </message>
    <message id="Hijri">
        <source>Hijri</source>
        <translation>Hijriah</translation>
    </message>
    <message id="IMPORTANT_NOTICE">
        <source>IMPORTANT_NOTICE</source>
        <translation>Pemberitahuan penting</translation>
    </message>
    <message id="IMPORTANT_NOTICE_MSG">
        <source>IMPORTANT_NOTICE_MSG</source>
        <translation>Jadwal salat dihitung berdasarkan lokasi Anda dan metode perhitungan yang Anda pilih. Waktunya bisa berbeda beberapa menit dari masjid setempat, jadi harap cocokkan dengan sumber lokal yang tepercaya.</translation>
    </message>
    <message id="INVITE_FRIENDS">
        <source>INVITE_FRIENDS</source>
        <translation>Undang teman</translation>
    </message>
    <message id="IPHONE_IPAD_APPS">
        <source>IPHONE_IPAD_APPS</source>
        <translation>Aplikasi kami untuk iPhone dan iPad</translation>
    </message>
    <message id="ISHAA_FAJR">
        <source>ISHAA_FAJR</source>
        <translation>Isya sampai Subuh</translation>
    </message>
    <message id="Indonesia">
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message id="Iraq, Sunni Endowment Diwan">
        <source>Iraq, Sunni Endowment Diwan</source>
        <translation>Irak, Diwan Wakaf Sunni</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Isya</translation>
    </message>
    <message id="Islamic Society of North America">
        <source>Islamic Society of North America</source>
        <translation>Masyarakat Islam Amerika Utara (ISNA)</translation>
    </message>
    <message id="Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places">
        <source>Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places</source>
        <translation>Yordania, Kementerian Wakaf, Urusan Islam dan Tempat Suci</translation>
    </message>
    <message id="Jumada al-Awwal">
        <source>Jumada al-Awwal</source>
        <translation>Jumadilawal</translation>
    </message>
    <message id="Jumada al-Thani">
        <source>Jumada al-Thani</source>
        <translation>Jumadilakhir</translation>
    </message>
    <message id="Jumu&apos;ah">
        <source>Jumu&apos;ah</source>
        <translation>Jumat</translation>
    </message>
    <message id="Kazakhstan, Kostanay Regional Mosque">
        <source>Kazakhstan, Kostanay Regional Mosque</source>
        <translation>Kazakhstan, Masjid Regional Kostanay</translation>
    </message>
    <message id="Kuwait, Ministry of Awqaf and Islamic Affairs">
        <source>Kuwait, Ministry of Awqaf and Islamic Affairs</source>
        <translation>Kuwait, Kementerian Wakaf dan Urusan Islam</translation>
    </message>
    <message id="LANGUAGE">
        <source>LANGUAGE</source>
        <translation>Bahasa</translation>
    </message>
    <message id="LAST_LOCATION_USED_ENABLE_NETWORKING">
        <source>LAST_LOCATION_USED_ENABLE_NETWORKING</source>
        <translation>Menggunakan lokasi terakhir. Aktifkan jaringan untuk memperbaruinya.</translation>
    </message>
    <message id="LATITUDE">
        <source>LATITUDE</source>
        <translation>Lintang</translation>
    </message>
    <message id="LINK_COPIED">
        <source>LINK_COPIED</source>
        <translation>Tautan telah disalin. Tempelkan di mana saja untuk membagikannya.</translation>
    </message>
    <message id="LOCATE_AUTOMATICALLY">
        <source>LOCATE_AUTOMATICALLY</source>
        <translation>Temukan lokasi otomatis</translation>
    </message>
    <message id="LOCATION">
        <source>LOCATION</source>
        <translation>Lokasi</translation>
    </message>
    <message id="LOCATION_BTN_FIRST">
        <source>LOCATION_BTN_FIRST</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="LOCATION_BTN_SEC">
        <source>LOCATION_BTN_SEC</source>
        <translation>Nanti saja</translation>
    </message>
    <message id="LOCATION_CHOSEN_MANUALLY">
        <source>LOCATION_CHOSEN_MANUALLY</source>
        <translation>Lokasi dipilih secara manual</translation>
    </message>
    <message id="LOCATION_DENIED">
        <source>LOCATION_DENIED</source>
        <translation>Akses lokasi ditolak. Anda dapat mengizinkannya di pengaturan.</translation>
    </message>
    <message id="LOCATION_MANUALLY">
        <source>LOCATION_MANUALLY</source>
        <translation>Ketik nama kota</translation>
    </message>
    <message id="LOCATION_NO_FIX">
        <source>LOCATION_NO_FIX</source>
        <translation>Posisi Anda tidak dapat ditemukan. Ketik nama kota Anda di atas.</translation>
    </message>
    <message id="LOCATION_PERMISSION">
        <source>LOCATION_PERMISSION</source>
        <translation>Akses lokasi</translation>
    </message>
    <message id="LOCATION_PROMPT_MSG">
        <source>LOCATION_PROMPT_MSG</source>
        <translation>Lokasi Anda digunakan untuk menghitung waktu salat dan arah kiblat di tempat Anda.</translation>
    </message>
    <message id="LOCATION_PROMPT_TITLE">
        <source>LOCATION_PROMPT_TITLE</source>
        <translation>Izinkan Tuvalek menggunakan lokasi Anda?</translation>
    </message>
    <message id="LONGITUDE">
        <source>LONGITUDE</source>
        <translation>Bujur</translation>
    </message>
    <message id="LOOK_CUSTOMIZATION">
        <source>LOOK_CUSTOMIZATION</source>
        <translation>Sesuaikan tampilan</translation>
    </message>
    <message id="Libya, Ministry of Endowments and Islamic Affairs">
        <source>Libya, Ministry of Endowments and Islamic Affairs</source>
        <translation>Libya, Kementerian Wakaf dan Urusan Islam</translation>
    </message>
    <message id="Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg">
        <source>Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg</source>
        <translation>Luksemburg, Pusat Budaya Islam Keharyapatihan Luksemburg</translation>
    </message>
    <message id="M">
        <source>M</source>
        <translation>Sn</translation>
    </message>
    <message id="MAGHRIB_FAJR">
        <source>MAGHRIB_FAJR</source>
        <translation>Magrib sampai Subuh</translation>
    </message>
    <message id="MAGHRIB_SHUROOQ">
        <source>MAGHRIB_SHUROOQ</source>
        <translation>Magrib sampai Terbit</translation>
    </message>
    <message id="MAKER_APP_HIJRI_DEFINITION">
        <source>MAKER_APP_HIJRI_DEFINITION</source>
        <translation>Tanggal Hijriah dan hari besar Islam</translation>
    </message>
    <message id="MAKER_APP_QIBLA_DEFINITION">
        <source>MAKER_APP_QIBLA_DEFINITION</source>
        <translation>Temukan arah kiblat di mana pun Anda berada</translation>
    </message>
    <message id="MAKER_APP_QURAN_DEFINITION">
        <source>MAKER_APP_QURAN_DEFINITION</source>
        <translation>Baca dan dengarkan Al-Qur’an</translation>
    </message>
    <message id="MAKER_APP_TASBIH_DEFINITION">
        <source>MAKER_APP_TASBIH_DEFINITION</source>
        <translation>Hitung zikir Anda dengan sekali ketuk</translation>
    </message>
    <message id="MANUAL">
        <source>MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message id="MENUBAR">
        <source>MENUBAR</source>
        <translation>Menu</translation>
    </message>
    <message id="MIDDLE_OF_THE_NIGHT_METHOD">
        <source>MIDDLE_OF_THE_NIGHT_METHOD</source>
        <translation>Pertengahan malam</translation>
    </message>
    <message id="MON">
        <source>MON</source>
        <translation>SEN</translation>
    </message>
    <message id="MORE_THAN_480">
        <source>MORE_THAN_480</source>
        <translation>Waktu tidak boleh lebih dari 480 menit.</translation>
    </message>
    <message id="MSG_ADJUST">
        <source>MSG_ADJUST</source>
        <translation>Sesuaikan tanggal Hijriah satu atau dua hari.</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Magrib</translation>
    </message>
    <message id="Malasia">
        <source>Malasia</source>
        <translation>Malaysia</translation>
    </message>
    <message id="Malasyia, Malaysian Islamic Development Department">
        <source>Malasyia, Malaysian Islamic Development Department</source>
        <translation>Malaysia, Jabatan Kemajuan Islam Malaysia (JAKIM)</translation>
    </message>
    <message id="Maldives, Ministry of Islamic Affaire">
        <source>Maldives, Ministry of Islamic Affaire</source>
        <translation>Maladewa, Kementerian Urusan Islam</translation>
    </message>
    <message id="Morocco, Ministry of Endowments and Islamic Affairs">
        <source>Morocco, Ministry of Endowments and Islamic Affairs</source>
        <translation>Maroko, Kementerian Wakaf dan Urusan Islam</translation>
    </message>
    <message id="Muharram">
        <source>Muharram</source>
        <translation>Muharram</translation>
    </message>
    <message id="Muscat, Oman">
        <source>Muscat, Oman</source>
        <translation>Muskat, Oman</translation>
    </message>
    <message id="Muslim World League (MWL)">
        <source>Muslim World League (MWL)</source>
        <translation>Liga Muslim Dunia (MWL)</translation>
    </message>
    <message id="NEW_FEATURES">
        <source>NEW_FEATURES</source>
        <translation>Yang baru di versi ini:</translation>
    </message>
    <message id="NEXT_PRAYER">
        <source>NEXT_PRAYER</source>
        <translation>Salat berikutnya</translation>
    </message>
    <message id="NONE">
        <source>NONE</source>
        <translation>Tidak ada</translation>
    </message>
    <message id="NOTIFICATION_DENIED">
        <source>NOTIFICATION_DENIED</source>
        <translation>Notifikasi dimatikan sehingga azan tidak akan diumumkan. Anda dapat mengizinkannya di pengaturan.</translation>
    </message>
    <message id="NOTIFICATION_PERMISSION">
        <source>NOTIFICATION_PERMISSION</source>
        <translation>Notifikasi</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_MSG">
        <source>NOTIFICATION_PROMPT_MSG</source>
        <translation>Notifikasi mengumumkan setiap azan dan pengingat Anda beserta suaranya.</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_TITLE">
        <source>NOTIFICATION_PROMPT_TITLE</source>
        <translation>Izinkan Tuvalek mengirim notifikasi?</translation>
    </message>
    <message id="NOT_ADJUSTED">
        <source>NOT_ADJUSTED</source>
        <translation>Tidak disesuaikan</translation>
    </message>
    <message id="NO_CITY_FOUND">
        <source>NO_CITY_FOUND</source>
        <translation>Tidak ada kota dengan nama ini.</translation>
    </message>
    <message id="NO_MAIL_PROGRAM">
        <source>NO_MAIL_PROGRAM</source>
        <translation>Belum ada aplikasi email yang disiapkan di komputer ini. Anda dapat menulis kepada kami di alamat ini:</translation>
    </message>
    <message id="NO_MAIL_PROGRAM_FOR_LINK">
        <source>NO_MAIL_PROGRAM_FOR_LINK</source>
        <translation>Belum ada aplikasi email yang disiapkan di komputer ini. Salin tautannya saja.</translation>
    </message>
    <message id="NO_REMINDERS">
        <source>NO_REMINDERS</source>
        <translation>Belum ada pengingat</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Nonaktif</translation>
    </message>
    <message id="ON">
        <source>ON</source>
        <translation>Aktif</translation>
    </message>
    <message id="ONE_SEVENTH_OF_THE_NIGHT_METHOD">
        <source>ONE_SEVENTH_OF_THE_NIGHT_METHOD</source>
        <translation>Sepertujuh malam</translation>
    </message>
    <message id="OR">
        <source>OR</source>
        <translation>Atau</translation>
    </message>
    <message id="OUR_WEBSITE">
        <source>OUR_WEBSITE</source>
        <translation>Situs web kami</translation>
    </message>
    <message id="Oman, Ministry of Endowments and Religious Affairs">
        <source>Oman, Ministry of Endowments and Religious Affairs</source>
        <translation>Oman, Kementerian Wakaf dan Urusan Agama</translation>
    </message>
    <message id="PAYER_TIMES_CALCULATION_METHOD">
        <source>PAYER_TIMES_CALCULATION_METHOD</source>
        <translation>Metode perhitungan</translation>
    </message>
    <message id="PERSISTENT_NOTIFICATION">
        <source>PERSISTENT_NOTIFICATION</source>
        <translation>Notifikasi tetap</translation>
    </message>
    <message id="POSITION_NOT_FOUND">
        <source>POSITION_NOT_FOUND</source>
        <translation>Posisi Anda tidak dapat ditemukan</translation>
    </message>
    <message id="PRAYER_TIMES">
        <source>PRAYER_TIMES</source>
        <translation>Jadwal salat</translation>
    </message>
    <message id="PRAYER_TIMES_CALCULATION">
        <source>PRAYER_TIMES_CALCULATION</source>
        <translation>Perhitungan waktu salat</translation>
    </message>
    <message id="PROCEED">
        <source>PROCEED</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="Palestine, The Ministry of Awqaf and Religious Affairs">
        <source>Palestine, The Ministry of Awqaf and Religious Affairs</source>
        <translation>Palestina, Kementerian Wakaf dan Urusan Agama</translation>
    </message>
    <message id="Prayer Times Calculation Method">
        <source>Prayer Times Calculation Method</source>
        <translation>Metode perhitungan</translation>
    </message>
    <message id="QIBLA">
        <source>QIBLA</source>
        <translation>Kiblat</translation>
    </message>
    <message id="QIBLA_NO_HEADING_SENSOR">
        <source>QIBLA_NO_HEADING_SENSOR</source>
        <translation>Perangkat ini tidak memiliki kompas. Arah kiblat di bawah diukur dari utara sejati.</translation>
    </message>
    <message id="QIBLA_NO_PLACE">
        <source>QIBLA_NO_PLACE</source>
        <translation>Belum ada lokasi: pilih lokasi Anda untuk menemukan arah kiblat.</translation>
    </message>
    <message id="Qatar Calendar House">
        <source>Qatar Calendar House</source>
        <translation>Qatar, Rumah Kalender Qatar</translation>
    </message>
    <message id="RATE_APP">
        <source>RATE_APP</source>
        <translation>Beri nilai aplikasi</translation>
    </message>
    <message id="RECENT_LOCATIONS">
        <source>RECENT_LOCATIONS</source>
        <translation>Lokasi baru-baru ini</translation>
    </message>
    <message id="REMINDERS">
        <source>REMINDERS</source>
        <translation>Pengingat</translation>
    </message>
    <message id="REMINDERS_VIEW_MSG">
        <source>REMINDERS_VIEW_MSG</source>
        <translation>Ketuk + untuk menambahkan pengingat sebelum atau sesudah azan salat yang Anda pilih.</translation>
    </message>
    <message id="REPORT_ISSUE">
        <source>REPORT_ISSUE</source>
        <translation>Laporkan masalah</translation>
    </message>
    <message id="REQUEST_CONTACT_US">
        <source>REQUEST_CONTACT_US</source>
        <translation>Ada pertanyaan, saran, atau masalah? Tulis kepada kami:</translation>
    </message>
    <message id="RESET">
        <source>RESET</source>
        <translation>Setel ulang</translation>
    </message>
    <message id="Rabi al-Awwal">
        <source>Rabi al-Awwal</source>
        <translation>Rabiulawal</translation>
    </message>
    <message id="Rabi al-Thani">
        <source>Rabi al-Thani</source>
        <translation>Rabiulakhir</translation>
    </message>
    <message id="Rajab">
        <source>Rajab</source>
        <translation>Rajab</translation>
    </message>
    <message id="Ramadan">
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Pengingat</translation>
    </message>
    <message id="Repeat On">
        <source>Repeat On</source>
        <translation>Ulangi pada</translation>
    </message>
    <message id="Russia mufties Council">
        <source>Russia mufties Council</source>
        <translation>Rusia, Dewan Mufti</translation>
    </message>
    <message id="S">
        <source>S</source>
        <translation>Sb</translation>
    </message>
    <message id="SAME_HOUR">
        <source>SAME_HOUR</source>
        <translation>Jam yang sama</translation>
    </message>
    <message id="SAT">
        <source>SAT</source>
        <translation>SAB</translation>
    </message>
    <message id="SAVE">
        <source>SAVE</source>
        <translation>SIMPAN</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_15_DAYS">
        <source>SAVE_PRAYER_TIMES_15_DAYS</source>
        <translation>15 hari ke depan</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_7_DAYS">
        <source>SAVE_PRAYER_TIMES_7_DAYS</source>
        <translation>7 hari ke depan</translation>
    </message>
    <message id="SEARCH_YOUR_CITY">
        <source>SEARCH_YOUR_CITY</source>
        <translation>Ketuk di sini untuk mencari kota Anda.</translation>
    </message>
    <message id="SEND_EMAIL">
        <source>SEND_EMAIL</source>
        <translation>Kirim email kepada kami</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW">
        <source>SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW</source>
        <translation>Atur sendiri selisih UTC dengan pilihan di bawah.</translation>
    </message>
    <message id="SHAFII_MALIKI_HANBALI">
        <source>SHAFII_MALIKI_HANBALI</source>
        <translation>Syafi'i, Maliki, Hanbali</translation>
    </message>
    <message id="SHARE_COPY_LINK">
        <source>SHARE_COPY_LINK</source>
        <translation>Salin tautan</translation>
    </message>
    <message id="SHARE_OPEN_LINK">
        <source>SHARE_OPEN_LINK</source>
        <translation>Buka tautan</translation>
    </message>
    <message id="SHARE_SEND_BY_MAIL">
        <source>SHARE_SEND_BY_MAIL</source>
        <translation>Kirim lewat email</translation>
    </message>
    <message id="SHOULD_ENTER_HOURS">
        <source>SHOULD_ENTER_HOURS</source>
        <translation>Waktu tidak boleh lebih dari 8 jam.</translation>
    </message>
    <message id="STOPPING_ATHAN">
        <source>STOPPING_ATHAN</source>
        <translation>Hentikan azan</translation>
    </message>
    <message id="SUGGEST_FEATURE">
        <source>SUGGEST_FEATURE</source>
        <translation>Usulkan fitur</translation>
    </message>
    <message id="SUN">
        <source>SUN</source>
        <translation>MIN</translation>
    </message>
    <message id="SU_SHORT">
        <source>SU_SHORT</source>
        <translation>Mg</translation>
    </message>
    <message id="Safar">
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message id="Shaban">
        <source>Shaban</source>
        <translation>Syakban</translation>
    </message>
    <message id="Shawwal">
        <source>Shawwal</source>
        <translation>Syawal</translation>
    </message>
    <message id="Soft bell">
        <source>Soft bell</source>
        <translation>Lonceng lembut</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message id="South Korea">
        <source>South Korea</source>
        <translation>Korea Selatan</translation>
    </message>
    <message id="Su">
        <source>Su</source>
        <translation>Mg</translation>
    </message>
    <message id="Sudan, The Ministry of Endowments and Guidance">
        <source>Sudan, The Ministry of Endowments and Guidance</source>
        <translation>Sudan, Kementerian Wakaf dan Bimbingan</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Terbit</translation>
    </message>
    <message id="Switzerland, Islamic Center of Geneva">
        <source>Switzerland, Islamic Center of Geneva</source>
        <translation>Swiss, Pusat Islam Jenewa</translation>
    </message>
    <message id="Syria, Hashemi Calendar">
        <source>Syria, Hashemi Calendar</source>
        <translation>Suriah, Kalender Hasyimi</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>Sl</translation>
    </message>
    <message id="TERMS_PRIVACY">
        <source>TERMS_PRIVACY</source>
        <translation>Ketentuan penggunaan dan kebijakan privasi</translation>
    </message>
    <message id="TERMS_USE_PRIVACY">
        <source>TERMS_USE_PRIVACY</source>
        <translation>Ketentuan penggunaan &amp; privasi</translation>
    </message>
    <message id="THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES">
        <source>THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES</source>
        <translation>Penyesuaian berlaku untuk semua kota</translation>
    </message>
    <message id="THIS_SUNRISE">
        <source>THIS_SUNRISE</source>
        <translation>Matahari sedang terbit.</translation>
    </message>
    <message id="THU">
        <source>THU</source>
        <translation>KAM</translation>
    </message>
    <message id="TH_SHORT">
        <source>TH_SHORT</source>
        <translation>Km</translation>
    </message>
    <message id="TIMEZONE">
        <source>TIMEZONE</source>
        <translation>Zona waktu</translation>
    </message>
    <message id="TIMEZONE_AND_DST_SETTINGS">
        <source>TIMEZONE_AND_DST_SETTINGS</source>
        <translation>Zona waktu dan waktu musim panas</translation>
    </message>
    <message id="TIMEZONE_IS_DETECTED_AUTOMATICALLY">
        <source>TIMEZONE_IS_DETECTED_AUTOMATICALLY</source>
        <translation>Zona waktu dideteksi secara otomatis dari lokasi Anda.</translation>
    </message>
    <message id="TIMEZONE_SETTINGS">
        <source>TIMEZONE_SETTINGS</source>
        <translation>Pengaturan zona waktu</translation>
    </message>
    <message id="TIME_CAL_PROG">
        <source>TIME_CAL_PROG</source>
        <translation>Menghitung waktu salat…</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>TIME_FORMAT</source>
        <translation>Format waktu</translation>
    </message>
    <message id="TIMING_ADJUSTMENTS">
        <source>TIMING_ADJUSTMENTS</source>
        <translation>• Jadwal salat yang lebih tepat</translation>
    </message>
    <message id="TITLE_ALERT_HIJIRI_USER">
        <source>TITLE_ALERT_HIJIRI_USER</source>
        <translation>Koreksi tanggal Hijriah</translation>
    </message>
    <message id="TUE">
        <source>TUE</source>
        <translation>SEL</translation>
    </message>
    <message id="TURN_ON_NOW">
        <source>TURN_ON_NOW</source>
        <translation>Aktifkan sekarang</translation>
    </message>
    <message id="TURN_ON_SCHEDULED">
        <source>TURN_ON_SCHEDULED</source>
        <translation>Terjadwal</translation>
    </message>
    <message id="TUVALEK_BIG_DEFINITION">
        <source>TUVALEK_BIG_DEFINITION</source>
        <translation>Tuvalek memberi Anda jadwal salat di tempat Anda berada, di mana pun Anda berada, dengan azan dan pengingat di setiap waktu salat, sisa waktu hingga salat berikutnya, kalender Hijriah dan hari-hari besar Islam, arah kiblat, serta jadwal salat kota-kota pilihan Anda. Jadwal dihitung di komputer Anda menurut metode perhitungan negara Anda, yang dapat Anda ubah di pengaturan.</translation>
    </message>
    <message id="TUVALEK_DEFINITION">
        <source>TUVALEK_DEFINITION</source>
        <translation>Jadwal salat, azan, dan kiblat</translation>
    </message>
    <message id="Tajikistan, Islamic Centre of Republic of Tajikistan">
        <source>Tajikistan, Islamic Centre of Republic of Tajikistan</source>
        <translation>Tajikistan, Pusat Islam Republik Tajikistan</translation>
    </message>
    <message id="Th">
        <source>Th</source>
        <translation>Km</translation>
    </message>
    <message id="There are no Reminders to delete">
        <source>There are no Reminders to delete</source>
        <translation>Tidak ada pengingat untuk dihapus.</translation>
    </message>
    <message id="There are no World City to delete">
        <source>There are no World City to delete</source>
        <translation>Tidak ada kota dunia untuk dihapus</translation>
    </message>
    <message id="Time">
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message id="Timing">
        <source>Timing</source>
        <translation>Waktu</translation>
    </message>
    <message id="Today">
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message id="Tunisia, Ministry of Religious">
        <source>Tunisia, Ministry of Religious</source>
        <translation>Tunisia, Kementerian Urusan Agama</translation>
    </message>
    <message id="Turkey, Presidency of Religious Affairs">
        <source>Turkey, Presidency of Religious Affairs</source>
        <translation>Turki, Kepresidenan Urusan Agama (Diyanet)</translation>
    </message>
    <message id="UNNAMED_REMINDER">
        <source>UNNAMED_REMINDER</source>
        <translation>Pengingat tanpa nama</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>Gunakan format 12 jam (1:00 PM)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>Gunakan format 24 jam (13:00)</translation>
    </message>
    <message id="UTC_OFFSET_AUTO">
        <source>UTC_OFFSET_AUTO</source>
        <translation>Selisih UTC otomatis</translation>
    </message>
    <message id="United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General">
        <source>United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General</source>
        <translation>Uni Emirat Arab, Departemen Urusan Islam dan Kegiatan Amal Dubai</translation>
    </message>
    <message id="United Kingdom, Birmingham Central Mosque">
        <source>United Kingdom, Birmingham Central Mosque</source>
        <translation>Inggris, Masjid Pusat Birmingham</translation>
    </message>
    <message id="United Kingdom, Islamic Culture Center of Blackburn">
        <source>United Kingdom, Islamic Culture Center of Blackburn</source>
        <translation>Inggris, Pusat Budaya Islam Blackburn</translation>
    </message>
    <message id="United Kingdom, London Central Mosque">
        <source>United Kingdom, London Central Mosque</source>
        <translation>Inggris, Masjid Pusat London</translation>
    </message>
    <message id="University of Islamic Sciences,Karachi">
        <source>University of Islamic Sciences,Karachi</source>
        <translation>Universitas Ilmu Islam, Karachi</translation>
    </message>
    <message id="VALUE_ADJUSTEMENT_HIJRI" numerus="yes">
        <source>VALUE_ADJUSTEMENT_HIJRI</source>
        <translation>
            <numerusform>hari koreksi tanggal Hijriah</numerusform>
        </translation>
    </message>
    <message id="VOLUME">
        <source>VOLUME</source>
        <translation>Pengaturan azan</translation>
    </message>
    <message id="W">
        <source>W</source>
        <translation>Rb</translation>
    </message>
    <message id="WED">
        <source>WED</source>
        <translation>RAB</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>Kota Dunia</translation>
    </message>
    <message id="You enter 0 in time">
        <source>You enter 0 in time</source>
        <translation>Silakan masukkan bilangan bulat lebih dari 0.</translation>
    </message>
    <message id="after">
        <source>after</source>
        <translation>sesudah</translation>
    </message>
    <message id="before">
        <source>before</source>
        <translation>sebelum</translation>
    </message>
    <message id="hours">
        <source>hours</source>
        <translation>jam</translation>
    </message>
    <message id="minutes">
        <source>minutes</source>
        <translation>menit</translation>
    </message>
    <message id="CALCULATION_METHOD_LINE">
        <source>Method: %1</source>
        <translation>Metode: %1</translation>
    </message>
    <message id="ASR_MADHHAB_LINE">
        <source>Madhhab: %1</source>
        <translation>Mazhab: %1</translation>
    </message>
    <message id="REMINDER_OFFSET_MINUTES">
        <source>REMINDER_OFFSET_MINUTES</source>
        <translation>%1 mnt</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS">
        <source>REMINDER_OFFSET_HOURS</source>
        <translation>%1 jam</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS_MINUTES">
        <source>REMINDER_OFFSET_HOURS_MINUTES</source>
        <translation>%1 jam %2 mnt</translation>
    </message>
    <message id="CREDITS">
        <source>CREDITS</source>
        <translation>Kredit dan lisensi</translation>
    </message>
    <message id="CREDITS_CITIES">
        <source>CREDITS_CITIES</source>
        <translation>Basis data kota disusun dari data GeoNames (geonames.org) yang berlisensi Creative Commons Atribusi 4.0 (CC BY 4.0).</translation>
    </message>
    <message id="CREDITS_FONTS">
        <source>CREDITS_FONTS</source>
        <translation>Fon: Roboto (Lisensi Apache 2.0); Rubik dan Noto Sans Arabic (SIL Open Font License 1.1).</translation>
    </message>
    <message id="SETTINGS_CANNOT_BE_SAVED">
        <source>SETTINGS_CANNOT_BE_SAVED</source>
        <translation>Pengaturan tidak dapat disimpan</translation>
    </message>
    <message id="SETTINGS_READ_ONLY">
        <source>SETTINGS_READ_ONLY</source>
        <translation>Pengaturan Anda tetap dipakai, tetapi berkas pengaturan atau foldernya hanya-baca. Perubahan yang Anda buat disimpan sementara dan langsung disimpan ke berkas begitu berkas itu dapat ditulis lagi; perubahan hanya hilang jika aplikasi ditutup sebelum itu.</translation>
    </message>
    <message id="SETTINGS_DISK_FULL">
        <source>SETTINGS_DISK_FULL</source>
        <translation>Pengaturan Anda tetap dipakai, tetapi disk penuh. Perubahan yang Anda buat disimpan sementara dan langsung disimpan ke berkas begitu ada ruang lagi; perubahan hanya hilang jika aplikasi ditutup sebelum itu. Kosongkan sebagian ruang agar perubahan dapat disimpan.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED">
        <source>SETTINGS_NOT_SAVED</source>
        <translation>Berkas pengaturan tidak dapat ditulis saat ini. Perubahan yang Anda buat disimpan sementara dan langsung disimpan ke berkas begitu memungkinkan; perubahan hanya hilang jika aplikasi ditutup sebelum itu.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_TITLE">
        <source>SETTINGS_FILE_DAMAGED_TITLE</source>
        <translation>Berkas pengaturan rusak</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT">
        <source>SETTINGS_FILE_DAMAGED_KEPT</source>
        <translation>Berkas pengaturan Anda rusak. Pengaturan yang masih dapat dibaca tetap dipertahankan (semuanya %1); sebagian lainnya mungkin kembali ke nilai bawaan. Berkas yang rusak telah disisihkan.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ</source>
        <translation>Berkas pengaturan Anda rusak dan tidak ada yang dapat dibaca darinya, sehingga aplikasi dimulai dari awal. Berkas yang rusak telah disisihkan.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE</source>
        <translation>Berkas pengaturan Anda rusak dan tidak ada yang dapat dibaca darinya, sehingga aplikasi dimulai dari awal. Berkas yang rusak masih berada di tempatnya karena foldernya tidak dapat ditulis; berkas itu akan disisihkan dan pengaturan Anda disimpan begitu folder dapat ditulis.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE</source>
        <translation>Berkas pengaturan Anda rusak. Pengaturan yang masih dapat dibaca tetap dipakai (semuanya %1); sebagian lainnya mungkin kembali ke nilai bawaan. Berkas yang rusak masih berada di tempatnya karena foldernya tidak dapat ditulis; berkas itu akan disisihkan dan pengaturan Anda disimpan begitu folder dapat ditulis.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_USE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_USE</source>
        <translation>Berkas pengaturan Anda rusak. Pengaturan yang masih dapat dibaca tetap dipakai (semuanya %1); sebagian lainnya mungkin kembali ke nilai bawaan.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH</source>
        <translation>Berkas pengaturan Anda rusak dan tidak ada yang dapat dibaca darinya, sehingga aplikasi dimulai dari awal.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_PLACE_LOST">
        <source>SETTINGS_FILE_DAMAGED_PLACE_LOST</source>
        <translation>Lokasi Anda tidak dapat dipulihkan dan perlu dipilih lagi: layar pemilihan lokasi akan terbuka begitu Anda menutup pesan ini.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED_THIS_SESSION">
        <source>SETTINGS_NOT_SAVED_THIS_SESSION</source>
        <translation>Berkas pengaturan tidak dapat dipakai, sehingga perubahan yang Anda buat sekarang akan hilang saat aplikasi ditutup.</translation>
    </message>
    <message id="CITIES_DATABASE_UNREADABLE">
        <source>CITIES_DATABASE_UNREADABLE</source>
        <translation>Daftar kota tidak dapat dibaca, sehingga tidak ada kota yang dapat ditemukan. Lokasi dan waktu salat Anda tetap seperti semula.</translation>
    </message>
    <message id="STORED_PLACE_UNREADABLE">
        <source>STORED_PLACE_UNREADABLE</source>
        <translation>Lokasi tersimpan Anda tidak dapat dibaca. Pilih lokasi Anda lagi agar waktu salat dapat dihitung.</translation>
    </message>
    <message id="PLACE_METHOD_NOT_LOOKED_UP">
        <source>PLACE_METHOD_NOT_LOOKED_UP</source>
        <translation>Metode perhitungan untuk %1 tidak dapat ditemukan karena daftar kota tidak dapat dibaca. Waktu salatnya dihitung dengan metode yang dipakai sampai sekarang: %2.</translation>
    </message>
    <message id="FROM_MAKER">
        <source>FROM_MAKER</source>
        <translation>dari</translation>
    </message>
    <message id="COMPASS_N">
        <source>COMPASS_N</source>
        <translation>U</translation>
    </message>
    <message id="COMPASS_E">
        <source>COMPASS_E</source>
        <translation>T</translation>
    </message>
    <message id="COMPASS_S">
        <source>COMPASS_S</source>
        <translation>S</translation>
    </message>
    <message id="COMPASS_W">
        <source>COMPASS_W</source>
        <translation>B</translation>
    </message>
    <message id="PERMISSIONS">
        <source>PERMISSIONS</source>
        <translation>Izin</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE</source>
        <translation>Azan hanya saat Tuvalek terbuka</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN</source>
        <translation>Berkas notifikasi tidak dapat dibuka saat ini, sehingga layanan latar belakang tidak dapat membaca azan dan pengingat yang telah diatur. Selama berkas itu belum dapat dibuka, semuanya hanya berbunyi selama Tuvalek terbuka. Tuvalek mencobanya lagi setiap menit.</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE_TITLE">
        <source>NOTIFICATIONS_NEWER_STORE_TITLE</source>
        <translation>Azan tidak dapat diatur</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE">
        <source>NOTIFICATIONS_NEWER_STORE</source>
        <translation>Berkas notifikasi ditulis oleh versi Tuvalek yang lebih baru. Versi ini tidak mengubah berkas itu, sehingga tidak dapat mengatur azan dan pengingat di dalamnya. Gunakan versi Tuvalek yang lebih baru agar semuanya berbunyi.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_TITLE">
        <source>NOTIFICATIONS_NOT_ARMED_TITLE</source>
        <translation>Azan tidak dapat diatur</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED">
        <source>NOTIFICATIONS_NOT_ARMED</source>
        <translation>Berkas notifikasi tidak dapat ditulisi saat ini, sehingga azan dan pengingat untuk hari-hari mendatang tidak dapat diatur. Semuanya akan diatur begitu berkas itu dapat ditulisi; sampai saat itu, azan hanya berbunyi selama Tuvalek terbuka.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_EITHER">
        <source>NOTIFICATIONS_NOT_ARMED_EITHER</source>
        <translation>Azan dan pengingat untuk hari-hari mendatang juga tidak dapat diatur: semuanya akan diatur begitu berkas-berkas itu dapat ditulisi; sampai saat itu, azan hanya berbunyi selama Tuvalek terbuka.</translation>
    </message>
    <message id="WORLD_CITY_NO_SLOT_LEFT">
        <source>WORLD_CITY_NO_SLOT_LEFT</source>
        <translation>%1 tidak dapat ditambahkan: berkas pengaturan Anda tidak punya ruang lagi untuk kota dunia lain.</translation>
    </message>
</context>
</TS>
