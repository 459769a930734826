<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id=" Umm al-Qura, Makkah">
        <source> Umm al-Qura, Makkah</source>
        <translation>أم القرى، مكة المكرمة</translation>
    </message>
    <message id="30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>30 دقيقة قبل كل صلاة وبعدها</translation>
    </message>
    <message id="45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>45 دقيقة قبل كل صلاة وبعدها</translation>
    </message>
    <message id="ABOUT_TUVALEK">
        <source>ABOUT_TUVALEK</source>
        <translation>حول توفالك</translation>
    </message>
    <message id="ADDRESS_COPIED">
        <source>ADDRESS_COPIED</source>
        <translation>تم النسخ</translation>
    </message>
    <message id="ADD_REMINDER_NAME">
        <source>ADD_REMINDER_NAME</source>
        <translation>اسم التذكير</translation>
    </message>
    <message id="ADJUSTMENT_FOR_HIGHER_LATITUDES">
        <source>ADJUSTMENT_FOR_HIGHER_LATITUDES</source>
        <translation>التعديل لخطوط العرض العليا</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG">
        <source>ADJUST_HIJIRI_USER_MSG</source>
        <translation>يمكنك تقديم التاريخ الهجري أو تأخيره بيوم أو يومين ليوافق رؤية الهلال في بلدك. التاريخ الهجري اليوم دون تصحيح:</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG2">
        <source>ADJUST_HIJIRI_USER_MSG2</source>
        <translation>لا يتجاوز التصحيح يومين قبل التاريخ الهجري أو بعده. التاريخ الهجري اليوم دون تصحيح:</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES">
        <source>ADJUST_PRAYER_TIMES</source>
        <translation>تعديل مواقيت الصلاة</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES_MSG">
        <source>ADJUST_PRAYER_TIMES_MSG</source>
        <translation>قدّم أو أخّر كل وقت ببضع دقائق</translation>
    </message>
    <message id="AGREE_TERMS_CONDITIONS">
        <source>AGREE_TERMS_CONDITIONS</source>
        <translation>أوافق على الشروط والأحكام</translation>
    </message>
    <message id="ALERT">
        <source>ALERT</source>
        <translation>تنبيه</translation>
    </message>
    <message id="ALERT_MSG_SETTING_OFF">
        <source>ALERT_MSG_SETTING_OFF</source>
        <translation>لقد غيّرت إعدادات حساب أوقات الصلاة. هل تريد إعادتها إلى الإعدادات الافتراضية للموقع الجديد؟</translation>
    </message>
    <message id="ALLOW">
        <source>ALLOW</source>
        <translation>السماح</translation>
    </message>
    <message id="ALLOW_WHILE_USING_APP">
        <source>ALLOW_WHILE_USING_APP</source>
        <translation>السماح أثناء استخدام التطبيق</translation>
    </message>
    <message id="ALREADY_USED_WORLD_CITY">
        <source>ALREADY_USED_WORLD_CITY</source>
        <translation>لقد أضفت %1 إلى المدن العالمية من قبل</translation>
    </message>
    <message id="ALWAYS_ON_DISPLAY">
        <source>ALWAYS_ON_DISPLAY</source>
        <translation>ظاهر دائمًا</translation>
    </message>
    <message id="AL_ASR_JURISTIC_METHOD">
        <source>AL_ASR_JURISTIC_METHOD</source>
        <translation>المذهب الفقهي لصلاة العصر</translation>
    </message>
    <message id="ANGLE_BASED_METHOD">
        <source>ANGLE_BASED_METHOD</source>
        <translation>الطريقة المعتمدة على الزاوية</translation>
    </message>
    <message id="APPLY">
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
    <message id="APPROX_QIBLA_DIRECTION">
        <source>APPROX_QIBLA_DIRECTION</source>
        <translation>اتجاه القبلة التقريبي</translation>
    </message>
    <message id="APPS_ANDROID">
        <source>APPS_ANDROID</source>
        <translation>تطبيقاتنا على أندرويد</translation>
    </message>
    <message id="APPS_IPAD">
        <source>APPS_IPAD</source>
        <translation>تطبيقاتنا على آيفون وآيباد</translation>
    </message>
    <message id="APP_NAME">
        <source>APP_NAME</source>
        <translation>توفالك</translation>
    </message>
    <message id="APP_NAME_UP">
        <source>APP_NAME_UP</source>
        <translation>توفالك</translation>
    </message>
    <message id="APP_SOUNDS">
        <source>APP_SOUNDS</source>
        <translation>أصوات التطبيق</translation>
    </message>
    <message id="ASK_READ">
        <source>ASK_READ</source>
        <translation>يُرجى قراءة شروط الاستخدام وسياسة الخصوصية قبل المتابعة.</translation>
    </message>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>الأذان والتذكيرات</translation>
    </message>
    <message id="ATHAN_ASR">
        <source>ATHAN_ASR</source>
        <translation>أذان العصر</translation>
    </message>
    <message id="ATHAN_CONTINUES">
        <source>ATHAN_CONTINUES</source>
        <translation>متابعة الأذان</translation>
    </message>
    <message id="ATHAN_DHUHR">
        <source>ATHAN_DHUHR</source>
        <translation>أذان الظهر</translation>
    </message>
    <message id="ATHAN_FAJR">
        <source>ATHAN_FAJR</source>
        <translation>أذان الفجر</translation>
    </message>
    <message id="ATHAN_ISHAA">
        <source>ATHAN_ISHAA</source>
        <translation>أذان العشاء</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ASR">
        <source>ATHAN_LAUNCHED_ASR</source>
        <translation>حان الآن موعد صلاة العصر.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_DHUHR">
        <source>ATHAN_LAUNCHED_DHUHR</source>
        <translation>حان الآن موعد صلاة الظهر.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_FAJR">
        <source>ATHAN_LAUNCHED_FAJR</source>
        <translation>حان الآن موعد صلاة الفجر.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ISHAA">
        <source>ATHAN_LAUNCHED_ISHAA</source>
        <translation>حان الآن موعد صلاة العشاء.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_MAGHRIB">
        <source>ATHAN_LAUNCHED_MAGHRIB</source>
        <translation>حان الآن موعد صلاة المغرب.</translation>
    </message>
    <message id="ATHAN_MAGHRIB">
        <source>ATHAN_MAGHRIB</source>
        <translation>أذان المغرب</translation>
    </message>
    <message id="AUTOMATIC">
        <source>AUTOMATIC</source>
        <translation>تلقائي</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>تلقائي (حسب إعدادات النظام)</translation>
    </message>
    <message id="AUTO_MODE">
        <source>AUTO_MODE</source>
        <translation>الوضع التلقائي</translation>
    </message>
    <message id="Adjust the hijri date">
        <source>Adjust the hijri date</source>
        <translation>تعديل التاريخ الهجري</translation>
    </message>
    <message id="After">
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message id="Alarm clock">
        <source>Alarm clock</source>
        <translation>منبه</translation>
    </message>
    <message id="Algeria, Ministry of Religious Affairs and Endowments">
        <source>Algeria, Ministry of Religious Affairs and Endowments</source>
        <translation>الجزائر، وزارة الشؤون الدينية والأوقاف</translation>
    </message>
    <message id="Apply to">
        <source>Apply to</source>
        <translation>تطبيق على</translation>
    </message>
    <message id="Asia, Method of Southeast Asian Countries">
        <source>Asia, Method of Southeast Asian Countries</source>
        <translation>آسيا، طريقة دول جنوب شرق آسيا</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message id="Austria, Islamic Center Vienna">
        <source>Austria, Islamic Center Vienna</source>
        <translation>النمسا، المركز الإسلامي في فيينا</translation>
    </message>
    <message id="Authority Of Islamic Affairs and Endowments">
        <source>Authority Of Islamic Affairs and Endowments</source>
        <translation>الإمارات العربية المتحدة، الهيئة العامة للشؤون الإسلامية والأوقاف</translation>
    </message>
    <message id="Azrou, Morocco">
        <source>Azrou, Morocco</source>
        <translation>أزرو، المغرب</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="Before">
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message id="Before or after Athan?">
        <source>Before or after Athan?</source>
        <translation>قبل الأذان أم بعده؟</translation>
    </message>
    <message id="Belgium, Islamic and Cultural Center of Belgium">
        <source>Belgium, Islamic and Cultural Center of Belgium</source>
        <translation>بلجيكا، المركز الإسلامي والثقافي في بلجيكا</translation>
    </message>
    <message id="Birds">
        <source>Birds</source>
        <translation>عصافير</translation>
    </message>
    <message id="CALENDAR_EXPORT_FAILED">
        <source>CALENDAR_EXPORT_FAILED</source>
        <translation>تعذّر حفظ أوقات الصلاة في تقويمك.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_FAILED">
        <source>CALENDAR_EXPORT_FILE_FAILED</source>
        <translation>تعذّر حفظ ملف التقويم.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_SAVED">
        <source>CALENDAR_EXPORT_FILE_SAVED</source>
        <translation>تم الحفظ في %1</translation>
    </message>
    <message id="CALENDAR_EXPORT_IN_PROGRESS">
        <source>CALENDAR_EXPORT_IN_PROGRESS</source>
        <translation>جارٍ التصدير…</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_CALENDAR">
        <source>CALENDAR_EXPORT_NO_CALENDAR</source>
        <translation>لم يتم العثور على تقويم على هذا الحاسوب.</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_PLACE">
        <source>CALENDAR_EXPORT_NO_PLACE</source>
        <translation>لم يتم تحديد أي موقع بعد: اختر موقعك لتصدير مواقيت الصلاة.</translation>
    </message>
    <message id="CALENDAR_EXPORT_READ_ONLY">
        <source>CALENDAR_EXPORT_READ_ONLY</source>
        <translation>لا يمكن الكتابة في تقويمك.</translation>
    </message>
    <message id="CALENDAR_EXPORT_SAVE_FILE">
        <source>CALENDAR_EXPORT_SAVE_FILE</source>
        <translation>حفظها في ملف تقويم</translation>
    </message>
    <message id="CANCEL">
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message id="CHANGE_ORDER">
        <source>CHANGE_ORDER</source>
        <translation>تغيير الترتيب</translation>
    </message>
    <message id="CHOOSE_MINUTES_OR_HOURS">
        <source>CHOOSE_MINUTES_OR_HOURS</source>
        <translation>يرجى اختيار الدقائق أو الساعات.</translation>
    </message>
    <message id="CITY">
        <source>CITY</source>
        <translation>المدينة</translation>
    </message>
    <message id="CLOSE">
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message id="COMPANY_NAME">
        <source>COMPANY_NAME</source>
        <translation>Vantore</translation>
    </message>
    <message id="CONTACT_US">
        <source>CONTACT_US</source>
        <translation>تواصل معنا</translation>
    </message>
    <message id="COPY_ADDRESS">
        <source>COPY_ADDRESS</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message id="COUNTRY">
        <source>COUNTRY</source>
        <translation>الدولة</translation>
    </message>
    <message id="CURRENT_TIME_OFFSET">
        <source>CURRENT_TIME_OFFSET</source>
        <translation>فرق التوقيت الحالي</translation>
    </message>
    <message id="CURRENT_VERSION">
        <source>CURRENT_VERSION</source>
        <translation>الإصدار الحالي </translation>
    </message>
    <message id="Canada, Islamic Information Society of Calgary">
        <source>Canada, Islamic Information Society of Calgary</source>
        <translation>كندا، جمعية المعلومات الإسلامية في كالغاري</translation>
    </message>
    <message id="Canada, Mississauga ISNA-Canada">
        <source>Canada, Mississauga ISNA-Canada</source>
        <translation>كندا، ميسيساغا ISNA-Canada</translation>
    </message>
    <message id="Canada, Montreal, The Islamic Center of Quebec">
        <source>Canada, Montreal, The Islamic Center of Quebec</source>
        <translation>كندا، مونتريال، المركز الإسلامي في كيبيك</translation>
    </message>
    <message id="Canada, Windsor Islamic Association">
        <source>Canada, Windsor Islamic Association</source>
        <translation>كندا، الجمعية الإسلامية في وندسور</translation>
    </message>
    <message id="Czech Republic">
        <source>Czech Republic</source>
        <translation>جمهورية التشيك</translation>
    </message>
    <message id="DARK_MODE">
        <source>DARK_MODE</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message id="DARK_MODE_ADJUSTMENTS">
        <source>DARK_MODE_ADJUSTMENTS</source>
        <translation>• تحسينات على الوضع الداكن</translation>
    </message>
    <message id="DATE_AND_TIME_SETTINGS">
        <source>DATE_AND_TIME_SETTINGS</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message id="DAYLIGHT_SAVING_TIME">
        <source>DAYLIGHT_SAVING_TIME</source>
        <translation>التوقيت الصيفي</translation>
    </message>
    <message id="DEFAULT_SETTINGS">
        <source>DEFAULT_SETTINGS</source>
        <translation>الإعدادات الافتراضية</translation>
    </message>
    <message id="DISMISS">
        <source>DISMISS</source>
        <translation>إغلاق</translation>
    </message>
    <message id="DONT_ALLOW">
        <source>DONT_ALLOW</source>
        <translation>عدم السماح</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="Dhu al-Hijjah">
        <source>Dhu al-Hijjah</source>
        <translation>ذو الحجة</translation>
    </message>
    <message id="Dhu al-Qadah">
        <source>Dhu al-Qadah</source>
        <translation>ذو القعدة</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message id="ENABLE_PRAYER_TIMES_ADJUSTMENT">
        <source>ENABLE_PRAYER_TIMES_ADJUSTMENT</source>
        <translation>تفعيل تعديل مواقيت الصلاة</translation>
    </message>
    <message id="ENTER_THE_NAME_OF_THE_CITY">
        <source>ENTER_THE_NAME_OF_THE_CITY</source>
        <translation>أدخل اسم المدينة</translation>
    </message>
    <message id="EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE">
        <source>EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE</source>
        <translation>أوقات الصلاة موجودة في تقويمك حتى %1. يمكنك التصدير مرة أخرى ابتداءً من %2.</translation>
    </message>
    <message id="EXPORT_APPLE_CALENDAR">
        <source>EXPORT_APPLE_CALENDAR</source>
        <translation>التصدير إلى التقويم</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES">
        <source>EXPORT_PRAYER_TIMES</source>
        <translation>تصدير أوقات الصلاة</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_APPLE_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_APPLE_CALENDAR</source>
        <translation>أضف الفجر والظهر والعصر والمغرب والعشاء إلى تقويمك، نصف ساعة لكل صلاة.</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_CALENDAR</source>
        <translation>تصدير أوقات الصلاة إلى التقويم</translation>
    </message>
    <message id="Egyptian General Survey Authority">
        <source>Egyptian General Survey Authority</source>
        <translation>الهيئة المصرية العامة للمساحة</translation>
    </message>
    <message id="Enable/Disable">
        <source>Enable/Disable</source>
        <translation>تفعيل/إيقاف</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="F">
        <source>F</source>
        <translation>ج</translation>
    </message>
    <message id="FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES">
        <source>FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES</source>
        <translation>تعديل وقتي الفجر والعشاء للأماكن الواقعة في خطوط العرض العليا</translation>
    </message>
    <message id="FORGOT_REMINDER_NAME">
        <source>FORGOT_REMINDER_NAME</source>
        <translation>يرجى إدخال اسم للتذكير.</translation>
    </message>
    <message id="FORGOT_SELECT_DAY">
        <source>FORGOT_SELECT_DAY</source>
        <translation>يرجى اختيار يوم واحد على الأقل.</translation>
    </message>
    <message id="FORGOT_SELECT_PRAYER">
        <source>FORGOT_SELECT_PRAYER</source>
        <translation>يرجى اختيار صلاة واحدة على الأقل.</translation>
    </message>
    <message id="FORGOT_TIME">
        <source>FORGOT_TIME</source>
        <translation>يرجى إدخال الوقت.</translation>
    </message>
    <message id="FRI">
        <source>FRI</source>
        <translation>جمعة</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message id="France, Advisory Board of Imams of Orleans">
        <source>France, Advisory Board of Imams of Orleans</source>
        <translation>فرنسا، المجلس الاستشاري لأئمة أورليان</translation>
    </message>
    <message id="France, Grand Mosque of Lyon">
        <source>France, Grand Mosque of Lyon</source>
        <translation>فرنسا، المسجد الكبير في ليون</translation>
    </message>
    <message id="France, Grand Mosque of Paris">
        <source>France, Grand Mosque of Paris</source>
        <translation>فرنسا، المسجد الكبير في باريس</translation>
    </message>
    <message id="France, Mirail Mosque in Toulouse">
        <source>France, Mirail Mosque in Toulouse</source>
        <translation>فرنسا، مسجد ميراي في تولوز</translation>
    </message>
    <message id="France, Union of Islamic Organizations of France">
        <source>France, Union of Islamic Organizations of France</source>
        <translation>فرنسا، اتحاد المنظمات الإسلامية في فرنسا</translation>
    </message>
    <message id="Fribourg, Switzerland">
        <source>Fribourg, Switzerland</source>
        <translation>فريبورغ، سويسرا</translation>
    </message>
    <message id="Germany, Germany-Nuremberg Islamic community">
        <source>Germany, Germany-Nuremberg Islamic community</source>
        <translation>ألمانيا، الجالية الإسلامية في نورنبرغ</translation>
    </message>
    <message id="Germany, Islamic Center of Aachen">
        <source>Germany, Islamic Center of Aachen</source>
        <translation>ألمانيا، المركز الإسلامي في آخن</translation>
    </message>
    <message id="Germany, Islamic Center of Munich">
        <source>Germany, Islamic Center of Munich</source>
        <translation>ألمانيا، المركز الإسلامي في ميونخ</translation>
    </message>
    <message id="Gregorian">
        <source>Gregorian</source>
        <translation>ميلادي</translation>
    </message>
    <message id="HANAFI">
        <source>HANAFI</source>
        <translation>حنفي</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_DST">
        <source>HERE_YOU_CAN_ADJUST_THE_DST</source>
        <translation>فعّله لإضافة ساعة واحدة خلال فترة التوقيت الصيفي.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT">
        <source>HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT</source>
        <translation>اختر نظام 12 أو 24 ساعة.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET">
        <source>HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET</source>
        <translation>اختر هنا فرق التوقيت عن UTC.</translation>
    </message>
    <message id="HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION">
        <source>HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION</source>
        <translation>يمكنك هنا تفعيل الإشعار الدائم أو إيقافه</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>التقويم الهجري</translation>
    </message>
    <message id="HOURS_AHEAD">
        <source>HOURS_AHEAD</source>
        <translation>ساعات متقدمة</translation>
    </message>
    <message id="HOURS_BEHIND">
        <source>HOURS_BEHIND</source>
        <translation>ساعات متأخرة</translation>
    </message>
    <message id="HOUR_AHEAD">
        <source>HOUR_AHEAD</source>
        <translation>ساعة متقدمة</translation>
    </message>
    <message id="HOUR_BEHIND">
        <source>HOUR_BEHIND</source>
        <translation>ساعة متأخرة</translation>
    </message>
    <message id="Hijri">
        <source>Hijri</source>
        <translation>هجري</translation>
    </message>
    <message id="IMPORTANT_NOTICE">
        <source>IMPORTANT_NOTICE</source>
        <translation>تنبيه مهم</translation>
    </message>
    <message id="IMPORTANT_NOTICE_MSG">
        <source>IMPORTANT_NOTICE_MSG</source>
        <translation>تُحسب مواقيت الصلاة بناءً على موقعك وطريقة الحساب التي تختارها، وقد تختلف ببضع دقائق عن مواقيت مسجدك، لذا يُرجى مقارنتها بمصدر محلي موثوق.</translation>
    </message>
    <message id="INVITE_FRIENDS">
        <source>INVITE_FRIENDS</source>
        <translation>ادعُ أصدقاءك</translation>
    </message>
    <message id="IPHONE_IPAD_APPS">
        <source>IPHONE_IPAD_APPS</source>
        <translation>تطبيقاتنا على آيفون وآيباد</translation>
    </message>
    <message id="ISHAA_FAJR">
        <source>ISHAA_FAJR</source>
        <translation>من العشاء إلى الفجر</translation>
    </message>
    <message id="Indonesia">
        <source>Indonesia</source>
        <translation>إندونيسيا</translation>
    </message>
    <message id="Iraq, Sunni Endowment Diwan">
        <source>Iraq, Sunni Endowment Diwan</source>
        <translation>العراق، ديوان الوقف السني</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>العشاء</translation>
    </message>
    <message id="Islamic Society of North America">
        <source>Islamic Society of North America</source>
        <translation>الجمعية الإسلامية لأمريكا الشمالية</translation>
    </message>
    <message id="Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places">
        <source>Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places</source>
        <translation>الأردن، وزارة الأوقاف والشؤون والمقدسات الإسلامية</translation>
    </message>
    <message id="Jumada al-Awwal">
        <source>Jumada al-Awwal</source>
        <translation>جمادى الأولى</translation>
    </message>
    <message id="Jumada al-Thani">
        <source>Jumada al-Thani</source>
        <translation>جمادى الآخرة</translation>
    </message>
    <message id="Jumu&apos;ah">
        <source>Jumu&apos;ah</source>
        <translation>الجمعة</translation>
    </message>
    <message id="Kazakhstan, Kostanay Regional Mosque">
        <source>Kazakhstan, Kostanay Regional Mosque</source>
        <translation>كازاخستان، مسجد منطقة كوستاناي</translation>
    </message>
    <message id="Kuwait, Ministry of Awqaf and Islamic Affairs">
        <source>Kuwait, Ministry of Awqaf and Islamic Affairs</source>
        <translation>الكويت، وزارة الأوقاف والشؤون الإسلامية</translation>
    </message>
    <message id="LANGUAGE">
        <source>LANGUAGE</source>
        <translation>اللغة</translation>
    </message>
    <message id="LAST_LOCATION_USED_ENABLE_NETWORKING">
        <source>LAST_LOCATION_USED_ENABLE_NETWORKING</source>
        <translation>يُستخدم آخر موقع معروف. شغّل الاتصال بالشبكة لتحديثه.</translation>
    </message>
    <message id="LATITUDE">
        <source>LATITUDE</source>
        <translation>خط العرض</translation>
    </message>
    <message id="LINK_COPIED">
        <source>LINK_COPIED</source>
        <translation>تم نسخ الرابط. الصقه حيث تشاء لمشاركته.</translation>
    </message>
    <message id="LOCATE_AUTOMATICALLY">
        <source>LOCATE_AUTOMATICALLY</source>
        <translation>تحديد الموقع تلقائيًا</translation>
    </message>
    <message id="LOCATION">
        <source>LOCATION</source>
        <translation>الموقع</translation>
    </message>
    <message id="LOCATION_BTN_FIRST">
        <source>LOCATION_BTN_FIRST</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="LOCATION_BTN_SEC">
        <source>LOCATION_BTN_SEC</source>
        <translation>ليس الآن</translation>
    </message>
    <message id="LOCATION_CHOSEN_MANUALLY">
        <source>LOCATION_CHOSEN_MANUALLY</source>
        <translation>تم اختيار الموقع يدويًا</translation>
    </message>
    <message id="LOCATION_DENIED">
        <source>LOCATION_DENIED</source>
        <translation>تم رفض الوصول إلى موقعك. يمكنك السماح به من الإعدادات.</translation>
    </message>
    <message id="LOCATION_MANUALLY">
        <source>LOCATION_MANUALLY</source>
        <translation>اكتب اسم المدينة</translation>
    </message>
    <message id="LOCATION_NO_FIX">
        <source>LOCATION_NO_FIX</source>
        <translation>تعذّر تحديد موقعك. اكتب اسم مدينتك في الحقل أعلاه.</translation>
    </message>
    <message id="LOCATION_PERMISSION">
        <source>LOCATION_PERMISSION</source>
        <translation>الوصول إلى الموقع</translation>
    </message>
    <message id="LOCATION_PROMPT_MSG">
        <source>LOCATION_PROMPT_MSG</source>
        <translation>يُستخدم موقعك لحساب مواقيت الصلاة واتجاه القبلة حيث أنت.</translation>
    </message>
    <message id="LOCATION_PROMPT_TITLE">
        <source>LOCATION_PROMPT_TITLE</source>
        <translation>هل تسمح لتوفالك باستخدام موقعك؟</translation>
    </message>
    <message id="LONGITUDE">
        <source>LONGITUDE</source>
        <translation>خط الطول</translation>
    </message>
    <message id="LOOK_CUSTOMIZATION">
        <source>LOOK_CUSTOMIZATION</source>
        <translation>تخصيص المظهر</translation>
    </message>
    <message id="Libya, Ministry of Endowments and Islamic Affairs">
        <source>Libya, Ministry of Endowments and Islamic Affairs</source>
        <translation>ليبيا، وزارة الأوقاف والشؤون الإسلامية</translation>
    </message>
    <message id="Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg">
        <source>Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg</source>
        <translation>لوكسمبورغ، المركز الثقافي الإسلامي لدوقية لوكسمبورغ الكبرى</translation>
    </message>
    <message id="M">
        <source>M</source>
        <translation>ن</translation>
    </message>
    <message id="MAGHRIB_FAJR">
        <source>MAGHRIB_FAJR</source>
        <translation>من المغرب إلى الفجر</translation>
    </message>
    <message id="MAGHRIB_SHUROOQ">
        <source>MAGHRIB_SHUROOQ</source>
        <translation>من المغرب إلى الشروق</translation>
    </message>
    <message id="MAKER_APP_HIJRI_DEFINITION">
        <source>MAKER_APP_HIJRI_DEFINITION</source>
        <translation>التواريخ الهجرية والمناسبات الإسلامية</translation>
    </message>
    <message id="MAKER_APP_QIBLA_DEFINITION">
        <source>MAKER_APP_QIBLA_DEFINITION</source>
        <translation>اعثر على القبلة أينما كنت</translation>
    </message>
    <message id="MAKER_APP_QURAN_DEFINITION">
        <source>MAKER_APP_QURAN_DEFINITION</source>
        <translation>اقرأ القرآن واستمع إليه</translation>
    </message>
    <message id="MAKER_APP_TASBIH_DEFINITION">
        <source>MAKER_APP_TASBIH_DEFINITION</source>
        <translation>عُدّ أذكارك بلمسة</translation>
    </message>
    <message id="MANUAL">
        <source>MANUAL</source>
        <translation>يدوي</translation>
    </message>
    <message id="MENUBAR">
        <source>MENUBAR</source>
        <translation>القائمة</translation>
    </message>
    <message id="MIDDLE_OF_THE_NIGHT_METHOD">
        <source>MIDDLE_OF_THE_NIGHT_METHOD</source>
        <translation>طريقة منتصف الليل</translation>
    </message>
    <message id="MON">
        <source>MON</source>
        <translation>إثنين</translation>
    </message>
    <message id="MORE_THAN_480">
        <source>MORE_THAN_480</source>
        <translation>لا يمكن أن يزيد الوقت على 480 دقيقة.</translation>
    </message>
    <message id="MSG_ADJUST">
        <source>MSG_ADJUST</source>
        <translation>عدّل التاريخ الهجري بيوم أو يومين.</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message id="Malasia">
        <source>Malasia</source>
        <translation>ماليزيا</translation>
    </message>
    <message id="Malasyia, Malaysian Islamic Development Department">
        <source>Malasyia, Malaysian Islamic Development Department</source>
        <translation>ماليزيا، إدارة التنمية الإسلامية الماليزية</translation>
    </message>
    <message id="Maldives, Ministry of Islamic Affaire">
        <source>Maldives, Ministry of Islamic Affaire</source>
        <translation>جزر المالديف، وزارة الشؤون الإسلامية</translation>
    </message>
    <message id="Morocco, Ministry of Endowments and Islamic Affairs">
        <source>Morocco, Ministry of Endowments and Islamic Affairs</source>
        <translation>المغرب، وزارة الأوقاف والشؤون الإسلامية</translation>
    </message>
    <message id="Muharram">
        <source>Muharram</source>
        <translation>محرم</translation>
    </message>
    <message id="Muscat, Oman">
        <source>Muscat, Oman</source>
        <translation>مسقط، عُمان</translation>
    </message>
    <message id="Muslim World League (MWL)">
        <source>Muslim World League (MWL)</source>
        <translation>رابطة العالم الإسلامي</translation>
    </message>
    <message id="NEW_FEATURES">
        <source>NEW_FEATURES</source>
        <translation>الجديد في هذا الإصدار:</translation>
    </message>
    <message id="NEXT_PRAYER">
        <source>NEXT_PRAYER</source>
        <translation>الصلاة القادمة</translation>
    </message>
    <message id="NONE">
        <source>NONE</source>
        <translation>بدون</translation>
    </message>
    <message id="NOTIFICATION_DENIED">
        <source>NOTIFICATION_DENIED</source>
        <translation>الإشعارات متوقفة، لذلك لن يُرفع الأذان. يمكنك السماح بها من الإعدادات.</translation>
    </message>
    <message id="NOTIFICATION_PERMISSION">
        <source>NOTIFICATION_PERMISSION</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_MSG">
        <source>NOTIFICATION_PROMPT_MSG</source>
        <translation>تُعلن الإشعارات كل أذان وتذكيراتك مع أصواتها.</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_TITLE">
        <source>NOTIFICATION_PROMPT_TITLE</source>
        <translation>هل تسمح لتوفالك بإرسال الإشعارات؟</translation>
    </message>
    <message id="NOT_ADJUSTED">
        <source>NOT_ADJUSTED</source>
        <translation>غير معدّل</translation>
    </message>
    <message id="NO_CITY_FOUND">
        <source>NO_CITY_FOUND</source>
        <translation>لم يتم العثور على مدينة بهذا الاسم.</translation>
    </message>
    <message id="NO_MAIL_PROGRAM">
        <source>NO_MAIL_PROGRAM</source>
        <translation>لا يوجد برنامج بريد مُعَدّ على هذا الحاسوب. يمكنك مراسلتنا على هذا العنوان:</translation>
    </message>
    <message id="NO_MAIL_PROGRAM_FOR_LINK">
        <source>NO_MAIL_PROGRAM_FOR_LINK</source>
        <translation>لا يوجد برنامج بريد مُعَدّ على هذا الحاسوب. انسخ الرابط بدلًا من ذلك.</translation>
    </message>
    <message id="NO_REMINDERS">
        <source>NO_REMINDERS</source>
        <translation>لا توجد تذكيرات بعد</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>غير مفعّل</translation>
    </message>
    <message id="ON">
        <source>ON</source>
        <translation>مفعّل</translation>
    </message>
    <message id="ONE_SEVENTH_OF_THE_NIGHT_METHOD">
        <source>ONE_SEVENTH_OF_THE_NIGHT_METHOD</source>
        <translation>طريقة سُبع الليل</translation>
    </message>
    <message id="OR">
        <source>OR</source>
        <translation>أو</translation>
    </message>
    <message id="OUR_WEBSITE">
        <source>OUR_WEBSITE</source>
        <translation>موقعنا الإلكتروني</translation>
    </message>
    <message id="Oman, Ministry of Endowments and Religious Affairs">
        <source>Oman, Ministry of Endowments and Religious Affairs</source>
        <translation>عُمان، وزارة الأوقاف والشؤون الدينية</translation>
    </message>
    <message id="PAYER_TIMES_CALCULATION_METHOD">
        <source>PAYER_TIMES_CALCULATION_METHOD</source>
        <translation>طريقة حساب مواقيت الصلاة</translation>
    </message>
    <message id="PERSISTENT_NOTIFICATION">
        <source>PERSISTENT_NOTIFICATION</source>
        <translation>إشعار دائم</translation>
    </message>
    <message id="POSITION_NOT_FOUND">
        <source>POSITION_NOT_FOUND</source>
        <translation>تعذّر تحديد موقعك</translation>
    </message>
    <message id="PRAYER_TIMES">
        <source>PRAYER_TIMES</source>
        <translation>مواقيت الصلاة</translation>
    </message>
    <message id="PRAYER_TIMES_CALCULATION">
        <source>PRAYER_TIMES_CALCULATION</source>
        <translation>حساب مواقيت الصلاة</translation>
    </message>
    <message id="PROCEED">
        <source>PROCEED</source>
        <translation>متابعة</translation>
    </message>
    <message id="Palestine, The Ministry of Awqaf and Religious Affairs">
        <source>Palestine, The Ministry of Awqaf and Religious Affairs</source>
        <translation>فلسطين، وزارة الأوقاف والشؤون الدينية</translation>
    </message>
    <message id="Prayer Times Calculation Method">
        <source>Prayer Times Calculation Method</source>
        <translation>طريقة حساب مواقيت الصلاة</translation>
    </message>
    <message id="QIBLA">
        <source>QIBLA</source>
        <translation>القبلة</translation>
    </message>
    <message id="QIBLA_NO_HEADING_SENSOR">
        <source>QIBLA_NO_HEADING_SENSOR</source>
        <translation>لا توجد بوصلة في هذا الجهاز. اتجاه القبلة أدناه مقيس من الشمال الجغرافي.</translation>
    </message>
    <message id="QIBLA_NO_PLACE">
        <source>QIBLA_NO_PLACE</source>
        <translation>لم يتم تحديد أي موقع بعد: اختر موقعك لمعرفة اتجاه القبلة.</translation>
    </message>
    <message id="Qatar Calendar House">
        <source>Qatar Calendar House</source>
        <translation>قطر، دار التقويم القطري</translation>
    </message>
    <message id="RATE_APP">
        <source>RATE_APP</source>
        <translation>قيّم التطبيق</translation>
    </message>
    <message id="RECENT_LOCATIONS">
        <source>RECENT_LOCATIONS</source>
        <translation>المواقع الأخيرة</translation>
    </message>
    <message id="REMINDERS">
        <source>REMINDERS</source>
        <translation>التذكيرات</translation>
    </message>
    <message id="REMINDERS_VIEW_MSG">
        <source>REMINDERS_VIEW_MSG</source>
        <translation>اضغط على + لإضافة تذكير قبل أذان الصلوات التي تختارها أو بعده.</translation>
    </message>
    <message id="REPORT_ISSUE">
        <source>REPORT_ISSUE</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message id="REQUEST_CONTACT_US">
        <source>REQUEST_CONTACT_US</source>
        <translation>هل لديك سؤال أو اقتراح أو مشكلة؟ راسلنا:</translation>
    </message>
    <message id="RESET">
        <source>RESET</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message id="Rabi al-Awwal">
        <source>Rabi al-Awwal</source>
        <translation>ربيع الأول</translation>
    </message>
    <message id="Rabi al-Thani">
        <source>Rabi al-Thani</source>
        <translation>ربيع الآخر</translation>
    </message>
    <message id="Rajab">
        <source>Rajab</source>
        <translation>رجب</translation>
    </message>
    <message id="Ramadan">
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>التذكيرات</translation>
    </message>
    <message id="Repeat On">
        <source>Repeat On</source>
        <translation>التكرار في</translation>
    </message>
    <message id="Russia mufties Council">
        <source>Russia mufties Council</source>
        <translation>روسيا، مجلس المفتين</translation>
    </message>
    <message id="S">
        <source>S</source>
        <translation>س</translation>
    </message>
    <message id="SAME_HOUR">
        <source>SAME_HOUR</source>
        <translation>نفس الساعة</translation>
    </message>
    <message id="SAT">
        <source>SAT</source>
        <translation>سبت</translation>
    </message>
    <message id="SAVE">
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_15_DAYS">
        <source>SAVE_PRAYER_TIMES_15_DAYS</source>
        <translation>الأيام الخمسة عشر القادمة</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_7_DAYS">
        <source>SAVE_PRAYER_TIMES_7_DAYS</source>
        <translation>الأيام السبعة القادمة</translation>
    </message>
    <message id="SEARCH_YOUR_CITY">
        <source>SEARCH_YOUR_CITY</source>
        <translation>اضغط هنا للبحث عن مدينتك.</translation>
    </message>
    <message id="SEND_EMAIL">
        <source>SEND_EMAIL</source>
        <translation>أرسل لنا بريدًا إلكترونيًا</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW">
        <source>SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW</source>
        <translation>اضبط فرق التوقيت عن UTC بنفسك باستخدام الخيارات أدناه.</translation>
    </message>
    <message id="SHAFII_MALIKI_HANBALI">
        <source>SHAFII_MALIKI_HANBALI</source>
        <translation>شافعي، مالكي، حنبلي</translation>
    </message>
    <message id="SHARE_COPY_LINK">
        <source>SHARE_COPY_LINK</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message id="SHARE_OPEN_LINK">
        <source>SHARE_OPEN_LINK</source>
        <translation>فتح الرابط</translation>
    </message>
    <message id="SHARE_SEND_BY_MAIL">
        <source>SHARE_SEND_BY_MAIL</source>
        <translation>إرساله بالبريد الإلكتروني</translation>
    </message>
    <message id="SHOULD_ENTER_HOURS">
        <source>SHOULD_ENTER_HOURS</source>
        <translation>لا يمكن أن يزيد الوقت على 8 ساعات.</translation>
    </message>
    <message id="STOPPING_ATHAN">
        <source>STOPPING_ATHAN</source>
        <translation>إيقاف الأذان</translation>
    </message>
    <message id="SUGGEST_FEATURE">
        <source>SUGGEST_FEATURE</source>
        <translation>اقترح ميزة جديدة</translation>
    </message>
    <message id="SUN">
        <source>SUN</source>
        <translation>أحد</translation>
    </message>
    <message id="SU_SHORT">
        <source>SU_SHORT</source>
        <translation>ح</translation>
    </message>
    <message id="Safar">
        <source>Safar</source>
        <translation>صفر</translation>
    </message>
    <message id="Shaban">
        <source>Shaban</source>
        <translation>شعبان</translation>
    </message>
    <message id="Shawwal">
        <source>Shawwal</source>
        <translation>شوال</translation>
    </message>
    <message id="Soft bell">
        <source>Soft bell</source>
        <translation>جرس هادئ</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message id="South Korea">
        <source>South Korea</source>
        <translation>كوريا الجنوبية</translation>
    </message>
    <message id="Su">
        <source>Su</source>
        <translation>ح</translation>
    </message>
    <message id="Sudan, The Ministry of Endowments and Guidance">
        <source>Sudan, The Ministry of Endowments and Guidance</source>
        <translation>السودان، وزارة الأوقاف والإرشاد</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message id="Switzerland, Islamic Center of Geneva">
        <source>Switzerland, Islamic Center of Geneva</source>
        <translation>سويسرا، المركز الإسلامي في جنيف</translation>
    </message>
    <message id="Syria, Hashemi Calendar">
        <source>Syria, Hashemi Calendar</source>
        <translation>سوريا، التقويم الهاشمي</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>ث</translation>
    </message>
    <message id="TERMS_PRIVACY">
        <source>TERMS_PRIVACY</source>
        <translation>شروط الاستخدام وسياسة الخصوصية</translation>
    </message>
    <message id="TERMS_USE_PRIVACY">
        <source>TERMS_USE_PRIVACY</source>
        <translation>شروط الاستخدام والخصوصية</translation>
    </message>
    <message id="THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES">
        <source>THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES</source>
        <translation>يُطبَّق التعديل على جميع المدن</translation>
    </message>
    <message id="THIS_SUNRISE">
        <source>THIS_SUNRISE</source>
        <translation>حان الآن وقت الشروق.</translation>
    </message>
    <message id="THU">
        <source>THU</source>
        <translation>خميس</translation>
    </message>
    <message id="TH_SHORT">
        <source>TH_SHORT</source>
        <translation>خ</translation>
    </message>
    <message id="TIMEZONE">
        <source>TIMEZONE</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message id="TIMEZONE_AND_DST_SETTINGS">
        <source>TIMEZONE_AND_DST_SETTINGS</source>
        <translation>المنطقة الزمنية والتوقيت الصيفي</translation>
    </message>
    <message id="TIMEZONE_IS_DETECTED_AUTOMATICALLY">
        <source>TIMEZONE_IS_DETECTED_AUTOMATICALLY</source>
        <translation>تُحدَّد المنطقة الزمنية تلقائيًا حسب موقعك.</translation>
    </message>
    <message id="TIMEZONE_SETTINGS">
        <source>TIMEZONE_SETTINGS</source>
        <translation>إعدادات المنطقة الزمنية</translation>
    </message>
    <message id="TIME_CAL_PROG">
        <source>TIME_CAL_PROG</source>
        <translation>جارٍ حساب مواقيت الصلاة…</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>TIME_FORMAT</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message id="TIMING_ADJUSTMENTS">
        <source>TIMING_ADJUSTMENTS</source>
        <translation>• مواقيت صلاة أكثر دقة</translation>
    </message>
    <message id="TITLE_ALERT_HIJIRI_USER">
        <source>TITLE_ALERT_HIJIRI_USER</source>
        <translation>تصحيح التاريخ الهجري</translation>
    </message>
    <message id="TUE">
        <source>TUE</source>
        <translation>ثلاثاء</translation>
    </message>
    <message id="TURN_ON_NOW">
        <source>TURN_ON_NOW</source>
        <translation>تفعيل الآن</translation>
    </message>
    <message id="TURN_ON_SCHEDULED">
        <source>TURN_ON_SCHEDULED</source>
        <translation>تفعيل حسب الجدول</translation>
    </message>
    <message id="TUVALEK_BIG_DEFINITION">
        <source>TUVALEK_BIG_DEFINITION</source>
        <translation>يعطيك توفالك مواقيت الصلاة في المكان الذي أنت فيه أينما كنت، مع الأذان والتذكيرات عند كل صلاة، والوقت المتبقي حتى الصلاة التالية، والتقويم الهجري والمناسبات الإسلامية، واتجاه القبلة، ومواقيت الصلاة في المدن التي تختارها. تُحسب المواقيت على حاسوبك وفق طريقة الحساب المعتمدة في بلدك، ويمكنك تغييرها من الإعدادات.</translation>
    </message>
    <message id="TUVALEK_DEFINITION">
        <source>TUVALEK_DEFINITION</source>
        <translation>مواقيت الصلاة والأذان والقبلة</translation>
    </message>
    <message id="Tajikistan, Islamic Centre of Republic of Tajikistan">
        <source>Tajikistan, Islamic Centre of Republic of Tajikistan</source>
        <translation>طاجيكستان، المركز الإسلامي لجمهورية طاجيكستان</translation>
    </message>
    <message id="Th">
        <source>Th</source>
        <translation>خ</translation>
    </message>
    <message id="There are no Reminders to delete">
        <source>There are no Reminders to delete</source>
        <translation>لا توجد تذكيرات لحذفها.</translation>
    </message>
    <message id="There are no World City to delete">
        <source>There are no World City to delete</source>
        <translation>لا توجد مدن عالمية لحذفها</translation>
    </message>
    <message id="Time">
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message id="Timing">
        <source>Timing</source>
        <translation>التوقيت</translation>
    </message>
    <message id="Today">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="Tunisia, Ministry of Religious">
        <source>Tunisia, Ministry of Religious</source>
        <translation>تونس، وزارة الشؤون الدينية</translation>
    </message>
    <message id="Turkey, Presidency of Religious Affairs">
        <source>Turkey, Presidency of Religious Affairs</source>
        <translation>تركيا، رئاسة الشؤون الدينية</translation>
    </message>
    <message id="UNNAMED_REMINDER">
        <source>UNNAMED_REMINDER</source>
        <translation>تذكير بلا اسم</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>نظام 12 ساعة (1:00 م)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>نظام 24 ساعة (13:00)</translation>
    </message>
    <message id="UTC_OFFSET_AUTO">
        <source>UTC_OFFSET_AUTO</source>
        <translation>فرق UTC التلقائي</translation>
    </message>
    <message id="United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General">
        <source>United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General</source>
        <translation>الإمارات العربية المتحدة، دائرة الشؤون الإسلامية والعمل الخيري بدبي</translation>
    </message>
    <message id="United Kingdom, Birmingham Central Mosque">
        <source>United Kingdom, Birmingham Central Mosque</source>
        <translation>المملكة المتحدة، مسجد برمنغهام المركزي</translation>
    </message>
    <message id="United Kingdom, Islamic Culture Center of Blackburn">
        <source>United Kingdom, Islamic Culture Center of Blackburn</source>
        <translation>المملكة المتحدة، المركز الثقافي الإسلامي في بلاكبيرن</translation>
    </message>
    <message id="United Kingdom, London Central Mosque">
        <source>United Kingdom, London Central Mosque</source>
        <translation>المملكة المتحدة، مسجد لندن المركزي</translation>
    </message>
    <message id="University of Islamic Sciences,Karachi">
        <source>University of Islamic Sciences,Karachi</source>
        <translation>جامعة العلوم الإسلامية، كراتشي</translation>
    </message>
    <message id="VALUE_ADJUSTEMENT_HIJRI" numerus="yes">
        <source>VALUE_ADJUSTEMENT_HIJRI</source>
        <translation>
            <numerusform>يوم لتصحيح التاريخ الهجري</numerusform>
            <numerusform>يوم لتصحيح التاريخ الهجري</numerusform>
            <numerusform>يومان لتصحيح التاريخ الهجري</numerusform>
            <numerusform>أيام لتصحيح التاريخ الهجري</numerusform>
            <numerusform>يومًا لتصحيح التاريخ الهجري</numerusform>
            <numerusform>يوم لتصحيح التاريخ الهجري</numerusform>
        </translation>
    </message>
    <message id="VOLUME">
        <source>VOLUME</source>
        <translation>إعدادات الأذان</translation>
    </message>
    <message id="W">
        <source>W</source>
        <translation>ر</translation>
    </message>
    <message id="WED">
        <source>WED</source>
        <translation>أربعاء</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>مدن العالم</translation>
    </message>
    <message id="You enter 0 in time">
        <source>You enter 0 in time</source>
        <translation>يرجى إدخال عدد صحيح أكبر من 0.</translation>
    </message>
    <message id="after">
        <source>after</source>
        <translation>بعد</translation>
    </message>
    <message id="before">
        <source>before</source>
        <translation>قبل</translation>
    </message>
    <message id="hours">
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message id="minutes">
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message id="CALCULATION_METHOD_LINE">
        <source>Method: %1</source>
        <translation>الطريقة: %1</translation>
    </message>
    <message id="ASR_MADHHAB_LINE">
        <source>Madhhab: %1</source>
        <translation>المذهب: %1</translation>
    </message>
    <message id="REMINDER_OFFSET_MINUTES">
        <source>REMINDER_OFFSET_MINUTES</source>
        <translation>%1 د</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS">
        <source>REMINDER_OFFSET_HOURS</source>
        <translation>%1 س</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS_MINUTES">
        <source>REMINDER_OFFSET_HOURS_MINUTES</source>
        <translation>%1 س و%2 د</translation>
    </message>
    <message id="CREDITS">
        <source>CREDITS</source>
        <translation>المصادر والتراخيص</translation>
    </message>
    <message id="CREDITS_CITIES">
        <source>CREDITS_CITIES</source>
        <translation>قاعدة بيانات المدن مبنية على بيانات GeoNames ‏(geonames.org)، المتاحة بموجب رخصة المشاع الإبداعي نَسب المُصنَّف 4.0 ‏(CC BY 4.0).</translation>
    </message>
    <message id="CREDITS_FONTS">
        <source>CREDITS_FONTS</source>
        <translation>الخطوط: Roboto ‏(رخصة Apache 2.0)؛ وRubik وNoto Sans Arabic ‏(رخصة SIL للخطوط المفتوحة 1.1).</translation>
    </message>
    <message id="SETTINGS_CANNOT_BE_SAVED">
        <source>SETTINGS_CANNOT_BE_SAVED</source>
        <translation>تعذّر حفظ الإعدادات</translation>
    </message>
    <message id="SETTINGS_READ_ONLY">
        <source>SETTINGS_READ_ONLY</source>
        <translation>إعداداتك مستخدمة، لكن ملف الإعدادات أو مجلده للقراءة فقط. تُحفظ التغييرات التي تجريها مؤقتًا، وتُكتب في الملف حالما تمكن الكتابة فيه من جديد؛ ولا تضيع إلا إذا أُغلق التطبيق قبل ذلك.</translation>
    </message>
    <message id="SETTINGS_DISK_FULL">
        <source>SETTINGS_DISK_FULL</source>
        <translation>إعداداتك مستخدمة، لكن القرص ممتلئ. تُحفظ التغييرات التي تجريها مؤقتًا، وتُكتب في الملف حالما تتوفر المساحة من جديد؛ ولا تضيع إلا إذا أُغلق التطبيق قبل ذلك. حرّر بعض المساحة لتُحفظ.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED">
        <source>SETTINGS_NOT_SAVED</source>
        <translation>تتعذّر الكتابة في ملف الإعدادات الآن. تُحفظ التغييرات التي تجريها مؤقتًا، وتُكتب في الملف حالما يصبح ذلك ممكنًا؛ ولا تضيع إلا إذا أُغلق التطبيق قبل ذلك.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_TITLE">
        <source>SETTINGS_FILE_DAMAGED_TITLE</source>
        <translation>ملف الإعدادات تالف</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT">
        <source>SETTINGS_FILE_DAMAGED_KEPT</source>
        <translation>تلف ملف إعداداتك. احتُفظ بالإعدادات التي ما زالت قراءتها ممكنة، وعددها %1، وقد يعود غيرها إلى قيمه الافتراضية. ونُقل الملف التالف جانبًا.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ</source>
        <translation>تلف ملف إعداداتك ولم تمكن قراءة أي شيء منه، لذا يبدأ التطبيق من جديد. ونُقل الملف التالف جانبًا.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE</source>
        <translation>تلف ملف إعداداتك ولم تمكن قراءة أي شيء منه، لذا يبدأ التطبيق من جديد. وما زال الملف التالف في مكانه لأن الكتابة في مجلده متعذّرة؛ وسيُنقل جانبًا وتُحفظ إعداداتك حالما تمكن الكتابة في المجلد.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE</source>
        <translation>تلف ملف إعداداتك. الإعدادات التي ما زالت قراءتها ممكنة مستخدمة، وعددها %1، وقد يعود غيرها إلى قيمه الافتراضية. وما زال الملف التالف في مكانه لأن الكتابة في مجلده متعذّرة؛ وسيُنقل جانبًا وتُحفظ إعداداتك حالما تمكن الكتابة في المجلد.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_USE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_USE</source>
        <translation>تلف ملف إعداداتك. الإعدادات التي ما زالت قراءتها ممكنة مستخدمة، وعددها %1، وقد يعود غيرها إلى قيمه الافتراضية.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH</source>
        <translation>تلف ملف إعداداتك ولم تمكن قراءة أي شيء منه، لذا يبدأ التطبيق من جديد.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_PLACE_LOST">
        <source>SETTINGS_FILE_DAMAGED_PLACE_LOST</source>
        <translation>تعذّر استرجاع موقعك، لذا يجب اختياره من جديد: ستُفتح شاشة اختيار الموقع حالما تغلق هذه الرسالة.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED_THIS_SESSION">
        <source>SETTINGS_NOT_SAVED_THIS_SESSION</source>
        <translation>تعذّر استخدام ملف الإعدادات، لذا ستضيع التغييرات التي تجريها الآن عند إغلاق التطبيق.</translation>
    </message>
    <message id="CITIES_DATABASE_UNREADABLE">
        <source>CITIES_DATABASE_UNREADABLE</source>
        <translation>تعذّرت قراءة قائمة المدن، لذا لا يمكن العثور على أي مدينة. يبقى موقعك ومواقيت صلاتك كما هي.</translation>
    </message>
    <message id="STORED_PLACE_UNREADABLE">
        <source>STORED_PLACE_UNREADABLE</source>
        <translation>تتعذّر قراءة موقعك المحفوظ. اختر موقعك من جديد لكي تُحسب مواقيت الصلاة.</translation>
    </message>
    <message id="PLACE_METHOD_NOT_LOOKED_UP">
        <source>PLACE_METHOD_NOT_LOOKED_UP</source>
        <translation>تعذّر العثور على طريقة الحساب المعتمدة في %1 لتعذّر قراءة قائمة المدن. تُحسب مواقيت الصلاة فيها بالطريقة المستخدمة حتى الآن: %2.</translation>
    </message>
    <message id="FROM_MAKER">
        <source>FROM_MAKER</source>
        <translation>من</translation>
    </message>
    <message id="COMPASS_N">
        <source>COMPASS_N</source>
        <translation>ش</translation>
    </message>
    <message id="COMPASS_E">
        <source>COMPASS_E</source>
        <translation>ق</translation>
    </message>
    <message id="COMPASS_S">
        <source>COMPASS_S</source>
        <translation>ج</translation>
    </message>
    <message id="COMPASS_W">
        <source>COMPASS_W</source>
        <translation>غ</translation>
    </message>
    <message id="PERMISSIONS">
        <source>PERMISSIONS</source>
        <translation>الأذونات</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE</source>
        <translation>لن يُرفع الأذان إلا والتطبيق مفتوح</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN</source>
        <translation>تعذّر فتح ملف الإشعارات الآن، لذا لا تستطيع الخدمة العاملة في الخلفية قراءة الأذان والتذكيرات المضبوطة. وإلى أن يُفتح، لن تُسمع إلا ما دام توفالك مفتوحًا. ويعيد توفالك المحاولة كل دقيقة.</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE_TITLE">
        <source>NOTIFICATIONS_NEWER_STORE_TITLE</source>
        <translation>تعذّر ضبط الأذان</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE">
        <source>NOTIFICATIONS_NEWER_STORE</source>
        <translation>كُتب ملف الإشعارات بإصدار أحدث من توفالك. لا يغيّر هذا الإصدار ذلك الملف، لذا لا يستطيع ضبط الأذان والتذكيرات فيه. استخدم الإصدار الأحدث من توفالك لكي تُسمع.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_TITLE">
        <source>NOTIFICATIONS_NOT_ARMED_TITLE</source>
        <translation>تعذّر ضبط الأذان</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED">
        <source>NOTIFICATIONS_NOT_ARMED</source>
        <translation>تتعذّر الكتابة في ملف الإشعارات الآن، لذا لا يمكن ضبط الأذان والتذكيرات للأيام القادمة. ستُضبط حالما تمكن الكتابة فيه، وإلى ذلك الحين لن يُسمع الأذان إلا ما دام توفالك مفتوحًا.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_EITHER">
        <source>NOTIFICATIONS_NOT_ARMED_EITHER</source>
        <translation>ولا يمكن كذلك ضبط الأذان والتذكيرات للأيام القادمة: ستُضبط حالما تمكن الكتابة في الملفات، وإلى ذلك الحين لن يُسمع الأذان إلا ما دام توفالك مفتوحًا.</translation>
    </message>
    <message id="WORLD_CITY_NO_SLOT_LEFT">
        <source>WORLD_CITY_NO_SLOT_LEFT</source>
        <translation>تعذّرت إضافة %1: لم يعد في ملف الإعدادات متّسع لمدينة عالمية أخرى.</translation>
    </message>
</context>
</TS>
