<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id=" Umm al-Qura, Makkah">
        <source> Umm al-Qura, Makkah</source>
        <translation>Umm al-Qura, Makkah</translation>
    </message>
    <message id="30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>30 minutes before and after each prayer</translation>
    </message>
    <message id="45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>45 minutes before and after each prayer</translation>
    </message>
    <message id="ABOUT_TUVALEK">
        <source>ABOUT_TUVALEK</source>
        <translation>About Tuvalek</translation>
    </message>
    <message id="ADDRESS_COPIED">
        <source>ADDRESS_COPIED</source>
        <translation>Copied</translation>
    </message>
    <message id="ADD_REMINDER_NAME">
        <source>ADD_REMINDER_NAME</source>
        <translation>Reminder name</translation>
    </message>
    <message id="ADJUSTMENT_FOR_HIGHER_LATITUDES">
        <source>ADJUSTMENT_FOR_HIGHER_LATITUDES</source>
        <translation>Adjustment for high latitudes</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG">
        <source>ADJUST_HIJIRI_USER_MSG</source>
        <translation>You can move the Hijri date one or two days forward or back to match the moon sighting where you live. Today's Hijri date without correction:</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG2">
        <source>ADJUST_HIJIRI_USER_MSG2</source>
        <translation>The correction is at most two days before or after the Hijri date. Today's Hijri date without correction:</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES">
        <source>ADJUST_PRAYER_TIMES</source>
        <translation>Adjust prayer times</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES_MSG">
        <source>ADJUST_PRAYER_TIMES_MSG</source>
        <translation>Move each time earlier or later by a few minutes</translation>
    </message>
    <message id="AGREE_TERMS_CONDITIONS">
        <source>AGREE_TERMS_CONDITIONS</source>
        <translation>I agree to the terms and conditions</translation>
    </message>
    <message id="ALERT">
        <source>ALERT</source>
        <translation>Alert</translation>
    </message>
    <message id="ALERT_MSG_SETTING_OFF">
        <source>ALERT_MSG_SETTING_OFF</source>
        <translation>You have changed the calculation settings. Reset them to the defaults of the new location?</translation>
    </message>
    <message id="ALLOW">
        <source>ALLOW</source>
        <translation>Allow</translation>
    </message>
    <message id="ALLOW_WHILE_USING_APP">
        <source>ALLOW_WHILE_USING_APP</source>
        <translation>Allow while using the app</translation>
    </message>
    <message id="ALREADY_USED_WORLD_CITY">
        <source>ALREADY_USED_WORLD_CITY</source>
        <translation>You have already used %1 as world Cities</translation>
    </message>
    <message id="ALWAYS_ON_DISPLAY">
        <source>ALWAYS_ON_DISPLAY</source>
        <translation>Always shown</translation>
    </message>
    <message id="AL_ASR_JURISTIC_METHOD">
        <source>AL_ASR_JURISTIC_METHOD</source>
        <translation>Asr juristic method</translation>
    </message>
    <message id="ANGLE_BASED_METHOD">
        <source>ANGLE_BASED_METHOD</source>
        <translation>Angle-based method</translation>
    </message>
    <message id="APPLY">
        <source>APPLY</source>
        <translation>Apply</translation>
    </message>
    <message id="APPROX_QIBLA_DIRECTION">
        <source>APPROX_QIBLA_DIRECTION</source>
        <translation>Approximate Qibla direction</translation>
    </message>
    <message id="APPS_ANDROID">
        <source>APPS_ANDROID</source>
        <translation>Our apps for Android</translation>
    </message>
    <message id="APPS_IPAD">
        <source>APPS_IPAD</source>
        <translation>Our apps for iPhone and iPad</translation>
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
        <translation>Application sounds</translation>
    </message>
    <message id="ASK_READ">
        <source>ASK_READ</source>
        <translation>Please read our terms of use and privacy policy before you continue.</translation>
    </message>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Athan &amp; Reminders</translation>
    </message>
    <message id="ATHAN_ASR">
        <source>ATHAN_ASR</source>
        <translation>Asr athan</translation>
    </message>
    <message id="ATHAN_CONTINUES">
        <source>ATHAN_CONTINUES</source>
        <translation>Keep playing</translation>
    </message>
    <message id="ATHAN_DHUHR">
        <source>ATHAN_DHUHR</source>
        <translation>Dhuhr athan</translation>
    </message>
    <message id="ATHAN_FAJR">
        <source>ATHAN_FAJR</source>
        <translation>Fajr athan</translation>
    </message>
    <message id="ATHAN_ISHAA">
        <source>ATHAN_ISHAA</source>
        <translation>Isha athan</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ASR">
        <source>ATHAN_LAUNCHED_ASR</source>
        <translation>It is time for the Asr prayer.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_DHUHR">
        <source>ATHAN_LAUNCHED_DHUHR</source>
        <translation>It is time for the Dhuhr prayer.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_FAJR">
        <source>ATHAN_LAUNCHED_FAJR</source>
        <translation>It is time for the Fajr prayer.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ISHAA">
        <source>ATHAN_LAUNCHED_ISHAA</source>
        <translation>It is time for the Isha prayer.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_MAGHRIB">
        <source>ATHAN_LAUNCHED_MAGHRIB</source>
        <translation>It is time for the Maghrib prayer.</translation>
    </message>
    <message id="ATHAN_MAGHRIB">
        <source>ATHAN_MAGHRIB</source>
        <translation>Maghrib athan</translation>
    </message>
    <message id="AUTOMATIC">
        <source>AUTOMATIC</source>
        <translation>Automatic</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Automatic (based on system settings)</translation>
    </message>
    <message id="AUTO_MODE">
        <source>AUTO_MODE</source>
        <translation>Automatic</translation>
    </message>
    <message id="Adjust the hijri date">
        <source>Adjust the hijri date</source>
        <translation>Adjust the Hijri date</translation>
    </message>
    <message id="After">
        <source>After</source>
        <translation>After</translation>
    </message>
    <message id="Alarm clock">
        <source>Alarm clock</source>
        <translation>Alarm clock</translation>
    </message>
    <message id="Algeria, Ministry of Religious Affairs and Endowments">
        <source>Algeria, Ministry of Religious Affairs and Endowments</source>
        <translation>Algeria, Ministry of Religious Affairs and Endowments</translation>
    </message>
    <message id="Apply to">
        <source>Apply to</source>
        <translation>Apply to</translation>
    </message>
    <message id="Asia, Method of Southeast Asian Countries">
        <source>Asia, Method of Southeast Asian Countries</source>
        <translation>Asia, Method of Southeast Asian Countries</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message id="Austria, Islamic Center Vienna">
        <source>Austria, Islamic Center Vienna</source>
        <translation>Austria, Islamic Center Vienna</translation>
    </message>
    <message id="Authority Of Islamic Affairs and Endowments">
        <source>Authority Of Islamic Affairs and Endowments</source>
        <translation>Authority Of Islamic Affairs and Endowments</translation>
    </message>
    <message id="Azrou, Morocco">
        <source>Azrou, Morocco</source>
        <translation>Azrou, Morocco</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Before">
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message id="Before or after Athan?">
        <source>Before or after Athan?</source>
        <translation>Before or after the athan?</translation>
    </message>
    <message id="Belgium, Islamic and Cultural Center of Belgium">
        <source>Belgium, Islamic and Cultural Center of Belgium</source>
        <translation>Belgium, Islamic and Cultural Center of Belgium</translation>
    </message>
    <message id="Birds">
        <source>Birds</source>
        <translation>Birds</translation>
    </message>
    <message id="CALENDAR_EXPORT_FAILED">
        <source>CALENDAR_EXPORT_FAILED</source>
        <translation>The prayer times could not be saved in your calendar.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_FAILED">
        <source>CALENDAR_EXPORT_FILE_FAILED</source>
        <translation>The calendar file could not be saved.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_SAVED">
        <source>CALENDAR_EXPORT_FILE_SAVED</source>
        <translation>Saved to %1</translation>
    </message>
    <message id="CALENDAR_EXPORT_IN_PROGRESS">
        <source>CALENDAR_EXPORT_IN_PROGRESS</source>
        <translation>Exporting…</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_CALENDAR">
        <source>CALENDAR_EXPORT_NO_CALENDAR</source>
        <translation>No calendar was found on this computer.</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_PLACE">
        <source>CALENDAR_EXPORT_NO_PLACE</source>
        <translation>No place is set yet: choose your location to export its prayer times.</translation>
    </message>
    <message id="CALENDAR_EXPORT_READ_ONLY">
        <source>CALENDAR_EXPORT_READ_ONLY</source>
        <translation>Your calendar cannot be changed.</translation>
    </message>
    <message id="CALENDAR_EXPORT_SAVE_FILE">
        <source>CALENDAR_EXPORT_SAVE_FILE</source>
        <translation>Save as a calendar file</translation>
    </message>
    <message id="CANCEL">
        <source>CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message id="CHANGE_ORDER">
        <source>CHANGE_ORDER</source>
        <translation>Change order</translation>
    </message>
    <message id="CHOOSE_MINUTES_OR_HOURS">
        <source>CHOOSE_MINUTES_OR_HOURS</source>
        <translation>Please choose minutes or hours.</translation>
    </message>
    <message id="CITY">
        <source>CITY</source>
        <translation>City</translation>
    </message>
    <message id="CLOSE">
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
    <message id="COMPANY_NAME">
        <source>COMPANY_NAME</source>
        <translation>Vantore</translation>
    </message>
    <message id="CONTACT_US">
        <source>CONTACT_US</source>
        <translation>Contact us</translation>
    </message>
    <message id="COPY_ADDRESS">
        <source>COPY_ADDRESS</source>
        <translation>Copy address</translation>
    </message>
    <message id="COUNTRY">
        <source>COUNTRY</source>
        <translation>Country</translation>
    </message>
    <message id="CURRENT_TIME_OFFSET">
        <source>CURRENT_TIME_OFFSET</source>
        <translation>Current offset</translation>
    </message>
    <message id="CURRENT_VERSION">
        <source>CURRENT_VERSION</source>
        <translation>Current version </translation>
    </message>
    <message id="Canada, Islamic Information Society of Calgary">
        <source>Canada, Islamic Information Society of Calgary</source>
        <translation>Canada, Islamic Information Society of Calgary</translation>
    </message>
    <message id="Canada, Mississauga ISNA-Canada">
        <source>Canada, Mississauga ISNA-Canada</source>
        <translation>Canada, Mississauga ISNA-Canada</translation>
    </message>
    <message id="Canada, Montreal, The Islamic Center of Quebec">
        <source>Canada, Montreal, The Islamic Center of Quebec</source>
        <translation>Canada, Montreal, The Islamic Center of Quebec</translation>
    </message>
    <message id="Canada, Windsor Islamic Association">
        <source>Canada, Windsor Islamic Association</source>
        <translation>Canada, Windsor Islamic Association</translation>
    </message>
    <message id="Czech Republic">
        <source>Czech Republic</source>
        <translation>Czech Republic</translation>
    </message>
    <message id="DARK_MODE">
        <source>DARK_MODE</source>
        <translation>Dark mode</translation>
    </message>
    <message id="DARK_MODE_ADJUSTMENTS">
        <source>DARK_MODE_ADJUSTMENTS</source>
        <translation>• Improvements to dark mode</translation>
    </message>
    <message id="DATE_AND_TIME_SETTINGS">
        <source>DATE_AND_TIME_SETTINGS</source>
        <translation>Date and time</translation>
    </message>
    <message id="DAYLIGHT_SAVING_TIME">
        <source>DAYLIGHT_SAVING_TIME</source>
        <translation>Daylight saving time</translation>
    </message>
    <message id="DEFAULT_SETTINGS">
        <source>DEFAULT_SETTINGS</source>
        <translation>Default settings</translation>
    </message>
    <message id="DISMISS">
        <source>DISMISS</source>
        <translation>Dismiss</translation>
    </message>
    <message id="DONT_ALLOW">
        <source>DONT_ALLOW</source>
        <translation>Don’t allow</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="Dhu al-Hijjah">
        <source>Dhu al-Hijjah</source>
        <translation>Dhu al-Hijjah</translation>
    </message>
    <message id="Dhu al-Qadah">
        <source>Dhu al-Qadah</source>
        <translation>Dhu al-Qadah</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message id="ENABLE_PRAYER_TIMES_ADJUSTMENT">
        <source>ENABLE_PRAYER_TIMES_ADJUSTMENT</source>
        <translation>Enable prayer times adjustment</translation>
    </message>
    <message id="ENTER_THE_NAME_OF_THE_CITY">
        <source>ENTER_THE_NAME_OF_THE_CITY</source>
        <translation>Enter the name of the city</translation>
    </message>
    <message id="EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE">
        <source>EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE</source>
        <translation>Prayer times are in your calendar until %1. You can export again from %2.</translation>
    </message>
    <message id="EXPORT_APPLE_CALENDAR">
        <source>EXPORT_APPLE_CALENDAR</source>
        <translation>Export to calendar</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES">
        <source>EXPORT_PRAYER_TIMES</source>
        <translation>Export prayer times</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_APPLE_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_APPLE_CALENDAR</source>
        <translation>Adds Fajr, Dhuhr, Asr, Maghrib and Isha to your calendar, half an hour each.</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_CALENDAR</source>
        <translation>Export prayer times to your calendar</translation>
    </message>
    <message id="Egyptian General Survey Authority">
        <source>Egyptian General Survey Authority</source>
        <translation>Egyptian General Survey Authority</translation>
    </message>
    <message id="Enable/Disable">
        <source>Enable/Disable</source>
        <translation>On/Off</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="F">
        <source>F</source>
        <translation>F</translation>
    </message>
    <message id="FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES">
        <source>FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES</source>
        <translation>Fajr and Isha adjustments for places at high latitudes</translation>
    </message>
    <message id="FORGOT_REMINDER_NAME">
        <source>FORGOT_REMINDER_NAME</source>
        <translation>Please enter a name for the reminder.</translation>
    </message>
    <message id="FORGOT_SELECT_DAY">
        <source>FORGOT_SELECT_DAY</source>
        <translation>Please choose at least one day.</translation>
    </message>
    <message id="FORGOT_SELECT_PRAYER">
        <source>FORGOT_SELECT_PRAYER</source>
        <translation>Please choose at least one prayer.</translation>
    </message>
    <message id="FORGOT_TIME">
        <source>FORGOT_TIME</source>
        <translation>Please enter the time.</translation>
    </message>
    <message id="FRI">
        <source>FRI</source>
        <translation>FRI</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message id="France, Advisory Board of Imams of Orleans">
        <source>France, Advisory Board of Imams of Orleans</source>
        <translation>France, Advisory Board of Imams of Orleans</translation>
    </message>
    <message id="France, Grand Mosque of Lyon">
        <source>France, Grand Mosque of Lyon</source>
        <translation>France, Grand Mosque of Lyon</translation>
    </message>
    <message id="France, Grand Mosque of Paris">
        <source>France, Grand Mosque of Paris</source>
        <translation>France, Grand Mosque of Paris</translation>
    </message>
    <message id="France, Mirail Mosque in Toulouse">
        <source>France, Mirail Mosque in Toulouse</source>
        <translation>France, Mirail Mosque in Toulouse</translation>
    </message>
    <message id="France, Union of Islamic Organizations of France">
        <source>France, Union of Islamic Organizations of France</source>
        <translation>France, Union of Islamic Organizations of France</translation>
    </message>
    <message id="Fribourg, Switzerland">
        <source>Fribourg, Switzerland</source>
        <translation>Fribourg, Switzerland</translation>
    </message>
    <message id="Germany, Germany-Nuremberg Islamic community">
        <source>Germany, Germany-Nuremberg Islamic community</source>
        <translation>Germany, Germany-Nuremberg Islamic community</translation>
    </message>
    <message id="Germany, Islamic Center of Aachen">
        <source>Germany, Islamic Center of Aachen</source>
        <translation>Germany, Islamic Center of Aachen</translation>
    </message>
    <message id="Germany, Islamic Center of Munich">
        <source>Germany, Islamic Center of Munich</source>
        <translation>Germany, Islamic Center of Munich</translation>
    </message>
    <message id="Gregorian">
        <source>Gregorian</source>
        <translation>Gregorian</translation>
    </message>
    <message id="HANAFI">
        <source>HANAFI</source>
        <translation>Hanafi</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_DST">
        <source>HERE_YOU_CAN_ADJUST_THE_DST</source>
        <translation>Turn on to add one hour while daylight saving time is in force.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT">
        <source>HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT</source>
        <translation>Choose a 12- or 24-hour clock.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET">
        <source>HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET</source>
        <translation>Choose your offset from UTC here.</translation>
    </message>
    <message id="HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION">
        <source>HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION</source>
        <translation>Here you can turn a persistent notification on or off</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Hijri Calendar</translation>
    </message>
    <message id="HOURS_AHEAD">
        <source>HOURS_AHEAD</source>
        <translation>hours ahead</translation>
    </message>
    <message id="HOURS_BEHIND">
        <source>HOURS_BEHIND</source>
        <translation>hours behind</translation>
    </message>
    <message id="HOUR_AHEAD">
        <source>HOUR_AHEAD</source>
        <translation>hour ahead</translation>
    </message>
    <message id="HOUR_BEHIND">
        <source>HOUR_BEHIND</source>
        <translation>hour behind</translation>
    </message>
    <message id="Hijri">
        <source>Hijri</source>
        <translation>Hijri</translation>
    </message>
    <message id="IMPORTANT_NOTICE">
        <source>IMPORTANT_NOTICE</source>
        <translation>Important notice</translation>
    </message>
    <message id="IMPORTANT_NOTICE_MSG">
        <source>IMPORTANT_NOTICE_MSG</source>
        <translation>Prayer times are calculated from your location and the calculation method you choose. They may differ by a few minutes from your local mosque; please check them against a trusted local source.</translation>
    </message>
    <message id="INVITE_FRIENDS">
        <source>INVITE_FRIENDS</source>
        <translation>Invite friends</translation>
    </message>
    <message id="IPHONE_IPAD_APPS">
        <source>IPHONE_IPAD_APPS</source>
        <translation>Our apps for iPhone and iPad</translation>
    </message>
    <message id="ISHAA_FAJR">
        <source>ISHAA_FAJR</source>
        <translation>Isha to Fajr</translation>
    </message>
    <message id="Indonesia">
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message id="Iraq, Sunni Endowment Diwan">
        <source>Iraq, Sunni Endowment Diwan</source>
        <translation>Iraq, Sunni Endowment Diwan</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Isha</translation>
    </message>
    <message id="Islamic Society of North America">
        <source>Islamic Society of North America</source>
        <translation>Islamic Society of North America</translation>
    </message>
    <message id="Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places">
        <source>Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places</source>
        <translation>Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places</translation>
    </message>
    <message id="Jumada al-Awwal">
        <source>Jumada al-Awwal</source>
        <translation>Jumada al-Awwal</translation>
    </message>
    <message id="Jumada al-Thani">
        <source>Jumada al-Thani</source>
        <translation>Jumada al-Thani</translation>
    </message>
    <message id="Jumu&apos;ah">
        <source>Jumu&apos;ah</source>
        <translation>Jumu&apos;ah</translation>
    </message>
    <message id="Kazakhstan, Kostanay Regional Mosque">
        <source>Kazakhstan, Kostanay Regional Mosque</source>
        <translation>Kazakhstan, Kostanay Regional Mosque</translation>
    </message>
    <message id="Kuwait, Ministry of Awqaf and Islamic Affairs">
        <source>Kuwait, Ministry of Awqaf and Islamic Affairs</source>
        <translation>Kuwait, Ministry of Awqaf and Islamic Affairs</translation>
    </message>
    <message id="LANGUAGE">
        <source>LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message id="LAST_LOCATION_USED_ENABLE_NETWORKING">
        <source>LAST_LOCATION_USED_ENABLE_NETWORKING</source>
        <translation>Using the last known location. Turn on the network to update it.</translation>
    </message>
    <message id="LATITUDE">
        <source>LATITUDE</source>
        <translation>Latitude</translation>
    </message>
    <message id="LINK_COPIED">
        <source>LINK_COPIED</source>
        <translation>The link is copied. Paste it wherever you like to share it.</translation>
    </message>
    <message id="LOCATE_AUTOMATICALLY">
        <source>LOCATE_AUTOMATICALLY</source>
        <translation>Locate automatically</translation>
    </message>
    <message id="LOCATION">
        <source>LOCATION</source>
        <translation>Location</translation>
    </message>
    <message id="LOCATION_BTN_FIRST">
        <source>LOCATION_BTN_FIRST</source>
        <translation>Settings</translation>
    </message>
    <message id="LOCATION_BTN_SEC">
        <source>LOCATION_BTN_SEC</source>
        <translation>Not now</translation>
    </message>
    <message id="LOCATION_CHOSEN_MANUALLY">
        <source>LOCATION_CHOSEN_MANUALLY</source>
        <translation>Location chosen manually</translation>
    </message>
    <message id="LOCATION_DENIED">
        <source>LOCATION_DENIED</source>
        <translation>Location access was denied. You can allow it in the settings.</translation>
    </message>
    <message id="LOCATION_MANUALLY">
        <source>LOCATION_MANUALLY</source>
        <translation>Enter a city name</translation>
    </message>
    <message id="LOCATION_NO_FIX">
        <source>LOCATION_NO_FIX</source>
        <translation>Your position could not be found. Type the name of your city above.</translation>
    </message>
    <message id="LOCATION_PERMISSION">
        <source>LOCATION_PERMISSION</source>
        <translation>Location access</translation>
    </message>
    <message id="LOCATION_PROMPT_MSG">
        <source>LOCATION_PROMPT_MSG</source>
        <translation>Your position is used to compute the prayer times and the Qibla for where you are.</translation>
    </message>
    <message id="LOCATION_PROMPT_TITLE">
        <source>LOCATION_PROMPT_TITLE</source>
        <translation>Allow Tuvalek to use your location?</translation>
    </message>
    <message id="LONGITUDE">
        <source>LONGITUDE</source>
        <translation>Longitude</translation>
    </message>
    <message id="LOOK_CUSTOMIZATION">
        <source>LOOK_CUSTOMIZATION</source>
        <translation>Customize look</translation>
    </message>
    <message id="Libya, Ministry of Endowments and Islamic Affairs">
        <source>Libya, Ministry of Endowments and Islamic Affairs</source>
        <translation>Libya, Ministry of Endowments and Islamic Affairs</translation>
    </message>
    <message id="Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg">
        <source>Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg</source>
        <translation>Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg</translation>
    </message>
    <message id="M">
        <source>M</source>
        <translation>M</translation>
    </message>
    <message id="MAGHRIB_FAJR">
        <source>MAGHRIB_FAJR</source>
        <translation>Maghrib to Fajr</translation>
    </message>
    <message id="MAGHRIB_SHUROOQ">
        <source>MAGHRIB_SHUROOQ</source>
        <translation>Maghrib to sunrise</translation>
    </message>
    <message id="MAKER_APP_HIJRI_DEFINITION">
        <source>MAKER_APP_HIJRI_DEFINITION</source>
        <translation>Hijri dates and Islamic events</translation>
    </message>
    <message id="MAKER_APP_QIBLA_DEFINITION">
        <source>MAKER_APP_QIBLA_DEFINITION</source>
        <translation>Find the Qibla wherever you are</translation>
    </message>
    <message id="MAKER_APP_QURAN_DEFINITION">
        <source>MAKER_APP_QURAN_DEFINITION</source>
        <translation>Read and listen to the Quran</translation>
    </message>
    <message id="MAKER_APP_TASBIH_DEFINITION">
        <source>MAKER_APP_TASBIH_DEFINITION</source>
        <translation>Count your dhikr with a tap</translation>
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
        <translation>Middle of the night</translation>
    </message>
    <message id="MON">
        <source>MON</source>
        <translation>MON</translation>
    </message>
    <message id="MORE_THAN_480">
        <source>MORE_THAN_480</source>
        <translation>The time cannot be more than 480 minutes.</translation>
    </message>
    <message id="MSG_ADJUST">
        <source>MSG_ADJUST</source>
        <translation>Adjust the Hijri date by a day or two.</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message id="Malasia">
        <source>Malasia</source>
        <translation>Malasia</translation>
    </message>
    <message id="Malasyia, Malaysian Islamic Development Department">
        <source>Malasyia, Malaysian Islamic Development Department</source>
        <translation>Malasyia, Malaysian Islamic Development Department</translation>
    </message>
    <message id="Maldives, Ministry of Islamic Affaire">
        <source>Maldives, Ministry of Islamic Affaire</source>
        <translation>Maldives, Ministry of Islamic Affaire</translation>
    </message>
    <message id="Morocco, Ministry of Endowments and Islamic Affairs">
        <source>Morocco, Ministry of Endowments and Islamic Affairs</source>
        <translation>Morocco, Ministry of Endowments and Islamic Affairs</translation>
    </message>
    <message id="Muharram">
        <source>Muharram</source>
        <translation>Muharram</translation>
    </message>
    <message id="Muscat, Oman">
        <source>Muscat, Oman</source>
        <translation>Muscat, Oman</translation>
    </message>
    <message id="Muslim World League (MWL)">
        <source>Muslim World League (MWL)</source>
        <translation>Muslim World League (MWL)</translation>
    </message>
    <message id="NEW_FEATURES">
        <source>NEW_FEATURES</source>
        <translation>What is new in this version:</translation>
    </message>
    <message id="NEXT_PRAYER">
        <source>NEXT_PRAYER</source>
        <translation>Next prayer</translation>
    </message>
    <message id="NONE">
        <source>NONE</source>
        <translation>None</translation>
    </message>
    <message id="NOTIFICATION_DENIED">
        <source>NOTIFICATION_DENIED</source>
        <translation>Notifications are turned off, so no athan will be announced. You can allow them in the settings.</translation>
    </message>
    <message id="NOTIFICATION_PERMISSION">
        <source>NOTIFICATION_PERMISSION</source>
        <translation>Notifications</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_MSG">
        <source>NOTIFICATION_PROMPT_MSG</source>
        <translation>Notifications announce each athan and your reminders, with their sounds.</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_TITLE">
        <source>NOTIFICATION_PROMPT_TITLE</source>
        <translation>Allow Tuvalek to send notifications?</translation>
    </message>
    <message id="NOT_ADJUSTED">
        <source>NOT_ADJUSTED</source>
        <translation>Not adjusted</translation>
    </message>
    <message id="NO_CITY_FOUND">
        <source>NO_CITY_FOUND</source>
        <translation>No city found with this name.</translation>
    </message>
    <message id="NO_MAIL_PROGRAM">
        <source>NO_MAIL_PROGRAM</source>
        <translation>No mail program is set up on this computer. You can write to us at this address:</translation>
    </message>
    <message id="NO_MAIL_PROGRAM_FOR_LINK">
        <source>NO_MAIL_PROGRAM_FOR_LINK</source>
        <translation>No mail program is set up on this computer. Copy the link instead.</translation>
    </message>
    <message id="NO_REMINDERS">
        <source>NO_REMINDERS</source>
        <translation>No reminders yet</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message id="ON">
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message id="ONE_SEVENTH_OF_THE_NIGHT_METHOD">
        <source>ONE_SEVENTH_OF_THE_NIGHT_METHOD</source>
        <translation>One seventh of the night</translation>
    </message>
    <message id="OR">
        <source>OR</source>
        <translation>Or</translation>
    </message>
    <message id="OUR_WEBSITE">
        <source>OUR_WEBSITE</source>
        <translation>Our website</translation>
    </message>
    <message id="Oman, Ministry of Endowments and Religious Affairs">
        <source>Oman, Ministry of Endowments and Religious Affairs</source>
        <translation>Oman, Ministry of Endowments and Religious Affairs</translation>
    </message>
    <message id="PAYER_TIMES_CALCULATION_METHOD">
        <source>PAYER_TIMES_CALCULATION_METHOD</source>
        <translation>Calculation method</translation>
    </message>
    <message id="PERSISTENT_NOTIFICATION">
        <source>PERSISTENT_NOTIFICATION</source>
        <translation>Persistent notification</translation>
    </message>
    <message id="POSITION_NOT_FOUND">
        <source>POSITION_NOT_FOUND</source>
        <translation>Your position could not be found</translation>
    </message>
    <message id="PRAYER_TIMES">
        <source>PRAYER_TIMES</source>
        <translation>Prayer times</translation>
    </message>
    <message id="PRAYER_TIMES_CALCULATION">
        <source>PRAYER_TIMES_CALCULATION</source>
        <translation>Prayer times calculation</translation>
    </message>
    <message id="PROCEED">
        <source>PROCEED</source>
        <translation>Continue</translation>
    </message>
    <message id="Palestine, The Ministry of Awqaf and Religious Affairs">
        <source>Palestine, The Ministry of Awqaf and Religious Affairs</source>
        <translation>Palestine, The Ministry of Awqaf and Religious Affairs</translation>
    </message>
    <message id="Prayer Times Calculation Method">
        <source>Prayer Times Calculation Method</source>
        <translation>Calculation method</translation>
    </message>
    <message id="QIBLA">
        <source>QIBLA</source>
        <translation>Qibla</translation>
    </message>
    <message id="QIBLA_NO_HEADING_SENSOR">
        <source>QIBLA_NO_HEADING_SENSOR</source>
        <translation>This device has no compass. The Qibla bearing below is measured from true north.</translation>
    </message>
    <message id="QIBLA_NO_PLACE">
        <source>QIBLA_NO_PLACE</source>
        <translation>No place is set yet: choose your location to find the Qibla.</translation>
    </message>
    <message id="Qatar Calendar House">
        <source>Qatar Calendar House</source>
        <translation>Qatar Calendar House</translation>
    </message>
    <message id="RATE_APP">
        <source>RATE_APP</source>
        <translation>Rate the app</translation>
    </message>
    <message id="RECENT_LOCATIONS">
        <source>RECENT_LOCATIONS</source>
        <translation>Recent locations</translation>
    </message>
    <message id="REMINDERS">
        <source>REMINDERS</source>
        <translation>Reminders</translation>
    </message>
    <message id="REMINDERS_VIEW_MSG">
        <source>REMINDERS_VIEW_MSG</source>
        <translation>Tap + to add a reminder before or after the athan of the prayers you choose.</translation>
    </message>
    <message id="REPORT_ISSUE">
        <source>REPORT_ISSUE</source>
        <translation>Report an issue</translation>
    </message>
    <message id="REQUEST_CONTACT_US">
        <source>REQUEST_CONTACT_US</source>
        <translation>A question, a suggestion or a problem? Write to us:</translation>
    </message>
    <message id="RESET">
        <source>RESET</source>
        <translation>Reset</translation>
    </message>
    <message id="Rabi al-Awwal">
        <source>Rabi al-Awwal</source>
        <translation>Rabi al-Awwal</translation>
    </message>
    <message id="Rabi al-Thani">
        <source>Rabi al-Thani</source>
        <translation>Rabi al-Thani</translation>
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
        <translation>Reminders</translation>
    </message>
    <message id="Repeat On">
        <source>Repeat On</source>
        <translation>Repeat on</translation>
    </message>
    <message id="Russia mufties Council">
        <source>Russia mufties Council</source>
        <translation>Russia mufties Council</translation>
    </message>
    <message id="S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="SAME_HOUR">
        <source>SAME_HOUR</source>
        <translation>Same hour</translation>
    </message>
    <message id="SAT">
        <source>SAT</source>
        <translation>SAT</translation>
    </message>
    <message id="SAVE">
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_15_DAYS">
        <source>SAVE_PRAYER_TIMES_15_DAYS</source>
        <translation>Next 15 days</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_7_DAYS">
        <source>SAVE_PRAYER_TIMES_7_DAYS</source>
        <translation>Next 7 days</translation>
    </message>
    <message id="SEARCH_YOUR_CITY">
        <source>SEARCH_YOUR_CITY</source>
        <translation>Tap here to search for your city.</translation>
    </message>
    <message id="SEND_EMAIL">
        <source>SEND_EMAIL</source>
        <translation>Send us an email</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Settings</translation>
    </message>
    <message id="SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW">
        <source>SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW</source>
        <translation>Set the UTC offset yourself with the options below.</translation>
    </message>
    <message id="SHAFII_MALIKI_HANBALI">
        <source>SHAFII_MALIKI_HANBALI</source>
        <translation>Shafii, Maliki, Hanbali</translation>
    </message>
    <message id="SHARE_COPY_LINK">
        <source>SHARE_COPY_LINK</source>
        <translation>Copy the link</translation>
    </message>
    <message id="SHARE_OPEN_LINK">
        <source>SHARE_OPEN_LINK</source>
        <translation>Open the link</translation>
    </message>
    <message id="SHARE_SEND_BY_MAIL">
        <source>SHARE_SEND_BY_MAIL</source>
        <translation>Send it by email</translation>
    </message>
    <message id="SHOULD_ENTER_HOURS">
        <source>SHOULD_ENTER_HOURS</source>
        <translation>The time cannot be more than 8 hours.</translation>
    </message>
    <message id="STOPPING_ATHAN">
        <source>STOPPING_ATHAN</source>
        <translation>Stop athan</translation>
    </message>
    <message id="SUGGEST_FEATURE">
        <source>SUGGEST_FEATURE</source>
        <translation>Suggest a feature</translation>
    </message>
    <message id="SUN">
        <source>SUN</source>
        <translation>SUN</translation>
    </message>
    <message id="SU_SHORT">
        <source>SU_SHORT</source>
        <translation>S</translation>
    </message>
    <message id="Safar">
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message id="Shaban">
        <source>Shaban</source>
        <translation>Shaban</translation>
    </message>
    <message id="Shawwal">
        <source>Shawwal</source>
        <translation>Shawwal</translation>
    </message>
    <message id="Soft bell">
        <source>Soft bell</source>
        <translation>Soft bell</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="South Korea">
        <source>South Korea</source>
        <translation>South Korea</translation>
    </message>
    <message id="Su">
        <source>Su</source>
        <translation>Su</translation>
    </message>
    <message id="Sudan, The Ministry of Endowments and Guidance">
        <source>Sudan, The Ministry of Endowments and Guidance</source>
        <translation>Sudan, The Ministry of Endowments and Guidance</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Sunrise</translation>
    </message>
    <message id="Switzerland, Islamic Center of Geneva">
        <source>Switzerland, Islamic Center of Geneva</source>
        <translation>Switzerland, Islamic Center of Geneva</translation>
    </message>
    <message id="Syria, Hashemi Calendar">
        <source>Syria, Hashemi Calendar</source>
        <translation>Syria, Hashemi Calendar</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>T</translation>
    </message>
    <message id="TERMS_PRIVACY">
        <source>TERMS_PRIVACY</source>
        <translation>Terms of use and privacy policy</translation>
    </message>
    <message id="TERMS_USE_PRIVACY">
        <source>TERMS_USE_PRIVACY</source>
        <translation>Terms of use &amp; privacy</translation>
    </message>
    <message id="THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES">
        <source>THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES</source>
        <translation>The adjustment applies to every city</translation>
    </message>
    <message id="THIS_SUNRISE">
        <source>THIS_SUNRISE</source>
        <translation>The sun is rising now.</translation>
    </message>
    <message id="THU">
        <source>THU</source>
        <translation>THU</translation>
    </message>
    <message id="TH_SHORT">
        <source>TH_SHORT</source>
        <translation>T</translation>
    </message>
    <message id="TIMEZONE">
        <source>TIMEZONE</source>
        <translation>Time zone</translation>
    </message>
    <message id="TIMEZONE_AND_DST_SETTINGS">
        <source>TIMEZONE_AND_DST_SETTINGS</source>
        <translation>Time zone and DST</translation>
    </message>
    <message id="TIMEZONE_IS_DETECTED_AUTOMATICALLY">
        <source>TIMEZONE_IS_DETECTED_AUTOMATICALLY</source>
        <translation>The time zone is detected automatically from your location.</translation>
    </message>
    <message id="TIMEZONE_SETTINGS">
        <source>TIMEZONE_SETTINGS</source>
        <translation>Time zone settings</translation>
    </message>
    <message id="TIME_CAL_PROG">
        <source>TIME_CAL_PROG</source>
        <translation>Calculating prayer times…</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>TIME_FORMAT</source>
        <translation>Time format</translation>
    </message>
    <message id="TIMING_ADJUSTMENTS">
        <source>TIMING_ADJUSTMENTS</source>
        <translation>• More precise prayer times</translation>
    </message>
    <message id="TITLE_ALERT_HIJIRI_USER">
        <source>TITLE_ALERT_HIJIRI_USER</source>
        <translation>Hijri date correction</translation>
    </message>
    <message id="TUE">
        <source>TUE</source>
        <translation>TUE</translation>
    </message>
    <message id="TURN_ON_NOW">
        <source>TURN_ON_NOW</source>
        <translation>Turn on now</translation>
    </message>
    <message id="TURN_ON_SCHEDULED">
        <source>TURN_ON_SCHEDULED</source>
        <translation>Scheduled</translation>
    </message>
    <message id="TUVALEK_BIG_DEFINITION">
        <source>TUVALEK_BIG_DEFINITION</source>
        <translation>Tuvalek gives you the prayer times of the place where you are, wherever you are, with the athan and reminders at each prayer, the time left until the next one, the Hijri calendar and the Islamic events, the Qibla direction and the prayer times of the cities of your choice. The times are computed on your computer, following the calculation method of your country, which you can change in the settings.</translation>
    </message>
    <message id="TUVALEK_DEFINITION">
        <source>TUVALEK_DEFINITION</source>
        <translation>Prayer times, athan and Qibla</translation>
    </message>
    <message id="Tajikistan, Islamic Centre of Republic of Tajikistan">
        <source>Tajikistan, Islamic Centre of Republic of Tajikistan</source>
        <translation>Tajikistan, Islamic Centre of Republic of Tajikistan</translation>
    </message>
    <message id="Th">
        <source>Th</source>
        <translation>Th</translation>
    </message>
    <message id="There are no Reminders to delete">
        <source>There are no Reminders to delete</source>
        <translation>There are no reminders to delete.</translation>
    </message>
    <message id="There are no World City to delete">
        <source>There are no World City to delete</source>
        <translation>There are no world cities to delete</translation>
    </message>
    <message id="Time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="Timing">
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message id="Today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="Tunisia, Ministry of Religious">
        <source>Tunisia, Ministry of Religious</source>
        <translation>Tunisia, Ministry of Religious</translation>
    </message>
    <message id="Turkey, Presidency of Religious Affairs">
        <source>Turkey, Presidency of Religious Affairs</source>
        <translation>Turkey, Presidency of Religious Affairs</translation>
    </message>
    <message id="UNNAMED_REMINDER">
        <source>UNNAMED_REMINDER</source>
        <translation>Reminder without a name</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>Use 12-hour format (1:00 PM)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>Use 24-hour format (13:00)</translation>
    </message>
    <message id="UTC_OFFSET_AUTO">
        <source>UTC_OFFSET_AUTO</source>
        <translation>Automatic UTC offset</translation>
    </message>
    <message id="United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General">
        <source>United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General</source>
        <translation>United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General</translation>
    </message>
    <message id="United Kingdom, Birmingham Central Mosque">
        <source>United Kingdom, Birmingham Central Mosque</source>
        <translation>United Kingdom, Birmingham Central Mosque</translation>
    </message>
    <message id="United Kingdom, Islamic Culture Center of Blackburn">
        <source>United Kingdom, Islamic Culture Center of Blackburn</source>
        <translation>United Kingdom, Islamic Culture Center of Blackburn</translation>
    </message>
    <message id="United Kingdom, London Central Mosque">
        <source>United Kingdom, London Central Mosque</source>
        <translation>United Kingdom, London Central Mosque</translation>
    </message>
    <message id="University of Islamic Sciences,Karachi">
        <source>University of Islamic Sciences,Karachi</source>
        <translation>University of Islamic Sciences,Karachi</translation>
    </message>
    <message id="VALUE_ADJUSTEMENT_HIJRI" numerus="yes">
        <source>VALUE_ADJUSTEMENT_HIJRI</source>
        <translation>
            <numerusform>day of Hijri date correction</numerusform>
            <numerusform>days of Hijri date correction</numerusform>
        </translation>
    </message>
    <message id="VOLUME">
        <source>VOLUME</source>
        <translation>Athan settings</translation>
    </message>
    <message id="W">
        <source>W</source>
        <translation>W</translation>
    </message>
    <message id="WED">
        <source>WED</source>
        <translation>WED</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>World Cities</translation>
    </message>
    <message id="You enter 0 in time">
        <source>You enter 0 in time</source>
        <translation>Please enter a whole number greater than 0.</translation>
    </message>
    <message id="after">
        <source>after</source>
        <translation>after</translation>
    </message>
    <message id="before">
        <source>before</source>
        <translation>before</translation>
    </message>
    <message id="hours">
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message id="minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="CALCULATION_METHOD_LINE">
        <source>Method: %1</source>
        <translation>Method: %1</translation>
    </message>
    <message id="ASR_MADHHAB_LINE">
        <source>Madhhab: %1</source>
        <translation>Madhhab: %1</translation>
    </message>
    <message id="REMINDER_OFFSET_MINUTES">
        <source>REMINDER_OFFSET_MINUTES</source>
        <translation>%1 min</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS">
        <source>REMINDER_OFFSET_HOURS</source>
        <translation>%1 h</translation>
    </message>
    <message id="REMINDER_OFFSET_HOURS_MINUTES">
        <source>REMINDER_OFFSET_HOURS_MINUTES</source>
        <translation>%1 h : %2 min</translation>
    </message>
    <message id="CREDITS">
        <source>CREDITS</source>
        <translation>Credits and licences</translation>
    </message>
    <message id="CREDITS_CITIES">
        <source>CREDITS_CITIES</source>
        <translation>The cities database is built from GeoNames data (geonames.org), licensed under Creative Commons Attribution 4.0 (CC BY 4.0).</translation>
    </message>
    <message id="CREDITS_FONTS">
        <source>CREDITS_FONTS</source>
        <translation>Fonts: Roboto (Apache License 2.0); Rubik and Noto Sans Arabic (SIL Open Font License 1.1).</translation>
    </message>
    <message id="SETTINGS_CANNOT_BE_SAVED">
        <source>SETTINGS_CANNOT_BE_SAVED</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message id="SETTINGS_READ_ONLY">
        <source>SETTINGS_READ_ONLY</source>
        <translation>Your settings are in use, but the settings file or its folder is read-only. Changes you make are kept and saved as soon as it can be written again; they are lost only if the application closes before then.</translation>
    </message>
    <message id="SETTINGS_DISK_FULL">
        <source>SETTINGS_DISK_FULL</source>
        <translation>Your settings are in use, but the disk is full. Changes you make are kept and saved as soon as there is space again; they are lost only if the application closes before then. Free some space to save them.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED">
        <source>SETTINGS_NOT_SAVED</source>
        <translation>The settings file cannot be written just now. Changes you make are kept and saved as soon as it can be; they are lost only if the application closes before then.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_TITLE">
        <source>SETTINGS_FILE_DAMAGED_TITLE</source>
        <translation>Settings file damaged</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT">
        <source>SETTINGS_FILE_DAMAGED_KEPT</source>
        <translation>Your settings file was damaged. The settings that could still be read were kept (%1 in all); some others may be back at their defaults. The damaged file was set aside.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ</source>
        <translation>Your settings file was damaged and nothing could be read from it, so the application starts afresh. The damaged file was set aside.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE</source>
        <translation>Your settings file was damaged and nothing could be read from it, so the application starts afresh. The damaged file is still in its place, because its folder cannot be written; it will be set aside and your settings saved as soon as the folder can be written.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE</source>
        <translation>Your settings file was damaged. The settings that could still be read are in use (%1 in all); some others may be back at their defaults. The damaged file is still in its place, because its folder cannot be written; it will be set aside and your settings saved as soon as the folder can be written.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_USE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_USE</source>
        <translation>Your settings file was damaged. The settings that could still be read are in use (%1 in all); some others may be back at their defaults.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH</source>
        <translation>Your settings file was damaged and nothing could be read from it, so the application starts afresh.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_PLACE_LOST">
        <source>SETTINGS_FILE_DAMAGED_PLACE_LOST</source>
        <translation>Your place could not be recovered and must be chosen again: the location screen opens as soon as you close this message.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED_THIS_SESSION">
        <source>SETTINGS_NOT_SAVED_THIS_SESSION</source>
        <translation>The settings file cannot be used, so changes you make now will be lost when the application closes.</translation>
    </message>
    <message id="CITIES_DATABASE_UNREADABLE">
        <source>CITIES_DATABASE_UNREADABLE</source>
        <translation>The list of cities cannot be read, so no city can be found. Your place and prayer times stay as they are.</translation>
    </message>
    <message id="STORED_PLACE_UNREADABLE">
        <source>STORED_PLACE_UNREADABLE</source>
        <translation>Your saved place cannot be read. Choose your place again so that the prayer times can be computed.</translation>
    </message>
    <message id="PLACE_METHOD_NOT_LOOKED_UP">
        <source>PLACE_METHOD_NOT_LOOKED_UP</source>
        <translation>The calculation method of %1 could not be looked up, because the list of cities cannot be read. Its prayer times are computed with the method used until now: %2.</translation>
    </message>
    <message id="FROM_MAKER">
        <source>FROM_MAKER</source>
        <translation>from</translation>
    </message>
    <message id="COMPASS_N">
        <source>COMPASS_N</source>
        <translation>N</translation>
    </message>
    <message id="COMPASS_E">
        <source>COMPASS_E</source>
        <translation>E</translation>
    </message>
    <message id="COMPASS_S">
        <source>COMPASS_S</source>
        <translation>S</translation>
    </message>
    <message id="COMPASS_W">
        <source>COMPASS_W</source>
        <translation>W</translation>
    </message>
    <message id="PERMISSIONS">
        <source>PERMISSIONS</source>
        <translation>Permissions</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE</source>
        <translation>Athans only while Tuvalek is open</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN</source>
        <translation>The notification file cannot be opened just now, so the background service cannot read the athans and reminders that are set: until it can, they sound only while Tuvalek is open. Tuvalek tries the file again each minute.</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE_TITLE">
        <source>NOTIFICATIONS_NEWER_STORE_TITLE</source>
        <translation>Athans cannot be set</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE">
        <source>NOTIFICATIONS_NEWER_STORE</source>
        <translation>The notification file was written by a newer version of Tuvalek. This version does not change that file, so it cannot set athans and reminders in it. Use the newer version of Tuvalek to have them sound.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_TITLE">
        <source>NOTIFICATIONS_NOT_ARMED_TITLE</source>
        <translation>Athans cannot be set</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED">
        <source>NOTIFICATIONS_NOT_ARMED</source>
        <translation>The notification file cannot be written just now, so the athans and reminders of the coming days cannot be set. They will be set as soon as it can be written; until then, athans sound only while Tuvalek is open.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_EITHER">
        <source>NOTIFICATIONS_NOT_ARMED_EITHER</source>
        <translation>The athans and reminders of the coming days cannot be set either: they will be set as soon as the files can be written; until then, athans sound only while Tuvalek is open.</translation>
    </message>
    <message id="WORLD_CITY_NO_SLOT_LEFT">
        <source>WORLD_CITY_NO_SLOT_LEFT</source>
        <translation>%1 could not be added: your settings file has no room left for another world city.</translation>
    </message>
</context>
</TS>
