<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id=" Umm al-Qura, Makkah">
        <source> Umm al-Qura, Makkah</source>
        <translation>Ümmü'l-Kura, Mekke</translation>
    </message>
    <message id="30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>Her namazdan 30 dakika önce ve sonra</translation>
    </message>
    <message id="45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>Her namazdan 45 dakika önce ve sonra</translation>
    </message>
    <message id="ABOUT_TUVALEK">
        <source>ABOUT_TUVALEK</source>
        <translation>Tuvalek hakkında</translation>
    </message>
    <message id="ADDRESS_COPIED">
        <source>ADDRESS_COPIED</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="ADD_REMINDER_NAME">
        <source>ADD_REMINDER_NAME</source>
        <translation>Hatırlatıcı adı</translation>
    </message>
    <message id="ADJUSTMENT_FOR_HIGHER_LATITUDES">
        <source>ADJUSTMENT_FOR_HIGHER_LATITUDES</source>
        <translation>Yüksek enlemler için düzeltme</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG">
        <source>ADJUST_HIJIRI_USER_MSG</source>
        <translation>Hicri tarihi, bulunduğunuz yerdeki hilal gözlemine uyması için bir veya iki gün ileri ya da geri alabilirsiniz. Düzeltmesiz bugünün Hicri tarihi:</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG2">
        <source>ADJUST_HIJIRI_USER_MSG2</source>
        <translation>Düzeltme, Hicri tarihten en fazla iki gün önce veya sonra olabilir. Düzeltmesiz bugünün Hicri tarihi:</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES">
        <source>ADJUST_PRAYER_TIMES</source>
        <translation>Vakitleri düzelt</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES_MSG">
        <source>ADJUST_PRAYER_TIMES_MSG</source>
        <translation>Her vakti birkaç dakika öne veya geri al</translation>
    </message>
    <message id="AGREE_TERMS_CONDITIONS">
        <source>AGREE_TERMS_CONDITIONS</source>
        <translation>Şartları ve koşulları kabul ediyorum</translation>
    </message>
    <message id="ALERT">
        <source>ALERT</source>
        <translation>Uyarı</translation>
    </message>
    <message id="ALERT_MSG_SETTING_OFF">
        <source>ALERT_MSG_SETTING_OFF</source>
        <translation>Hesaplama ayarlarını değiştirdiniz. Yeni konumun varsayılan ayarlarına dönülsün mü?</translation>
    </message>
    <message id="ALLOW">
        <source>ALLOW</source>
        <translation>İzin ver</translation>
    </message>
    <message id="ALLOW_WHILE_USING_APP">
        <source>ALLOW_WHILE_USING_APP</source>
        <translation>Uygulama kullanılırken izin ver</translation>
    </message>
    <message id="ALREADY_USED_WORLD_CITY">
        <source>ALREADY_USED_WORLD_CITY</source>
        <translation>%1 zaten dünya şehirlerinizde</translation>
    </message>
    <message id="ALWAYS_ON_DISPLAY">
        <source>ALWAYS_ON_DISPLAY</source>
        <translation>Her zaman göster</translation>
    </message>
    <message id="AL_ASR_JURISTIC_METHOD">
        <source>AL_ASR_JURISTIC_METHOD</source>
        <translation>İkindi için mezhep</translation>
    </message>
    <message id="ANGLE_BASED_METHOD">
        <source>ANGLE_BASED_METHOD</source>
        <translation>Açıya dayalı yöntem</translation>
    </message>
    <message id="APPLY">
        <source>APPLY</source>
        <translation>Uygula</translation>
    </message>
    <message id="APPROX_QIBLA_DIRECTION">
        <source>APPROX_QIBLA_DIRECTION</source>
        <translation>Yaklaşık kıble yönü</translation>
    </message>
    <message id="APPS_ANDROID">
        <source>APPS_ANDROID</source>
        <translation>Android uygulamalarımız</translation>
    </message>
    <message id="APPS_IPAD">
        <source>APPS_IPAD</source>
        <translation>iPhone ve iPad uygulamalarımız</translation>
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
        <translation>Uygulama sesleri</translation>
    </message>
    <message id="ASK_READ">
        <source>ASK_READ</source>
        <translation>Devam etmeden önce lütfen kullanım koşullarımızı ve gizlilik politikamızı okuyun.</translation>
    </message>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Ezan ve Hatırlatıcılar</translation>
    </message>
    <message id="ATHAN_ASR">
        <source>ATHAN_ASR</source>
        <translation>İkindi ezanı</translation>
    </message>
    <message id="ATHAN_CONTINUES">
        <source>ATHAN_CONTINUES</source>
        <translation>Devam etsin</translation>
    </message>
    <message id="ATHAN_DHUHR">
        <source>ATHAN_DHUHR</source>
        <translation>Öğle ezanı</translation>
    </message>
    <message id="ATHAN_FAJR">
        <source>ATHAN_FAJR</source>
        <translation>İmsak ezanı</translation>
    </message>
    <message id="ATHAN_ISHAA">
        <source>ATHAN_ISHAA</source>
        <translation>Yatsı ezanı</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ASR">
        <source>ATHAN_LAUNCHED_ASR</source>
        <translation>İkindi namazı vakti girdi.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_DHUHR">
        <source>ATHAN_LAUNCHED_DHUHR</source>
        <translation>Öğle namazı vakti girdi.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_FAJR">
        <source>ATHAN_LAUNCHED_FAJR</source>
        <translation>İmsak vakti girdi.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ISHAA">
        <source>ATHAN_LAUNCHED_ISHAA</source>
        <translation>Yatsı namazı vakti girdi.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_MAGHRIB">
        <source>ATHAN_LAUNCHED_MAGHRIB</source>
        <translation>Akşam namazı vakti girdi.</translation>
    </message>
    <message id="ATHAN_MAGHRIB">
        <source>ATHAN_MAGHRIB</source>
        <translation>Akşam ezanı</translation>
    </message>
    <message id="AUTOMATIC">
        <source>AUTOMATIC</source>
        <translation>Otomatik</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Otomatik (sistem ayarlarına göre)</translation>
    </message>
    <message id="AUTO_MODE">
        <source>AUTO_MODE</source>
        <translation>Otomatik</translation>
    </message>
    <message id="Adjust the hijri date">
        <source>Adjust the hijri date</source>
        <translation>Hicri tarihi ayarla</translation>
    </message>
    <message id="After">
        <source>After</source>
        <translation>Sonra</translation>
    </message>
    <message id="Alarm clock">
        <source>Alarm clock</source>
        <translation>Çalar saat</translation>
    </message>
    <message id="Algeria, Ministry of Religious Affairs and Endowments">
        <source>Algeria, Ministry of Religious Affairs and Endowments</source>
        <translation>Cezayir, Din İşleri ve Vakıflar Bakanlığı</translation>
    </message>
    <message id="Apply to">
        <source>Apply to</source>
        <translation>Uygulanacak namazlar</translation>
    </message>
    <message id="Asia, Method of Southeast Asian Countries">
        <source>Asia, Method of Southeast Asian Countries</source>
        <translation>Asya, Güneydoğu Asya ülkeleri yöntemi</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message id="Austria, Islamic Center Vienna">
        <source>Austria, Islamic Center Vienna</source>
        <translation>Avusturya, Viyana İslam Merkezi</translation>
    </message>
    <message id="Authority Of Islamic Affairs and Endowments">
        <source>Authority Of Islamic Affairs and Endowments</source>
        <translation>Birleşik Arap Emirlikleri, İslami İşler ve Vakıflar Genel Kurumu</translation>
    </message>
    <message id="Azrou, Morocco">
        <source>Azrou, Morocco</source>
        <translation>Azrou, Fas</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Before">
        <source>Before</source>
        <translation>Önce</translation>
    </message>
    <message id="Before or after Athan?">
        <source>Before or after Athan?</source>
        <translation>Ezandan önce mi, sonra mı?</translation>
    </message>
    <message id="Belgium, Islamic and Cultural Center of Belgium">
        <source>Belgium, Islamic and Cultural Center of Belgium</source>
        <translation>Belçika, Belçika İslam ve Kültür Merkezi</translation>
    </message>
    <message id="Birds">
        <source>Birds</source>
        <translation>Kuşlar</translation>
    </message>
    <message id="CALENDAR_EXPORT_FAILED">
        <source>CALENDAR_EXPORT_FAILED</source>
        <translation>Namaz vakitleri takviminize kaydedilemedi.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_FAILED">
        <source>CALENDAR_EXPORT_FILE_FAILED</source>
        <translation>Takvim dosyası kaydedilemedi.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_SAVED">
        <source>CALENDAR_EXPORT_FILE_SAVED</source>
        <translation>%1 konumuna kaydedildi</translation>
    </message>
    <message id="CALENDAR_EXPORT_IN_PROGRESS">
        <source>CALENDAR_EXPORT_IN_PROGRESS</source>
        <translation>Aktarılıyor…</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_CALENDAR">
        <source>CALENDAR_EXPORT_NO_CALENDAR</source>
        <translation>Bu bilgisayarda takvim bulunamadı.</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_PLACE">
        <source>CALENDAR_EXPORT_NO_PLACE</source>
        <translation>Henüz bir konum belirlenmedi: namaz vakitlerini aktarmak için konumunuzu seçin.</translation>
    </message>
    <message id="CALENDAR_EXPORT_READ_ONLY">
        <source>CALENDAR_EXPORT_READ_ONLY</source>
        <translation>Takviminiz değiştirilemiyor.</translation>
    </message>
    <message id="CALENDAR_EXPORT_SAVE_FILE">
        <source>CALENDAR_EXPORT_SAVE_FILE</source>
        <translation>Takvim dosyası olarak kaydet</translation>
    </message>
    <message id="CANCEL">
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message id="CHANGE_ORDER">
        <source>CHANGE_ORDER</source>
        <translation>Sırayı değiştir</translation>
    </message>
    <message id="CHOOSE_MINUTES_OR_HOURS">
        <source>CHOOSE_MINUTES_OR_HOURS</source>
        <translation>Lütfen dakika veya saat seçin.</translation>
    </message>
    <message id="CITY">
        <source>CITY</source>
        <translation>Şehir</translation>
    </message>
    <message id="CLOSE">
        <source>CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message id="COMPANY_NAME">
        <source>COMPANY_NAME</source>
        <translation>Vantore</translation>
    </message>
    <message id="CONTACT_US">
        <source>CONTACT_US</source>
        <translation>Bize ulaşın</translation>
    </message>
    <message id="COPY_ADDRESS">
        <source>COPY_ADDRESS</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message id="COUNTRY">
        <source>COUNTRY</source>
        <translation>Ülke</translation>
    </message>
    <message id="CURRENT_TIME_OFFSET">
        <source>CURRENT_TIME_OFFSET</source>
        <translation>Geçerli saat farkı</translation>
    </message>
    <message id="CURRENT_VERSION">
        <source>CURRENT_VERSION</source>
        <translation>Güncel sürüm </translation>
    </message>
    <message id="Canada, Islamic Information Society of Calgary">
        <source>Canada, Islamic Information Society of Calgary</source>
        <translation>Kanada, Calgary İslami Bilgi Derneği</translation>
    </message>
    <message id="Canada, Mississauga ISNA-Canada">
        <source>Canada, Mississauga ISNA-Canada</source>
        <translation>Kanada, Mississauga ISNA-Canada</translation>
    </message>
    <message id="Canada, Montreal, The Islamic Center of Quebec">
        <source>Canada, Montreal, The Islamic Center of Quebec</source>
        <translation>Kanada, Montreal, Quebec İslam Merkezi</translation>
    </message>
    <message id="Canada, Windsor Islamic Association">
        <source>Canada, Windsor Islamic Association</source>
        <translation>Kanada, Windsor İslam Derneği</translation>
    </message>
    <message id="Czech Republic">
        <source>Czech Republic</source>
        <translation>Çek Cumhuriyeti</translation>
    </message>
    <message id="DARK_MODE">
        <source>DARK_MODE</source>
        <translation>Karanlık mod</translation>
    </message>
    <message id="DARK_MODE_ADJUSTMENTS">
        <source>DARK_MODE_ADJUSTMENTS</source>
        <translation>• Karanlık modda iyileştirmeler</translation>
    </message>
    <message id="DATE_AND_TIME_SETTINGS">
        <source>DATE_AND_TIME_SETTINGS</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message id="DAYLIGHT_SAVING_TIME">
        <source>DAYLIGHT_SAVING_TIME</source>
        <translation>Yaz saati</translation>
    </message>
    <message id="DEFAULT_SETTINGS">
        <source>DEFAULT_SETTINGS</source>
        <translation>Varsayılan ayarlar</translation>
    </message>
    <message id="DISMISS">
        <source>DISMISS</source>
        <translation>Kapat</translation>
    </message>
    <message id="DONT_ALLOW">
        <source>DONT_ALLOW</source>
        <translation>İzin verme</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="Dhu al-Hijjah">
        <source>Dhu al-Hijjah</source>
        <translation>Zilhicce</translation>
    </message>
    <message id="Dhu al-Qadah">
        <source>Dhu al-Qadah</source>
        <translation>Zilkade</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message id="ENABLE_PRAYER_TIMES_ADJUSTMENT">
        <source>ENABLE_PRAYER_TIMES_ADJUSTMENT</source>
        <translation>Vakit düzeltmesini etkinleştir</translation>
    </message>
    <message id="ENTER_THE_NAME_OF_THE_CITY">
        <source>ENTER_THE_NAME_OF_THE_CITY</source>
        <translation>Şehir adını girin</translation>
    </message>
    <message id="EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE">
        <source>EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE</source>
        <translation>Namaz vakitleri %1 tarihine kadar takviminizde. %2 tarihinden itibaren yeniden aktarabilirsiniz.</translation>
    </message>
    <message id="EXPORT_APPLE_CALENDAR">
        <source>EXPORT_APPLE_CALENDAR</source>
        <translation>Takvime aktar</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES">
        <source>EXPORT_PRAYER_TIMES</source>
        <translation>Namaz vakitlerini aktar</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_APPLE_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_APPLE_CALENDAR</source>
        <translation>İmsak, Öğle, İkindi, Akşam ve Yatsı vakitlerini yarım saatlik etkinlikler olarak takviminize ekler.</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_CALENDAR</source>
        <translation>Namaz vakitlerini takviminize aktarın</translation>
    </message>
    <message id="Egyptian General Survey Authority">
        <source>Egyptian General Survey Authority</source>
        <translation>Mısır Genel Ölçme Kurumu</translation>
    </message>
    <message id="Enable/Disable">
        <source>Enable/Disable</source>
        <translation>Aç/Kapat</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="F">
        <source>F</source>
        <translation>Cu</translation>
    </message>
    <message id="FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES">
        <source>FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES</source>
        <translation>Yüksek enlemlerdeki yerler için imsak ve yatsı düzeltmesi</translation>
    </message>
    <message id="FORGOT_REMINDER_NAME">
        <source>FORGOT_REMINDER_NAME</source>
        <translation>Lütfen hatırlatıcı için bir ad girin.</translation>
    </message>
    <message id="FORGOT_SELECT_DAY">
        <source>FORGOT_SELECT_DAY</source>
        <translation>Lütfen en az bir gün seçin.</translation>
    </message>
    <message id="FORGOT_SELECT_PRAYER">
        <source>FORGOT_SELECT_PRAYER</source>
        <translation>Lütfen en az bir namaz seçin.</translation>
    </message>
    <message id="FORGOT_TIME">
        <source>FORGOT_TIME</source>
        <translation>Lütfen süreyi girin.</translation>
    </message>
    <message id="FRI">
        <source>FRI</source>
        <translation>CUM</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message id="France, Advisory Board of Imams of Orleans">
        <source>France, Advisory Board of Imams of Orleans</source>
        <translation>Fransa, Orléans İmamlar Danışma Kurulu</translation>
    </message>
    <message id="France, Grand Mosque of Lyon">
        <source>France, Grand Mosque of Lyon</source>
        <translation>Fransa, Lyon Büyük Camii</translation>
    </message>
    <message id="France, Grand Mosque of Paris">
        <source>France, Grand Mosque of Paris</source>
        <translation>Fransa, Paris Büyük Camii</translation>
    </message>
    <message id="France, Mirail Mosque in Toulouse">
        <source>France, Mirail Mosque in Toulouse</source>
        <translation>Fransa, Toulouse Mirail Camii</translation>
    </message>
    <message id="France, Union of Islamic Organizations of France">
        <source>France, Union of Islamic Organizations of France</source>
        <translation>Fransa, Fransa İslam Kuruluşları Birliği</translation>
    </message>
    <message id="Fribourg, Switzerland">
        <source>Fribourg, Switzerland</source>
        <translation>Fribourg, İsviçre</translation>
    </message>
    <message id="Germany, Germany-Nuremberg Islamic community">
        <source>Germany, Germany-Nuremberg Islamic community</source>
        <translation>Almanya, Nürnberg İslam Cemaati</translation>
    </message>
    <message id="Germany, Islamic Center of Aachen">
        <source>Germany, Islamic Center of Aachen</source>
        <translation>Almanya, Aachen İslam Merkezi</translation>
    </message>
    <message id="Germany, Islamic Center of Munich">
        <source>Germany, Islamic Center of Munich</source>
        <translation>Almanya, Münih İslam Merkezi</translation>
    </message>
    <message id="Gregorian">
        <source>Gregorian</source>
        <translation>Miladi</translation>
    </message>
    <message id="HANAFI">
        <source>HANAFI</source>
        <translation>Hanefi</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_DST">
        <source>HERE_YOU_CAN_ADJUST_THE_DST</source>
        <translation>Yaz saati uygulanırken bir saat eklemek için açın.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT">
        <source>HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT</source>
        <translation>12 ya da 24 saatlik biçimi seçin.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET">
        <source>HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET</source>
        <translation>UTC’ye göre saat farkınızı buradan seçin.</translation>
    </message>
    <message id="HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION">
        <source>HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION</source>
        <translation>Buradan kalıcı bildirimi açıp kapatabilirsiniz</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Hicri Takvim</translation>
    </message>
    <message id="HOURS_AHEAD">
        <source>HOURS_AHEAD</source>
        <translation>saat ileride</translation>
    </message>
    <message id="HOURS_BEHIND">
        <source>HOURS_BEHIND</source>
        <translation>saat geride</translation>
    </message>
    <message id="HOUR_AHEAD">
        <source>HOUR_AHEAD</source>
        <translation>saat ileride</translation>
    </message>
    <message id="HOUR_BEHIND">
        <source>HOUR_BEHIND</source>
        <translation>saat geride</translation>
    </message>
    <message id="Hijri">
        <source>Hijri</source>
        <translation>Hicri</translation>
    </message>
    <message id="IMPORTANT_NOTICE">
        <source>IMPORTANT_NOTICE</source>
        <translation>Önemli bilgilendirme</translation>
    </message>
    <message id="IMPORTANT_NOTICE_MSG">
        <source>IMPORTANT_NOTICE_MSG</source>
        <translation>Namaz vakitleri konumunuza ve seçtiğiniz hesaplama yöntemine göre hesaplanır. Bölgenizdeki camiden birkaç dakika farklı olabilir; lütfen güvenilir bir yerel kaynakla karşılaştırın.</translation>
    </message>
    <message id="INVITE_FRIENDS">
        <source>INVITE_FRIENDS</source>
        <translation>Arkadaşlarınızı davet edin</translation>
    </message>
    <message id="IPHONE_IPAD_APPS">
        <source>IPHONE_IPAD_APPS</source>
        <translation>iPhone ve iPad uygulamalarımız</translation>
    </message>
    <message id="ISHAA_FAJR">
        <source>ISHAA_FAJR</source>
        <translation>Yatsıdan imsaka</translation>
    </message>
    <message id="Indonesia">
        <source>Indonesia</source>
        <translation>Endonezya</translation>
    </message>
    <message id="Iraq, Sunni Endowment Diwan">
        <source>Iraq, Sunni Endowment Diwan</source>
        <translation>Irak, Sünni Vakıf Divanı</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Yatsı</translation>
    </message>
    <message id="Islamic Society of North America">
        <source>Islamic Society of North America</source>
        <translation>Kuzey Amerika İslam Cemiyeti</translation>
    </message>
    <message id="Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places">
        <source>Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places</source>
        <translation>Ürdün, Evkaf, İslami İşler ve Kutsal Mekânlar Bakanlığı</translation>
    </message>
    <message id="Jumada al-Awwal">
        <source>Jumada al-Awwal</source>
        <translation>Cemaziyelevvel</translation>
    </message>
    <message id="Jumada al-Thani">
        <source>Jumada al-Thani</source>
        <translation>Cemaziyelahir</translation>
    </message>
    <message id="Jumu&apos;ah">
        <source>Jumu&apos;ah</source>
        <translation>Cuma</translation>
    </message>
    <message id="Kazakhstan, Kostanay Regional Mosque">
        <source>Kazakhstan, Kostanay Regional Mosque</source>
        <translation>Kazakistan, Kostanay Bölge Camii</translation>
    </message>
    <message id="Kuwait, Ministry of Awqaf and Islamic Affairs">
        <source>Kuwait, Ministry of Awqaf and Islamic Affairs</source>
        <translation>Kuveyt, Evkaf ve İslami İşler Bakanlığı</translation>
    </message>
    <message id="LANGUAGE">
        <source>LANGUAGE</source>
        <translation>Dil</translation>
    </message>
    <message id="LAST_LOCATION_USED_ENABLE_NETWORKING">
        <source>LAST_LOCATION_USED_ENABLE_NETWORKING</source>
        <translation>Bilinen son konum kullanılıyor. Güncellemek için ağı açın.</translation>
    </message>
    <message id="LATITUDE">
        <source>LATITUDE</source>
        <translation>Enlem</translation>
    </message>
    <message id="LINK_COPIED">
        <source>LINK_COPIED</source>
        <translation>Bağlantı kopyalandı. Paylaşmak için dilediğiniz yere yapıştırın.</translation>
    </message>
    <message id="LOCATE_AUTOMATICALLY">
        <source>LOCATE_AUTOMATICALLY</source>
        <translation>Konumu otomatik bul</translation>
    </message>
    <message id="LOCATION">
        <source>LOCATION</source>
        <translation>Konum</translation>
    </message>
    <message id="LOCATION_BTN_FIRST">
        <source>LOCATION_BTN_FIRST</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="LOCATION_BTN_SEC">
        <source>LOCATION_BTN_SEC</source>
        <translation>Şimdi değil</translation>
    </message>
    <message id="LOCATION_CHOSEN_MANUALLY">
        <source>LOCATION_CHOSEN_MANUALLY</source>
        <translation>Konum elle seçildi</translation>
    </message>
    <message id="LOCATION_DENIED">
        <source>LOCATION_DENIED</source>
        <translation>Konum erişimi reddedildi. Ayarlardan izin verebilirsiniz.</translation>
    </message>
    <message id="LOCATION_MANUALLY">
        <source>LOCATION_MANUALLY</source>
        <translation>Şehir adı yazın</translation>
    </message>
    <message id="LOCATION_NO_FIX">
        <source>LOCATION_NO_FIX</source>
        <translation>Konumunuz bulunamadı. Şehrinizin adını yukarıya yazın.</translation>
    </message>
    <message id="LOCATION_PERMISSION">
        <source>LOCATION_PERMISSION</source>
        <translation>Konum erişimi</translation>
    </message>
    <message id="LOCATION_PROMPT_MSG">
        <source>LOCATION_PROMPT_MSG</source>
        <translation>Konumunuz, bulunduğunuz yerin namaz vakitlerini ve kıbleyi hesaplamak için kullanılır.</translation>
    </message>
    <message id="LOCATION_PROMPT_TITLE">
        <source>LOCATION_PROMPT_TITLE</source>
        <translation>Tuvalek konumunuzu kullansın mı?</translation>
    </message>
    <message id="LONGITUDE">
        <source>LONGITUDE</source>
        <translation>Boylam</translation>
    </message>
    <message id="LOOK_CUSTOMIZATION">
        <source>LOOK_CUSTOMIZATION</source>
        <translation>Görünümü özelleştir</translation>
    </message>
    <message id="Libya, Ministry of Endowments and Islamic Affairs">
        <source>Libya, Ministry of Endowments and Islamic Affairs</source>
        <translation>Libya, Vakıflar ve İslami İşler Bakanlığı</translation>
    </message>
    <message id="Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg">
        <source>Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg</source>
        <translation>Lüksemburg, Lüksemburg Büyük Dükalığı İslam Kültür Merkezi</translation>
    </message>
    <message id="M">
        <source>M</source>
        <translation>Pt</translation>
    </message>
    <message id="MAGHRIB_FAJR">
        <source>MAGHRIB_FAJR</source>
        <translation>Akşamdan imsaka</translation>
    </message>
    <message id="MAGHRIB_SHUROOQ">
        <source>MAGHRIB_SHUROOQ</source>
        <translation>Akşamdan güneş vaktine</translation>
    </message>
    <message id="MAKER_APP_HIJRI_DEFINITION">
        <source>MAKER_APP_HIJRI_DEFINITION</source>
        <translation>Hicri tarihler ve dinî günler</translation>
    </message>
    <message id="MAKER_APP_QIBLA_DEFINITION">
        <source>MAKER_APP_QIBLA_DEFINITION</source>
        <translation>Nerede olursanız olun kıbleyi bulun</translation>
    </message>
    <message id="MAKER_APP_QURAN_DEFINITION">
        <source>MAKER_APP_QURAN_DEFINITION</source>
        <translation>Kur’an-ı Kerim’i okuyun ve dinleyin</translation>
    </message>
    <message id="MAKER_APP_TASBIH_DEFINITION">
        <source>MAKER_APP_TASBIH_DEFINITION</source>
        <translation>Zikirlerinizi tek dokunuşla sayın</translation>
    </message>
    <message id="MANUAL">
        <source>MANUAL</source>
        <translation>Manuel</translation>
    </message>
    <message id="MENUBAR">
        <source>MENUBAR</source>
        <translation>Menü</translation>
    </message>
    <message id="MIDDLE_OF_THE_NIGHT_METHOD">
        <source>MIDDLE_OF_THE_NIGHT_METHOD</source>
        <translation>Gece yarısı yöntemi</translation>
    </message>
    <message id="MON">
        <source>MON</source>
        <translation>PZT</translation>
    </message>
    <message id="MORE_THAN_480">
        <source>MORE_THAN_480</source>
        <translation>Süre 480 dakikadan fazla olamaz.</translation>
    </message>
    <message id="MSG_ADJUST">
        <source>MSG_ADJUST</source>
        <translation>Hicri tarihi bir ya da iki gün düzeltin.</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message id="Malasia">
        <source>Malasia</source>
        <translation>Malezya</translation>
    </message>
    <message id="Malasyia, Malaysian Islamic Development Department">
        <source>Malasyia, Malaysian Islamic Development Department</source>
        <translation>Malezya, Malezya İslami Kalkınma Dairesi</translation>
    </message>
    <message id="Maldives, Ministry of Islamic Affaire">
        <source>Maldives, Ministry of Islamic Affaire</source>
        <translation>Maldivler, İslami İşler Bakanlığı</translation>
    </message>
    <message id="Morocco, Ministry of Endowments and Islamic Affairs">
        <source>Morocco, Ministry of Endowments and Islamic Affairs</source>
        <translation>Fas, Vakıflar ve İslami İşler Bakanlığı</translation>
    </message>
    <message id="Muharram">
        <source>Muharram</source>
        <translation>Muharrem</translation>
    </message>
    <message id="Muscat, Oman">
        <source>Muscat, Oman</source>
        <translation>Maskat, Umman</translation>
    </message>
    <message id="Muslim World League (MWL)">
        <source>Muslim World League (MWL)</source>
        <translation>Dünya İslam Birliği (MWL)</translation>
    </message>
    <message id="NEW_FEATURES">
        <source>NEW_FEATURES</source>
        <translation>Bu sürümdeki yenilikler:</translation>
    </message>
    <message id="NEXT_PRAYER">
        <source>NEXT_PRAYER</source>
        <translation>Sıradaki namaz</translation>
    </message>
    <message id="NONE">
        <source>NONE</source>
        <translation>Yok</translation>
    </message>
    <message id="NOTIFICATION_DENIED">
        <source>NOTIFICATION_DENIED</source>
        <translation>Bildirimler kapalı, bu yüzden ezan duyurulmayacak. Ayarlardan izin verebilirsiniz.</translation>
    </message>
    <message id="NOTIFICATION_PERMISSION">
        <source>NOTIFICATION_PERMISSION</source>
        <translation>Bildirimler</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_MSG">
        <source>NOTIFICATION_PROMPT_MSG</source>
        <translation>Bildirimler her ezanı ve hatırlatıcılarınızı sesleriyle duyurur.</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_TITLE">
        <source>NOTIFICATION_PROMPT_TITLE</source>
        <translation>Tuvalek bildirim gönderebilsin mi?</translation>
    </message>
    <message id="NOT_ADJUSTED">
        <source>NOT_ADJUSTED</source>
        <translation>Düzeltilmedi</translation>
    </message>
    <message id="NO_CITY_FOUND">
        <source>NO_CITY_FOUND</source>
        <translation>Bu adla bir şehir bulunamadı.</translation>
    </message>
    <message id="NO_MAIL_PROGRAM">
        <source>NO_MAIL_PROGRAM</source>
        <translation>Bu bilgisayarda kurulu bir e-posta programı yok. Bize şu adresten yazabilirsiniz:</translation>
    </message>
    <message id="NO_MAIL_PROGRAM_FOR_LINK">
        <source>NO_MAIL_PROGRAM_FOR_LINK</source>
        <translation>Bu bilgisayarda kurulu bir e-posta programı yok. Bunun yerine bağlantıyı kopyalayın.</translation>
    </message>
    <message id="NO_REMINDERS">
        <source>NO_REMINDERS</source>
        <translation>Henüz hatırlatıcı yok</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message id="ON">
        <source>ON</source>
        <translation>Açık</translation>
    </message>
    <message id="ONE_SEVENTH_OF_THE_NIGHT_METHOD">
        <source>ONE_SEVENTH_OF_THE_NIGHT_METHOD</source>
        <translation>Gecenin yedide biri yöntemi</translation>
    </message>
    <message id="OR">
        <source>OR</source>
        <translation>Veya</translation>
    </message>
    <message id="OUR_WEBSITE">
        <source>OUR_WEBSITE</source>
        <translation>Web sitemiz</translation>
    </message>
    <message id="Oman, Ministry of Endowments and Religious Affairs">
        <source>Oman, Ministry of Endowments and Religious Affairs</source>
        <translation>Umman, Vakıflar ve Din İşleri Bakanlığı</translation>
    </message>
    <message id="PAYER_TIMES_CALCULATION_METHOD">
        <source>PAYER_TIMES_CALCULATION_METHOD</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message id="PERSISTENT_NOTIFICATION">
        <source>PERSISTENT_NOTIFICATION</source>
        <translation>Kalıcı bildirim</translation>
    </message>
    <message id="POSITION_NOT_FOUND">
        <source>POSITION_NOT_FOUND</source>
        <translation>Konumunuz bulunamadı</translation>
    </message>
    <message id="PRAYER_TIMES">
        <source>PRAYER_TIMES</source>
        <translation>Namaz vakitleri</translation>
    </message>
    <message id="PRAYER_TIMES_CALCULATION">
        <source>PRAYER_TIMES_CALCULATION</source>
        <translation>Namaz vakti hesaplama</translation>
    </message>
    <message id="PROCEED">
        <source>PROCEED</source>
        <translation>Devam et</translation>
    </message>
    <message id="Palestine, The Ministry of Awqaf and Religious Affairs">
        <source>Palestine, The Ministry of Awqaf and Religious Affairs</source>
        <translation>Filistin, Evkaf ve Din İşleri Bakanlığı</translation>
    </message>
    <message id="Prayer Times Calculation Method">
        <source>Prayer Times Calculation Method</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message id="QIBLA">
        <source>QIBLA</source>
        <translation>Kıble</translation>
    </message>
    <message id="QIBLA_NO_HEADING_SENSOR">
        <source>QIBLA_NO_HEADING_SENSOR</source>
        <translation>Bu cihazda pusula yok. Aşağıdaki kıble açısı gerçek kuzeyden ölçülür.</translation>
    </message>
    <message id="QIBLA_NO_PLACE">
        <source>QIBLA_NO_PLACE</source>
        <translation>Henüz bir konum belirlenmedi: kıbleyi bulmak için konumunuzu seçin.</translation>
    </message>
    <message id="Qatar Calendar House">
        <source>Qatar Calendar House</source>
        <translation>Katar Takvim Evi</translation>
    </message>
    <message id="RATE_APP">
        <source>RATE_APP</source>
        <translation>Uygulamayı değerlendirin</translation>
    </message>
    <message id="RECENT_LOCATIONS">
        <source>RECENT_LOCATIONS</source>
        <translation>Son konumlar</translation>
    </message>
    <message id="REMINDERS">
        <source>REMINDERS</source>
        <translation>Hatırlatıcılar</translation>
    </message>
    <message id="REMINDERS_VIEW_MSG">
        <source>REMINDERS_VIEW_MSG</source>
        <translation>Seçtiğiniz namazların ezanından önce veya sonra bir hatırlatıcı eklemek için + simgesine dokunun.</translation>
    </message>
    <message id="REPORT_ISSUE">
        <source>REPORT_ISSUE</source>
        <translation>Sorun bildirin</translation>
    </message>
    <message id="REQUEST_CONTACT_US">
        <source>REQUEST_CONTACT_US</source>
        <translation>Bir sorunuz, öneriniz ya da sorununuz mu var? Bize yazın:</translation>
    </message>
    <message id="RESET">
        <source>RESET</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="Rabi al-Awwal">
        <source>Rabi al-Awwal</source>
        <translation>Rebiülevvel</translation>
    </message>
    <message id="Rabi al-Thani">
        <source>Rabi al-Thani</source>
        <translation>Rebiülahir</translation>
    </message>
    <message id="Rajab">
        <source>Rajab</source>
        <translation>Recep</translation>
    </message>
    <message id="Ramadan">
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Hatırlatıcılar</translation>
    </message>
    <message id="Repeat On">
        <source>Repeat On</source>
        <translation>Tekrarlanacak günler</translation>
    </message>
    <message id="Russia mufties Council">
        <source>Russia mufties Council</source>
        <translation>Rusya Müftüler Konseyi</translation>
    </message>
    <message id="S">
        <source>S</source>
        <translation>Ct</translation>
    </message>
    <message id="SAME_HOUR">
        <source>SAME_HOUR</source>
        <translation>Aynı saat</translation>
    </message>
    <message id="SAT">
        <source>SAT</source>
        <translation>CMT</translation>
    </message>
    <message id="SAVE">
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_15_DAYS">
        <source>SAVE_PRAYER_TIMES_15_DAYS</source>
        <translation>Önümüzdeki 15 gün</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_7_DAYS">
        <source>SAVE_PRAYER_TIMES_7_DAYS</source>
        <translation>Önümüzdeki 7 gün</translation>
    </message>
    <message id="SEARCH_YOUR_CITY">
        <source>SEARCH_YOUR_CITY</source>
        <translation>Şehrinizi aramak için buraya dokunun.</translation>
    </message>
    <message id="SEND_EMAIL">
        <source>SEND_EMAIL</source>
        <translation>Bize e-posta gönderin</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW">
        <source>SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW</source>
        <translation>UTC farkını aşağıdaki seçeneklerle kendiniz ayarlayın.</translation>
    </message>
    <message id="SHAFII_MALIKI_HANBALI">
        <source>SHAFII_MALIKI_HANBALI</source>
        <translation>Şafii, Maliki, Hanbeli</translation>
    </message>
    <message id="SHARE_COPY_LINK">
        <source>SHARE_COPY_LINK</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message id="SHARE_OPEN_LINK">
        <source>SHARE_OPEN_LINK</source>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message id="SHARE_SEND_BY_MAIL">
        <source>SHARE_SEND_BY_MAIL</source>
        <translation>E-postayla gönder</translation>
    </message>
    <message id="SHOULD_ENTER_HOURS">
        <source>SHOULD_ENTER_HOURS</source>
        <translation>Süre 8 saatten fazla olamaz.</translation>
    </message>
    <message id="STOPPING_ATHAN">
        <source>STOPPING_ATHAN</source>
        <translation>Ezanı durdur</translation>
    </message>
    <message id="SUGGEST_FEATURE">
        <source>SUGGEST_FEATURE</source>
        <translation>Özellik önerin</translation>
    </message>
    <message id="SUN">
        <source>SUN</source>
        <translation>PAZ</translation>
    </message>
    <message id="SU_SHORT">
        <source>SU_SHORT</source>
        <translation>Pz</translation>
    </message>
    <message id="Safar">
        <source>Safar</source>
        <translation>Safer</translation>
    </message>
    <message id="Shaban">
        <source>Shaban</source>
        <translation>Şaban</translation>
    </message>
    <message id="Shawwal">
        <source>Shawwal</source>
        <translation>Şevval</translation>
    </message>
    <message id="Soft bell">
        <source>Soft bell</source>
        <translation>Yumuşak zil</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message id="South Korea">
        <source>South Korea</source>
        <translation>Güney Kore</translation>
    </message>
    <message id="Su">
        <source>Su</source>
        <translation>Pz</translation>
    </message>
    <message id="Sudan, The Ministry of Endowments and Guidance">
        <source>Sudan, The Ministry of Endowments and Guidance</source>
        <translation>Sudan, Vakıflar ve İrşat Bakanlığı</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message id="Switzerland, Islamic Center of Geneva">
        <source>Switzerland, Islamic Center of Geneva</source>
        <translation>İsviçre, Cenevre İslam Merkezi</translation>
    </message>
    <message id="Syria, Hashemi Calendar">
        <source>Syria, Hashemi Calendar</source>
        <translation>Suriye, Haşimi Takvimi</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>Sa</translation>
    </message>
    <message id="TERMS_PRIVACY">
        <source>TERMS_PRIVACY</source>
        <translation>Kullanım koşulları ve gizlilik politikası</translation>
    </message>
    <message id="TERMS_USE_PRIVACY">
        <source>TERMS_USE_PRIVACY</source>
        <translation>Kullanım koşulları ve gizlilik</translation>
    </message>
    <message id="THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES">
        <source>THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES</source>
        <translation>Düzeltme tüm şehirlere uygulanır</translation>
    </message>
    <message id="THIS_SUNRISE">
        <source>THIS_SUNRISE</source>
        <translation>Güneş doğuyor.</translation>
    </message>
    <message id="THU">
        <source>THU</source>
        <translation>PER</translation>
    </message>
    <message id="TH_SHORT">
        <source>TH_SHORT</source>
        <translation>Pe</translation>
    </message>
    <message id="TIMEZONE">
        <source>TIMEZONE</source>
        <translation>Saat dilimi</translation>
    </message>
    <message id="TIMEZONE_AND_DST_SETTINGS">
        <source>TIMEZONE_AND_DST_SETTINGS</source>
        <translation>Saat dilimi ve yaz saati</translation>
    </message>
    <message id="TIMEZONE_IS_DETECTED_AUTOMATICALLY">
        <source>TIMEZONE_IS_DETECTED_AUTOMATICALLY</source>
        <translation>Saat dilimi konumunuza göre otomatik olarak belirlenir.</translation>
    </message>
    <message id="TIMEZONE_SETTINGS">
        <source>TIMEZONE_SETTINGS</source>
        <translation>Saat dilimi ayarları</translation>
    </message>
    <message id="TIME_CAL_PROG">
        <source>TIME_CAL_PROG</source>
        <translation>Namaz vakitleri hesaplanıyor…</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>TIME_FORMAT</source>
        <translation>Saat biçimi</translation>
    </message>
    <message id="TIMING_ADJUSTMENTS">
        <source>TIMING_ADJUSTMENTS</source>
        <translation>• Daha hassas namaz vakitleri</translation>
    </message>
    <message id="TITLE_ALERT_HIJIRI_USER">
        <source>TITLE_ALERT_HIJIRI_USER</source>
        <translation>Hicri tarih düzeltmesi</translation>
    </message>
    <message id="TUE">
        <source>TUE</source>
        <translation>SAL</translation>
    </message>
    <message id="TURN_ON_NOW">
        <source>TURN_ON_NOW</source>
        <translation>Şimdi aç</translation>
    </message>
    <message id="TURN_ON_SCHEDULED">
        <source>TURN_ON_SCHEDULED</source>
        <translation>Zamanlanmış</translation>
    </message>
    <message id="TUVALEK_BIG_DEFINITION">
        <source>TUVALEK_BIG_DEFINITION</source>
        <translation>Tuvalek, nerede olursanız olun bulunduğunuz yerin namaz vakitlerini; her vakitte ezan ve hatırlatıcılarla, bir sonraki vakte kalan süreyi, Hicri takvimi ve dinî günleri, kıble yönünü ve seçtiğiniz şehirlerin namaz vakitlerini gösterir. Vakitler, ülkenizin hesaplama yöntemine göre bilgisayarınızda hesaplanır; yöntemi ayarlardan değiştirebilirsiniz.</translation>
    </message>
    <message id="TUVALEK_DEFINITION">
        <source>TUVALEK_DEFINITION</source>
        <translation>Namaz vakitleri, ezan ve kıble</translation>
    </message>
    <message id="Tajikistan, Islamic Centre of Republic of Tajikistan">
        <source>Tajikistan, Islamic Centre of Republic of Tajikistan</source>
        <translation>Tacikistan, Tacikistan Cumhuriyeti İslam Merkezi</translation>
    </message>
    <message id="Th">
        <source>Th</source>
        <translation>Pe</translation>
    </message>
    <message id="There are no Reminders to delete">
        <source>There are no Reminders to delete</source>
        <translation>Silinecek hatırlatıcı yok.</translation>
    </message>
    <message id="There are no World City to delete">
        <source>There are no World City to delete</source>
        <translation>Silinecek dünya şehri yok</translation>
    </message>
    <message id="Time">
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message id="Timing">
        <source>Timing</source>
        <translation>Zamanlama</translation>
    </message>
    <message id="Today">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="Tunisia, Ministry of Religious">
        <source>Tunisia, Ministry of Religious</source>
        <translation>Tunus, Din İşleri Bakanlığı</translation>
    </message>
    <message id="Turkey, Presidency of Religious Affairs">
        <source>Turkey, Presidency of Religious Affairs</source>
        <translation>Türkiye, Diyanet İşleri Başkanlığı</translation>
    </message>
    <message id="UNNAMED_REMINDER">
        <source>UNNAMED_REMINDER</source>
        <translation>Adsız hatırlatıcı</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>12 saat biçimi (1:00 PM)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>24 saat biçimi (13:00)</translation>
    </message>
    <message id="UTC_OFFSET_AUTO">
        <source>UTC_OFFSET_AUTO</source>
        <translation>Otomatik UTC farkı</translation>
    </message>
    <message id="United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General">
        <source>United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General</source>
        <translation>Birleşik Arap Emirlikleri, Dubai İslami İşler ve Hayır İşleri Dairesi</translation>
    </message>
    <message id="United Kingdom, Birmingham Central Mosque">
        <source>United Kingdom, Birmingham Central Mosque</source>
        <translation>Birleşik Krallık, Birmingham Merkez Camii</translation>
    </message>
    <message id="United Kingdom, Islamic Culture Center of Blackburn">
        <source>United Kingdom, Islamic Culture Center of Blackburn</source>
        <translation>Birleşik Krallık, Blackburn İslam Kültür Merkezi</translation>
    </message>
    <message id="United Kingdom, London Central Mosque">
        <source>United Kingdom, London Central Mosque</source>
        <translation>Birleşik Krallık, Londra Merkez Camii</translation>
    </message>
    <message id="University of Islamic Sciences,Karachi">
        <source>University of Islamic Sciences,Karachi</source>
        <translation>İslami İlimler Üniversitesi, Karaçi</translation>
    </message>
    <message id="VALUE_ADJUSTEMENT_HIJRI" numerus="yes">
        <source>VALUE_ADJUSTEMENT_HIJRI</source>
        <translation>
            <numerusform>gün Hicri tarih düzeltmesi</numerusform>
        </translation>
    </message>
    <message id="VOLUME">
        <source>VOLUME</source>
        <translation>Ezan ayarları</translation>
    </message>
    <message id="W">
        <source>W</source>
        <translation>Ça</translation>
    </message>
    <message id="WED">
        <source>WED</source>
        <translation>ÇAR</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>Dünya Şehirleri</translation>
    </message>
    <message id="You enter 0 in time">
        <source>You enter 0 in time</source>
        <translation>Lütfen 0’dan büyük bir tam sayı girin.</translation>
    </message>
    <message id="after">
        <source>after</source>
        <translation>sonra</translation>
    </message>
    <message id="before">
        <source>before</source>
        <translation>önce</translation>
    </message>
    <message id="hours">
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message id="minutes">
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message id="CALCULATION_METHOD_LINE">
        <source>Method: %1</source>
        <translation>Yöntem: %1</translation>
    </message>
    <message id="ASR_MADHHAB_LINE">
        <source>Madhhab: %1</source>
        <translation>Mezhep: %1</translation>
    </message>
    <message id="REMINDER_OFFSET_MINUTES">
        <source>REMINDER_OFFSET_MINUTES</source>
        <translation>%1 dk</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS">
        <source>REMINDER_OFFSET_HOURS</source>
        <translation>%1 sa</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS_MINUTES">
        <source>REMINDER_OFFSET_HOURS_MINUTES</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message id="CREDITS">
        <source>CREDITS</source>
        <translation>Kaynaklar ve lisanslar</translation>
    </message>
    <message id="CREDITS_CITIES">
        <source>CREDITS_CITIES</source>
        <translation>Şehir veritabanı, Creative Commons Atıf 4.0 (CC BY 4.0) lisansıyla sunulan GeoNames (geonames.org) verilerinden oluşturulmuştur.</translation>
    </message>
    <message id="CREDITS_FONTS">
        <source>CREDITS_FONTS</source>
        <translation>Yazı tipleri: Roboto (Apache Lisansı 2.0); Rubik ve Noto Sans Arabic (SIL Açık Yazı Tipi Lisansı 1.1).</translation>
    </message>
    <message id="SETTINGS_CANNOT_BE_SAVED">
        <source>SETTINGS_CANNOT_BE_SAVED</source>
        <translation>Ayarlar kaydedilemiyor</translation>
    </message>
    <message id="SETTINGS_READ_ONLY">
        <source>SETTINGS_READ_ONLY</source>
        <translation>Ayarlarınız kullanılıyor, ancak ayar dosyası ya da klasörü salt okunur. Yaptığınız değişiklikler saklanıyor ve dosyaya yeniden yazılabildiği anda kaydedilecek; yalnızca uygulama bundan önce kapanırsa kaybolurlar.</translation>
    </message>
    <message id="SETTINGS_DISK_FULL">
        <source>SETTINGS_DISK_FULL</source>
        <translation>Ayarlarınız kullanılıyor, ancak disk dolu. Yaptığınız değişiklikler saklanıyor ve yeniden yer açıldığı anda kaydedilecek; yalnızca uygulama bundan önce kapanırsa kaybolurlar. Kaydedilmeleri için biraz yer açın.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED">
        <source>SETTINGS_NOT_SAVED</source>
        <translation>Ayar dosyasına şu anda yazılamıyor. Yaptığınız değişiklikler saklanıyor ve yazılabildiği anda kaydedilecek; yalnızca uygulama bundan önce kapanırsa kaybolurlar.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_TITLE">
        <source>SETTINGS_FILE_DAMAGED_TITLE</source>
        <translation>Ayar dosyası bozuk</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT">
        <source>SETTINGS_FILE_DAMAGED_KEPT</source>
        <translation>Ayar dosyanız bozulmuştu. Hâlâ okunabilen ayarlar korundu (toplam %1); diğerleri varsayılan değerlerine dönmüş olabilir. Bozuk dosya bir kenara ayrıldı.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ</source>
        <translation>Ayar dosyanız bozulmuştu ve içinden hiçbir şey okunamadı; bu yüzden uygulama baştan başlıyor. Bozuk dosya bir kenara ayrıldı.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE</source>
        <translation>Ayar dosyanız bozulmuştu ve içinden hiçbir şey okunamadı; bu yüzden uygulama baştan başlıyor. Klasörüne yazılamadığı için bozuk dosya hâlâ yerinde duruyor; klasöre yazılabildiği anda bir kenara ayrılacak ve ayarlarınız kaydedilecek.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE</source>
        <translation>Ayar dosyanız bozulmuştu. Hâlâ okunabilen ayarlar kullanılıyor (toplam %1); diğerleri varsayılan değerlerine dönmüş olabilir. Klasörüne yazılamadığı için bozuk dosya hâlâ yerinde duruyor; klasöre yazılabildiği anda bir kenara ayrılacak ve ayarlarınız kaydedilecek.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_USE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_USE</source>
        <translation>Ayar dosyanız bozulmuştu. Hâlâ okunabilen ayarlar kullanılıyor (toplam %1); diğerleri varsayılan değerlerine dönmüş olabilir.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH</source>
        <translation>Ayar dosyanız bozulmuştu ve içinden hiçbir şey okunamadı; bu yüzden uygulama baştan başlıyor.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_PLACE_LOST">
        <source>SETTINGS_FILE_DAMAGED_PLACE_LOST</source>
        <translation>Konumunuz kurtarılamadı, yeniden seçmeniz gerekiyor: bu mesajı kapattığınızda konum seçme ekranı açılacak.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED_THIS_SESSION">
        <source>SETTINGS_NOT_SAVED_THIS_SESSION</source>
        <translation>Ayar dosyası kullanılamıyor; şimdi yaptığınız değişiklikler uygulama kapanınca kaybolacak.</translation>
    </message>
    <message id="CITIES_DATABASE_UNREADABLE">
        <source>CITIES_DATABASE_UNREADABLE</source>
        <translation>Şehir listesi okunamıyor, bu yüzden hiçbir şehir bulunamaz. Konumunuz ve namaz vakitleriniz olduğu gibi kalır.</translation>
    </message>
    <message id="STORED_PLACE_UNREADABLE">
        <source>STORED_PLACE_UNREADABLE</source>
        <translation>Kayıtlı konumunuz okunamıyor. Namaz vakitlerinin hesaplanabilmesi için konumunuzu yeniden seçin.</translation>
    </message>
    <message id="PLACE_METHOD_NOT_LOOKED_UP">
        <source>PLACE_METHOD_NOT_LOOKED_UP</source>
        <translation>Şehir listesi okunamadığından %1 için hesaplama yöntemi bulunamadı. Buranın namaz vakitleri şimdiye kadar kullanılan yöntemle hesaplanıyor: %2.</translation>
    </message>
    <message id="FROM_MAKER">
        <source>FROM_MAKER</source>
        <translation>geliştirici</translation>
    </message>
    <message id="COMPASS_N">
        <source>COMPASS_N</source>
        <translation>K</translation>
    </message>
    <message id="COMPASS_E">
        <source>COMPASS_E</source>
        <translation>D</translation>
    </message>
    <message id="COMPASS_S">
        <source>COMPASS_S</source>
        <translation>G</translation>
    </message>
    <message id="COMPASS_W">
        <source>COMPASS_W</source>
        <translation>B</translation>
    </message>
    <message id="PERMISSIONS">
        <source>PERMISSIONS</source>
        <translation>İzinler</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE</source>
        <translation>Ezan yalnızca Tuvalek açıkken</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN</source>
        <translation>Bildirim dosyası şu anda açılamıyor; bu yüzden arka plan hizmeti kurulu ezanları ve hatırlatıcıları okuyamıyor. Dosya açılabilene kadar bunlar yalnızca Tuvalek açıkken çalar. Tuvalek her dakika yeniden deniyor.</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE_TITLE">
        <source>NOTIFICATIONS_NEWER_STORE_TITLE</source>
        <translation>Ezan kurulamıyor</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE">
        <source>NOTIFICATIONS_NEWER_STORE</source>
        <translation>Bildirim dosyası Tuvalek’in daha yeni bir sürümü tarafından yazılmış. Bu sürüm o dosyayı değiştirmez, bu yüzden ezanları ve hatırlatıcıları içine kuramaz. Çalmaları için Tuvalek’in yeni sürümünü kullanın.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_TITLE">
        <source>NOTIFICATIONS_NOT_ARMED_TITLE</source>
        <translation>Ezan kurulamıyor</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED">
        <source>NOTIFICATIONS_NOT_ARMED</source>
        <translation>Bildirim dosyasına şu anda yazılamıyor; bu yüzden önümüzdeki günlerin ezanları ve hatırlatıcıları kurulamıyor. Dosyaya yazılabildiği anda kurulacaklar; o zamana kadar ezan yalnızca Tuvalek açıkken okunur.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_EITHER">
        <source>NOTIFICATIONS_NOT_ARMED_EITHER</source>
        <translation>Önümüzdeki günlerin ezanları ve hatırlatıcıları da kurulamıyor: dosyalara yazılabildiği anda kurulacaklar; o zamana kadar ezan yalnızca Tuvalek açıkken okunur.</translation>
    </message>
    <message id="WORLD_CITY_NO_SLOT_LEFT">
        <source>WORLD_CITY_NO_SLOT_LEFT</source>
        <translation>%1 eklenemedi: ayar dosyanızda başka bir dünya şehri için yer kalmadı.</translation>
    </message>
</context>
</TS>
