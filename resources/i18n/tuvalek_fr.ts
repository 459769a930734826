<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id=" Umm al-Qura, Makkah">
        <source> Umm al-Qura, Makkah</source>
        <translation>Umm al-Qura, La Mecque</translation>
    </message>
    <message id="30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>30 minutes avant et après chaque prière</translation>
    </message>
    <message id="45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER">
        <source>45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER</source>
        <translation>45 minutes avant et après chaque prière</translation>
    </message>
    <message id="ABOUT_TUVALEK">
        <source>ABOUT_TUVALEK</source>
        <translation>À propos de Tuvalek</translation>
    </message>
    <message id="ADDRESS_COPIED">
        <source>ADDRESS_COPIED</source>
        <translation>Copiée</translation>
    </message>
    <message id="ADD_REMINDER_NAME">
        <source>ADD_REMINDER_NAME</source>
        <translation>Nom du rappel</translation>
    </message>
    <message id="ADJUSTMENT_FOR_HIGHER_LATITUDES">
        <source>ADJUSTMENT_FOR_HIGHER_LATITUDES</source>
        <translation>Ajustement pour les hautes latitudes</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG">
        <source>ADJUST_HIJIRI_USER_MSG</source>
        <translation>Vous pouvez avancer ou reculer la date hégirienne d’un ou deux jours pour suivre l’observation du croissant dans votre pays. Date hégirienne du jour sans correction :</translation>
    </message>
    <message id="ADJUST_HIJIRI_USER_MSG2">
        <source>ADJUST_HIJIRI_USER_MSG2</source>
        <translation>La correction est d’au plus deux jours avant ou après la date hégirienne. Date hégirienne du jour sans correction :</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES">
        <source>ADJUST_PRAYER_TIMES</source>
        <translation>Ajuster les horaires</translation>
    </message>
    <message id="ADJUST_PRAYER_TIMES_MSG">
        <source>ADJUST_PRAYER_TIMES_MSG</source>
        <translation>Avancer ou retarder chaque horaire de quelques minutes</translation>
    </message>
    <message id="AGREE_TERMS_CONDITIONS">
        <source>AGREE_TERMS_CONDITIONS</source>
        <translation>J’accepte les conditions d’utilisation</translation>
    </message>
    <message id="ALERT">
        <source>ALERT</source>
        <translation>Attention</translation>
    </message>
    <message id="ALERT_MSG_SETTING_OFF">
        <source>ALERT_MSG_SETTING_OFF</source>
        <translation>Vous avez modifié les réglages de calcul. Voulez-vous revenir aux réglages par défaut du nouveau lieu ?</translation>
    </message>
    <message id="ALLOW">
        <source>ALLOW</source>
        <translation>Autoriser</translation>
    </message>
    <message id="ALLOW_WHILE_USING_APP">
        <source>ALLOW_WHILE_USING_APP</source>
        <translation>Autoriser pendant l’utilisation</translation>
    </message>
    <message id="ALREADY_USED_WORLD_CITY">
        <source>ALREADY_USED_WORLD_CITY</source>
        <translation>Vous avez déjà ajouté %1 aux villes du monde</translation>
    </message>
    <message id="ALWAYS_ON_DISPLAY">
        <source>ALWAYS_ON_DISPLAY</source>
        <translation>Toujours affichée</translation>
    </message>
    <message id="AL_ASR_JURISTIC_METHOD">
        <source>AL_ASR_JURISTIC_METHOD</source>
        <translation>Méthode juridique de l’Asr</translation>
    </message>
    <message id="ANGLE_BASED_METHOD">
        <source>ANGLE_BASED_METHOD</source>
        <translation>Méthode basée sur l’angle</translation>
    </message>
    <message id="APPLY">
        <source>APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message id="APPROX_QIBLA_DIRECTION">
        <source>APPROX_QIBLA_DIRECTION</source>
        <translation>Direction approximative de la Qibla</translation>
    </message>
    <message id="APPS_ANDROID">
        <source>APPS_ANDROID</source>
        <translation>Nos applications Android</translation>
    </message>
    <message id="APPS_IPAD">
        <source>APPS_IPAD</source>
        <translation>Nos applications pour iPhone et iPad</translation>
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
        <translation>Sons de l’application</translation>
    </message>
    <message id="ASK_READ">
        <source>ASK_READ</source>
        <translation>Veuillez lire nos conditions d’utilisation et notre politique de confidentialité avant de continuer.</translation>
    </message>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Adhan et rappels</translation>
    </message>
    <message id="ATHAN_ASR">
        <source>ATHAN_ASR</source>
        <translation>Adhan de l’Asr</translation>
    </message>
    <message id="ATHAN_CONTINUES">
        <source>ATHAN_CONTINUES</source>
        <translation>Continuer</translation>
    </message>
    <message id="ATHAN_DHUHR">
        <source>ATHAN_DHUHR</source>
        <translation>Adhan du Dohr</translation>
    </message>
    <message id="ATHAN_FAJR">
        <source>ATHAN_FAJR</source>
        <translation>Adhan du Fajr</translation>
    </message>
    <message id="ATHAN_ISHAA">
        <source>ATHAN_ISHAA</source>
        <translation>Adhan de l’Icha</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ASR">
        <source>ATHAN_LAUNCHED_ASR</source>
        <translation>C’est l’heure de la prière de l’Asr.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_DHUHR">
        <source>ATHAN_LAUNCHED_DHUHR</source>
        <translation>C’est l’heure de la prière du Dohr.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_FAJR">
        <source>ATHAN_LAUNCHED_FAJR</source>
        <translation>C’est l’heure de la prière du Fajr.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_ISHAA">
        <source>ATHAN_LAUNCHED_ISHAA</source>
        <translation>C’est l’heure de la prière de l’Icha.</translation>
    </message>
    <message id="ATHAN_LAUNCHED_MAGHRIB">
        <source>ATHAN_LAUNCHED_MAGHRIB</source>
        <translation>C’est l’heure de la prière du Maghrib.</translation>
    </message>
    <message id="ATHAN_MAGHRIB">
        <source>ATHAN_MAGHRIB</source>
        <translation>Adhan du Maghrib</translation>
    </message>
    <message id="AUTOMATIC">
        <source>AUTOMATIC</source>
        <translation>Automatique</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Automatique (selon les réglages du système)</translation>
    </message>
    <message id="AUTO_MODE">
        <source>AUTO_MODE</source>
        <translation>Automatique</translation>
    </message>
    <message id="Adjust the hijri date">
        <source>Adjust the hijri date</source>
        <translation>Ajuster la date hégirienne</translation>
    </message>
    <message id="After">
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message id="Alarm clock">
        <source>Alarm clock</source>
        <translation>Réveil</translation>
    </message>
    <message id="Algeria, Ministry of Religious Affairs and Endowments">
        <source>Algeria, Ministry of Religious Affairs and Endowments</source>
        <translation>Algérie, ministère des Affaires religieuses et des Wakfs</translation>
    </message>
    <message id="Apply to">
        <source>Apply to</source>
        <translation>S’applique à</translation>
    </message>
    <message id="Asia, Method of Southeast Asian Countries">
        <source>Asia, Method of Southeast Asian Countries</source>
        <translation>Asie, méthode des pays d’Asie du Sud-Est</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message id="Austria, Islamic Center Vienna">
        <source>Austria, Islamic Center Vienna</source>
        <translation>Autriche, Centre islamique de Vienne</translation>
    </message>
    <message id="Authority Of Islamic Affairs and Endowments">
        <source>Authority Of Islamic Affairs and Endowments</source>
        <translation>Émirats arabes unis, Autorité générale des affaires islamiques et des Awqaf</translation>
    </message>
    <message id="Azrou, Morocco">
        <source>Azrou, Morocco</source>
        <translation>Azrou, Maroc</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="Before">
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message id="Before or after Athan?">
        <source>Before or after Athan?</source>
        <translation>Avant ou après l’adhan ?</translation>
    </message>
    <message id="Belgium, Islamic and Cultural Center of Belgium">
        <source>Belgium, Islamic and Cultural Center of Belgium</source>
        <translation>Belgique, Centre islamique et culturel de Belgique</translation>
    </message>
    <message id="Birds">
        <source>Birds</source>
        <translation>Oiseaux</translation>
    </message>
    <message id="CALENDAR_EXPORT_FAILED">
        <source>CALENDAR_EXPORT_FAILED</source>
        <translation>Les heures de prière n’ont pas pu être enregistrées dans votre calendrier.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_FAILED">
        <source>CALENDAR_EXPORT_FILE_FAILED</source>
        <translation>Le fichier de calendrier n’a pas pu être enregistré.</translation>
    </message>
    <message id="CALENDAR_EXPORT_FILE_SAVED">
        <source>CALENDAR_EXPORT_FILE_SAVED</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message id="CALENDAR_EXPORT_IN_PROGRESS">
        <source>CALENDAR_EXPORT_IN_PROGRESS</source>
        <translation>Exportation…</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_CALENDAR">
        <source>CALENDAR_EXPORT_NO_CALENDAR</source>
        <translation>Aucun calendrier n’a été trouvé sur cet ordinateur.</translation>
    </message>
    <message id="CALENDAR_EXPORT_NO_PLACE">
        <source>CALENDAR_EXPORT_NO_PLACE</source>
        <translation>Aucun lieu n’est encore défini : choisissez votre position pour exporter ses horaires de prière.</translation>
    </message>
    <message id="CALENDAR_EXPORT_READ_ONLY">
        <source>CALENDAR_EXPORT_READ_ONLY</source>
        <translation>Votre calendrier ne peut pas être modifié.</translation>
    </message>
    <message id="CALENDAR_EXPORT_SAVE_FILE">
        <source>CALENDAR_EXPORT_SAVE_FILE</source>
        <translation>Enregistrer comme fichier de calendrier</translation>
    </message>
    <message id="CANCEL">
        <source>CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message id="CHANGE_ORDER">
        <source>CHANGE_ORDER</source>
        <translation>Modifier l’ordre</translation>
    </message>
    <message id="CHOOSE_MINUTES_OR_HOURS">
        <source>CHOOSE_MINUTES_OR_HOURS</source>
        <translation>Veuillez choisir minutes ou heures.</translation>
    </message>
    <message id="CITY">
        <source>CITY</source>
        <translation>Ville</translation>
    </message>
    <message id="CLOSE">
        <source>CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message id="COMPANY_NAME">
        <source>COMPANY_NAME</source>
        <translation>Vantore</translation>
    </message>
    <message id="CONTACT_US">
        <source>CONTACT_US</source>
        <translation>Nous contacter</translation>
    </message>
    <message id="COPY_ADDRESS">
        <source>COPY_ADDRESS</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message id="COUNTRY">
        <source>COUNTRY</source>
        <translation>Pays</translation>
    </message>
    <message id="CURRENT_TIME_OFFSET">
        <source>CURRENT_TIME_OFFSET</source>
        <translation>Décalage actuel</translation>
    </message>
    <message id="CURRENT_VERSION">
        <source>CURRENT_VERSION</source>
        <translation>Version actuelle </translation>
    </message>
    <message id="Canada, Islamic Information Society of Calgary">
        <source>Canada, Islamic Information Society of Calgary</source>
        <translation>Canada, Société d’information islamique de Calgary</translation>
    </message>
    <message id="Canada, Mississauga ISNA-Canada">
        <source>Canada, Mississauga ISNA-Canada</source>
        <translation>Canada, Mississauga ISNA-Canada</translation>
    </message>
    <message id="Canada, Montreal, The Islamic Center of Quebec">
        <source>Canada, Montreal, The Islamic Center of Quebec</source>
        <translation>Canada, Montréal, Centre islamique du Québec</translation>
    </message>
    <message id="Canada, Windsor Islamic Association">
        <source>Canada, Windsor Islamic Association</source>
        <translation>Canada, Association islamique de Windsor</translation>
    </message>
    <message id="Czech Republic">
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message id="DARK_MODE">
        <source>DARK_MODE</source>
        <translation>Mode sombre</translation>
    </message>
    <message id="DARK_MODE_ADJUSTMENTS">
        <source>DARK_MODE_ADJUSTMENTS</source>
        <translation>• Améliorations du mode sombre</translation>
    </message>
    <message id="DATE_AND_TIME_SETTINGS">
        <source>DATE_AND_TIME_SETTINGS</source>
        <translation>Date et heure</translation>
    </message>
    <message id="DAYLIGHT_SAVING_TIME">
        <source>DAYLIGHT_SAVING_TIME</source>
        <translation>Heure d’été</translation>
    </message>
    <message id="DEFAULT_SETTINGS">
        <source>DEFAULT_SETTINGS</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message id="DISMISS">
        <source>DISMISS</source>
        <translation>Fermer</translation>
    </message>
    <message id="DONT_ALLOW">
        <source>DONT_ALLOW</source>
        <translation>Refuser</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="Dhu al-Hijjah">
        <source>Dhu al-Hijjah</source>
        <translation>Dhou al-Hijja</translation>
    </message>
    <message id="Dhu al-Qadah">
        <source>Dhu al-Qadah</source>
        <translation>Dhou al-Qi’da</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Dohr</translation>
    </message>
    <message id="ENABLE_PRAYER_TIMES_ADJUSTMENT">
        <source>ENABLE_PRAYER_TIMES_ADJUSTMENT</source>
        <translation>Activer l’ajustement des horaires</translation>
    </message>
    <message id="ENTER_THE_NAME_OF_THE_CITY">
        <source>ENTER_THE_NAME_OF_THE_CITY</source>
        <translation>Saisissez le nom de la ville</translation>
    </message>
    <message id="EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE">
        <source>EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE</source>
        <translation>Les heures de prière sont dans votre calendrier jusqu’au %1. Vous pourrez exporter à nouveau à partir du %2.</translation>
    </message>
    <message id="EXPORT_APPLE_CALENDAR">
        <source>EXPORT_APPLE_CALENDAR</source>
        <translation>Exporter vers le calendrier</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES">
        <source>EXPORT_PRAYER_TIMES</source>
        <translation>Exporter les heures de prière</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_APPLE_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_APPLE_CALENDAR</source>
        <translation>Ajoute Fajr, Dohr, Asr, Maghrib et Icha à votre calendrier, une demi-heure chacune.</translation>
    </message>
    <message id="EXPORT_PRAYER_TIMES_CALENDAR">
        <source>EXPORT_PRAYER_TIMES_CALENDAR</source>
        <translation>Exporter les heures de prière vers votre calendrier</translation>
    </message>
    <message id="Egyptian General Survey Authority">
        <source>Egyptian General Survey Authority</source>
        <translation>Autorité générale égyptienne d’arpentage</translation>
    </message>
    <message id="Enable/Disable">
        <source>Enable/Disable</source>
        <translation>Activer/Désactiver</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="F">
        <source>F</source>
        <translation>V</translation>
    </message>
    <message id="FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES">
        <source>FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES</source>
        <translation>Ajustement du Fajr et de l’Icha pour les lieux de haute latitude</translation>
    </message>
    <message id="FORGOT_REMINDER_NAME">
        <source>FORGOT_REMINDER_NAME</source>
        <translation>Veuillez saisir un nom pour le rappel.</translation>
    </message>
    <message id="FORGOT_SELECT_DAY">
        <source>FORGOT_SELECT_DAY</source>
        <translation>Veuillez choisir au moins un jour.</translation>
    </message>
    <message id="FORGOT_SELECT_PRAYER">
        <source>FORGOT_SELECT_PRAYER</source>
        <translation>Veuillez choisir au moins une prière.</translation>
    </message>
    <message id="FORGOT_TIME">
        <source>FORGOT_TIME</source>
        <translation>Veuillez saisir la durée.</translation>
    </message>
    <message id="FRI">
        <source>FRI</source>
        <translation>VEN</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message id="France, Advisory Board of Imams of Orleans">
        <source>France, Advisory Board of Imams of Orleans</source>
        <translation>France, Conseil consultatif des imams d’Orléans</translation>
    </message>
    <message id="France, Grand Mosque of Lyon">
        <source>France, Grand Mosque of Lyon</source>
        <translation>France, Grande Mosquée de Lyon</translation>
    </message>
    <message id="France, Grand Mosque of Paris">
        <source>France, Grand Mosque of Paris</source>
        <translation>France, Grande Mosquée de Paris</translation>
    </message>
    <message id="France, Mirail Mosque in Toulouse">
        <source>France, Mirail Mosque in Toulouse</source>
        <translation>France, Mosquée du Mirail à Toulouse</translation>
    </message>
    <message id="France, Union of Islamic Organizations of France">
        <source>France, Union of Islamic Organizations of France</source>
        <translation>France, Union des organisations islamiques de France</translation>
    </message>
    <message id="Fribourg, Switzerland">
        <source>Fribourg, Switzerland</source>
        <translation>Fribourg, Suisse</translation>
    </message>
    <message id="Germany, Germany-Nuremberg Islamic community">
        <source>Germany, Germany-Nuremberg Islamic community</source>
        <translation>Allemagne, communauté islamique de Nuremberg</translation>
    </message>
    <message id="Germany, Islamic Center of Aachen">
        <source>Germany, Islamic Center of Aachen</source>
        <translation>Allemagne, Centre islamique d’Aix-la-Chapelle</translation>
    </message>
    <message id="Germany, Islamic Center of Munich">
        <source>Germany, Islamic Center of Munich</source>
        <translation>Allemagne, Centre islamique de Munich</translation>
    </message>
    <message id="Gregorian">
        <source>Gregorian</source>
        <translation>Grégorien</translation>
    </message>
    <message id="HANAFI">
        <source>HANAFI</source>
        <translation>Hanafite</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_DST">
        <source>HERE_YOU_CAN_ADJUST_THE_DST</source>
        <translation>Activez pour ajouter une heure pendant l’heure d’été.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT">
        <source>HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT</source>
        <translation>Choisissez l’affichage sur 12 ou 24 heures.</translation>
    </message>
    <message id="HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET">
        <source>HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET</source>
        <translation>Choisissez ici votre décalage par rapport à UTC.</translation>
    </message>
    <message id="HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION">
        <source>HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION</source>
        <translation>Ici, vous pouvez activer ou désactiver une notification permanente</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Calendrier hégirien</translation>
    </message>
    <message id="HOURS_AHEAD">
        <source>HOURS_AHEAD</source>
        <translation>heures d’avance</translation>
    </message>
    <message id="HOURS_BEHIND">
        <source>HOURS_BEHIND</source>
        <translation>heures de retard</translation>
    </message>
    <message id="HOUR_AHEAD">
        <source>HOUR_AHEAD</source>
        <translation>heure d’avance</translation>
    </message>
    <message id="HOUR_BEHIND">
        <source>HOUR_BEHIND</source>
        <translation>heure de retard</translation>
    </message>
    <message id="Hijri">
        <source>Hijri</source>
        <translation>Hégirien</translation>
    </message>
    <message id="IMPORTANT_NOTICE">
        <source>IMPORTANT_NOTICE</source>
        <translation>Avis important</translation>
    </message>
    <message id="IMPORTANT_NOTICE_MSG">
        <source>IMPORTANT_NOTICE_MSG</source>
        <translation>Les heures de prière sont calculées à partir de votre position et de la méthode de calcul choisie. Elles peuvent différer de quelques minutes de celles de votre mosquée : vérifiez-les auprès d’une source locale fiable.</translation>
    </message>
    <message id="INVITE_FRIENDS">
        <source>INVITE_FRIENDS</source>
        <translation>Inviter des amis</translation>
    </message>
    <message id="IPHONE_IPAD_APPS">
        <source>IPHONE_IPAD_APPS</source>
        <translation>Nos applications pour iPhone et iPad</translation>
    </message>
    <message id="ISHAA_FAJR">
        <source>ISHAA_FAJR</source>
        <translation>De l’Icha au Fajr</translation>
    </message>
    <message id="Indonesia">
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message id="Iraq, Sunni Endowment Diwan">
        <source>Iraq, Sunni Endowment Diwan</source>
        <translation>Irak, Diwan du Waqf sunnite</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Icha</translation>
    </message>
    <message id="Islamic Society of North America">
        <source>Islamic Society of North America</source>
        <translation>Société islamique d’Amérique du Nord</translation>
    </message>
    <message id="Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places">
        <source>Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places</source>
        <translation>Jordanie, ministère des Awqaf, des Affaires islamiques et des Lieux saints</translation>
    </message>
    <message id="Jumada al-Awwal">
        <source>Jumada al-Awwal</source>
        <translation>Joumada al-Oula</translation>
    </message>
    <message id="Jumada al-Thani">
        <source>Jumada al-Thani</source>
        <translation>Joumada ath-Thania</translation>
    </message>
    <message id="Jumu&apos;ah">
        <source>Jumu&apos;ah</source>
        <translation>Joumou’a</translation>
    </message>
    <message id="Kazakhstan, Kostanay Regional Mosque">
        <source>Kazakhstan, Kostanay Regional Mosque</source>
        <translation>Kazakhstan, Mosquée régionale de Kostanaï</translation>
    </message>
    <message id="Kuwait, Ministry of Awqaf and Islamic Affairs">
        <source>Kuwait, Ministry of Awqaf and Islamic Affairs</source>
        <translation>Koweït, ministère des Awqaf et des Affaires islamiques</translation>
    </message>
    <message id="LANGUAGE">
        <source>LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message id="LAST_LOCATION_USED_ENABLE_NETWORKING">
        <source>LAST_LOCATION_USED_ENABLE_NETWORKING</source>
        <translation>Dernière position connue utilisée. Activez le réseau pour la mettre à jour.</translation>
    </message>
    <message id="LATITUDE">
        <source>LATITUDE</source>
        <translation>Latitude</translation>
    </message>
    <message id="LINK_COPIED">
        <source>LINK_COPIED</source>
        <translation>Le lien est copié. Collez-le où vous voulez pour le partager.</translation>
    </message>
    <message id="LOCATE_AUTOMATICALLY">
        <source>LOCATE_AUTOMATICALLY</source>
        <translation>Me localiser automatiquement</translation>
    </message>
    <message id="LOCATION">
        <source>LOCATION</source>
        <translation>Position</translation>
    </message>
    <message id="LOCATION_BTN_FIRST">
        <source>LOCATION_BTN_FIRST</source>
        <translation>Réglages</translation>
    </message>
    <message id="LOCATION_BTN_SEC">
        <source>LOCATION_BTN_SEC</source>
        <translation>Plus tard</translation>
    </message>
    <message id="LOCATION_CHOSEN_MANUALLY">
        <source>LOCATION_CHOSEN_MANUALLY</source>
        <translation>Lieu choisi manuellement</translation>
    </message>
    <message id="LOCATION_DENIED">
        <source>LOCATION_DENIED</source>
        <translation>L’accès à votre position a été refusé. Vous pouvez l’autoriser dans les réglages.</translation>
    </message>
    <message id="LOCATION_MANUALLY">
        <source>LOCATION_MANUALLY</source>
        <translation>Saisissez le nom d’une ville</translation>
    </message>
    <message id="LOCATION_NO_FIX">
        <source>LOCATION_NO_FIX</source>
        <translation>Votre position est introuvable. Saisissez le nom de votre ville ci-dessus.</translation>
    </message>
    <message id="LOCATION_PERMISSION">
        <source>LOCATION_PERMISSION</source>
        <translation>Accès à la position</translation>
    </message>
    <message id="LOCATION_PROMPT_MSG">
        <source>LOCATION_PROMPT_MSG</source>
        <translation>Votre position sert à calculer les heures de prière et la qibla là où vous êtes.</translation>
    </message>
    <message id="LOCATION_PROMPT_TITLE">
        <source>LOCATION_PROMPT_TITLE</source>
        <translation>Autoriser Tuvalek à utiliser votre position ?</translation>
    </message>
    <message id="LONGITUDE">
        <source>LONGITUDE</source>
        <translation>Longitude</translation>
    </message>
    <message id="LOOK_CUSTOMIZATION">
        <source>LOOK_CUSTOMIZATION</source>
        <translation>Personnaliser l’apparence</translation>
    </message>
    <message id="Libya, Ministry of Endowments and Islamic Affairs">
        <source>Libya, Ministry of Endowments and Islamic Affairs</source>
        <translation>Libye, ministère des Wakfs et des Affaires islamiques</translation>
    </message>
    <message id="Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg">
        <source>Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg</source>
        <translation>Luxembourg, Centre culturel islamique du Grand-Duché de Luxembourg</translation>
    </message>
    <message id="M">
        <source>M</source>
        <translation>L</translation>
    </message>
    <message id="MAGHRIB_FAJR">
        <source>MAGHRIB_FAJR</source>
        <translation>Du Maghrib au Fajr</translation>
    </message>
    <message id="MAGHRIB_SHUROOQ">
        <source>MAGHRIB_SHUROOQ</source>
        <translation>Du Maghrib au Chourouk</translation>
    </message>
    <message id="MAKER_APP_HIJRI_DEFINITION">
        <source>MAKER_APP_HIJRI_DEFINITION</source>
        <translation>Dates hégiriennes et événements islamiques</translation>
    </message>
    <message id="MAKER_APP_QIBLA_DEFINITION">
        <source>MAKER_APP_QIBLA_DEFINITION</source>
        <translation>Trouvez la Qibla où que vous soyez</translation>
    </message>
    <message id="MAKER_APP_QURAN_DEFINITION">
        <source>MAKER_APP_QURAN_DEFINITION</source>
        <translation>Lisez et écoutez le Coran</translation>
    </message>
    <message id="MAKER_APP_TASBIH_DEFINITION">
        <source>MAKER_APP_TASBIH_DEFINITION</source>
        <translation>Comptez vos dhikr d’une simple touche</translation>
    </message>
    <message id="MANUAL">
        <source>MANUAL</source>
        <translation>Manuel</translation>
    </message>
    <message id="MENUBAR">
        <source>MENUBAR</source>
        <translation>Menu</translation>
    </message>
    <message id="MIDDLE_OF_THE_NIGHT_METHOD">
        <source>MIDDLE_OF_THE_NIGHT_METHOD</source>
        <translation>Milieu de la nuit</translation>
    </message>
    <message id="MON">
        <source>MON</source>
        <translation>LUN</translation>
    </message>
    <message id="MORE_THAN_480">
        <source>MORE_THAN_480</source>
        <translation>La durée ne peut pas dépasser 480 minutes.</translation>
    </message>
    <message id="MSG_ADJUST">
        <source>MSG_ADJUST</source>
        <translation>Ajustez la date de l’hégire d’un ou deux jours.</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message id="Malasia">
        <source>Malasia</source>
        <translation>Malaisie</translation>
    </message>
    <message id="Malasyia, Malaysian Islamic Development Department">
        <source>Malasyia, Malaysian Islamic Development Department</source>
        <translation>Malaisie, Département du développement islamique</translation>
    </message>
    <message id="Maldives, Ministry of Islamic Affaire">
        <source>Maldives, Ministry of Islamic Affaire</source>
        <translation>Maldives, ministère des Affaires islamiques</translation>
    </message>
    <message id="Morocco, Ministry of Endowments and Islamic Affairs">
        <source>Morocco, Ministry of Endowments and Islamic Affairs</source>
        <translation>Maroc, ministère des Habous et des Affaires islamiques</translation>
    </message>
    <message id="Muharram">
        <source>Muharram</source>
        <translation>Mouharram</translation>
    </message>
    <message id="Muscat, Oman">
        <source>Muscat, Oman</source>
        <translation>Mascate, Oman</translation>
    </message>
    <message id="Muslim World League (MWL)">
        <source>Muslim World League (MWL)</source>
        <translation>Ligue islamique mondiale (MWL)</translation>
    </message>
    <message id="NEW_FEATURES">
        <source>NEW_FEATURES</source>
        <translation>Nouveautés de cette version :</translation>
    </message>
    <message id="NEXT_PRAYER">
        <source>NEXT_PRAYER</source>
        <translation>Prochaine prière</translation>
    </message>
    <message id="NONE">
        <source>NONE</source>
        <translation>Aucun</translation>
    </message>
    <message id="NOTIFICATION_DENIED">
        <source>NOTIFICATION_DENIED</source>
        <translation>Les notifications sont désactivées : aucun adhan ne sera annoncé. Vous pouvez les autoriser dans les réglages.</translation>
    </message>
    <message id="NOTIFICATION_PERMISSION">
        <source>NOTIFICATION_PERMISSION</source>
        <translation>Notifications</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_MSG">
        <source>NOTIFICATION_PROMPT_MSG</source>
        <translation>Les notifications annoncent chaque adhan et vos rappels, avec leurs sons.</translation>
    </message>
    <message id="NOTIFICATION_PROMPT_TITLE">
        <source>NOTIFICATION_PROMPT_TITLE</source>
        <translation>Autoriser Tuvalek à envoyer des notifications ?</translation>
    </message>
    <message id="NOT_ADJUSTED">
        <source>NOT_ADJUSTED</source>
        <translation>Non ajusté</translation>
    </message>
    <message id="NO_CITY_FOUND">
        <source>NO_CITY_FOUND</source>
        <translation>Aucune ville trouvée sous ce nom.</translation>
    </message>
    <message id="NO_MAIL_PROGRAM">
        <source>NO_MAIL_PROGRAM</source>
        <translation>Aucun logiciel de messagerie n’est configuré sur cet ordinateur. Vous pouvez nous écrire à cette adresse :</translation>
    </message>
    <message id="NO_MAIL_PROGRAM_FOR_LINK">
        <source>NO_MAIL_PROGRAM_FOR_LINK</source>
        <translation>Aucun logiciel de messagerie n’est configuré sur cet ordinateur. Copiez plutôt le lien.</translation>
    </message>
    <message id="NO_REMINDERS">
        <source>NO_REMINDERS</source>
        <translation>Aucun rappel pour l’instant</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ON">
        <source>ON</source>
        <translation>Activé</translation>
    </message>
    <message id="ONE_SEVENTH_OF_THE_NIGHT_METHOD">
        <source>ONE_SEVENTH_OF_THE_NIGHT_METHOD</source>
        <translation>Un septième de la nuit</translation>
    </message>
    <message id="OR">
        <source>OR</source>
        <translation>Ou</translation>
    </message>
    <message id="OUR_WEBSITE">
        <source>OUR_WEBSITE</source>
        <translation>Notre site web</translation>
    </message>
    <message id="Oman, Ministry of Endowments and Religious Affairs">
        <source>Oman, Ministry of Endowments and Religious Affairs</source>
        <translation>Oman, ministère des Wakfs et des Affaires religieuses</translation>
    </message>
    <message id="PAYER_TIMES_CALCULATION_METHOD">
        <source>PAYER_TIMES_CALCULATION_METHOD</source>
        <translation>Méthode de calcul</translation>
    </message>
    <message id="PERSISTENT_NOTIFICATION">
        <source>PERSISTENT_NOTIFICATION</source>
        <translation>Notification permanente</translation>
    </message>
    <message id="POSITION_NOT_FOUND">
        <source>POSITION_NOT_FOUND</source>
        <translation>Votre position est introuvable</translation>
    </message>
    <message id="PRAYER_TIMES">
        <source>PRAYER_TIMES</source>
        <translation>Heures de prière</translation>
    </message>
    <message id="PRAYER_TIMES_CALCULATION">
        <source>PRAYER_TIMES_CALCULATION</source>
        <translation>Calcul des heures de prière</translation>
    </message>
    <message id="PROCEED">
        <source>PROCEED</source>
        <translation>Continuer</translation>
    </message>
    <message id="Palestine, The Ministry of Awqaf and Religious Affairs">
        <source>Palestine, The Ministry of Awqaf and Religious Affairs</source>
        <translation>Palestine, ministère des Awqaf et des Affaires religieuses</translation>
    </message>
    <message id="Prayer Times Calculation Method">
        <source>Prayer Times Calculation Method</source>
        <translation>Méthode de calcul</translation>
    </message>
    <message id="QIBLA">
        <source>QIBLA</source>
        <translation>Qibla</translation>
    </message>
    <message id="QIBLA_NO_HEADING_SENSOR">
        <source>QIBLA_NO_HEADING_SENSOR</source>
        <translation>Cet appareil n’a pas de boussole. L’orientation de la Qibla ci-dessous est mesurée depuis le nord géographique.</translation>
    </message>
    <message id="QIBLA_NO_PLACE">
        <source>QIBLA_NO_PLACE</source>
        <translation>Aucun lieu n’est encore défini : choisissez votre position pour trouver la Qibla.</translation>
    </message>
    <message id="Qatar Calendar House">
        <source>Qatar Calendar House</source>
        <translation>Qatar, Maison du calendrier</translation>
    </message>
    <message id="RATE_APP">
        <source>RATE_APP</source>
        <translation>Noter l’application</translation>
    </message>
    <message id="RECENT_LOCATIONS">
        <source>RECENT_LOCATIONS</source>
        <translation>Lieux récents</translation>
    </message>
    <message id="REMINDERS">
        <source>REMINDERS</source>
        <translation>Rappels</translation>
    </message>
    <message id="REMINDERS_VIEW_MSG">
        <source>REMINDERS_VIEW_MSG</source>
        <translation>Touchez + pour ajouter un rappel avant ou après l’adhan des prières de votre choix.</translation>
    </message>
    <message id="REPORT_ISSUE">
        <source>REPORT_ISSUE</source>
        <translation>Signaler un problème</translation>
    </message>
    <message id="REQUEST_CONTACT_US">
        <source>REQUEST_CONTACT_US</source>
        <translation>Une question, une suggestion ou un problème ? Écrivez-nous :</translation>
    </message>
    <message id="RESET">
        <source>RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="Rabi al-Awwal">
        <source>Rabi al-Awwal</source>
        <translation>Rabia al-Awal</translation>
    </message>
    <message id="Rabi al-Thani">
        <source>Rabi al-Thani</source>
        <translation>Rabia ath-Thani</translation>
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
        <translation>Rappels</translation>
    </message>
    <message id="Repeat On">
        <source>Repeat On</source>
        <translation>Répéter le</translation>
    </message>
    <message id="Russia mufties Council">
        <source>Russia mufties Council</source>
        <translation>Russie, Conseil des muftis</translation>
    </message>
    <message id="S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="SAME_HOUR">
        <source>SAME_HOUR</source>
        <translation>Même heure</translation>
    </message>
    <message id="SAT">
        <source>SAT</source>
        <translation>SAM</translation>
    </message>
    <message id="SAVE">
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_15_DAYS">
        <source>SAVE_PRAYER_TIMES_15_DAYS</source>
        <translation>Les 15 prochains jours</translation>
    </message>
    <message id="SAVE_PRAYER_TIMES_7_DAYS">
        <source>SAVE_PRAYER_TIMES_7_DAYS</source>
        <translation>Les 7 prochains jours</translation>
    </message>
    <message id="SEARCH_YOUR_CITY">
        <source>SEARCH_YOUR_CITY</source>
        <translation>Touchez ici pour rechercher votre ville.</translation>
    </message>
    <message id="SEND_EMAIL">
        <source>SEND_EMAIL</source>
        <translation>Nous envoyer un e-mail</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Réglages</translation>
    </message>
    <message id="SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW">
        <source>SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW</source>
        <translation>Réglez vous-même le décalage UTC avec les options ci-dessous.</translation>
    </message>
    <message id="SHAFII_MALIKI_HANBALI">
        <source>SHAFII_MALIKI_HANBALI</source>
        <translation>Chafiite, malikite, hanbalite</translation>
    </message>
    <message id="SHARE_COPY_LINK">
        <source>SHARE_COPY_LINK</source>
        <translation>Copier le lien</translation>
    </message>
    <message id="SHARE_OPEN_LINK">
        <source>SHARE_OPEN_LINK</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message id="SHARE_SEND_BY_MAIL">
        <source>SHARE_SEND_BY_MAIL</source>
        <translation>L’envoyer par e-mail</translation>
    </message>
    <message id="SHOULD_ENTER_HOURS">
        <source>SHOULD_ENTER_HOURS</source>
        <translation>La durée ne peut pas dépasser 8 heures.</translation>
    </message>
    <message id="STOPPING_ATHAN">
        <source>STOPPING_ATHAN</source>
        <translation>Arrêter l’adhan</translation>
    </message>
    <message id="SUGGEST_FEATURE">
        <source>SUGGEST_FEATURE</source>
        <translation>Suggérer une fonctionnalité</translation>
    </message>
    <message id="SUN">
        <source>SUN</source>
        <translation>DIM</translation>
    </message>
    <message id="SU_SHORT">
        <source>SU_SHORT</source>
        <translation>D</translation>
    </message>
    <message id="Safar">
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message id="Shaban">
        <source>Shaban</source>
        <translation>Chaabane</translation>
    </message>
    <message id="Shawwal">
        <source>Shawwal</source>
        <translation>Chawwal</translation>
    </message>
    <message id="Soft bell">
        <source>Soft bell</source>
        <translation>Cloche douce</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message id="South Korea">
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message id="Su">
        <source>Su</source>
        <translation>D</translation>
    </message>
    <message id="Sudan, The Ministry of Endowments and Guidance">
        <source>Sudan, The Ministry of Endowments and Guidance</source>
        <translation>Soudan, ministère des Wakfs et de l’Orientation</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Chourouk</translation>
    </message>
    <message id="Switzerland, Islamic Center of Geneva">
        <source>Switzerland, Islamic Center of Geneva</source>
        <translation>Suisse, Centre islamique de Genève</translation>
    </message>
    <message id="Syria, Hashemi Calendar">
        <source>Syria, Hashemi Calendar</source>
        <translation>Syrie, calendrier hachémite</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>Ma</translation>
    </message>
    <message id="TERMS_PRIVACY">
        <source>TERMS_PRIVACY</source>
        <translation>Conditions d’utilisation et politique de confidentialité</translation>
    </message>
    <message id="TERMS_USE_PRIVACY">
        <source>TERMS_USE_PRIVACY</source>
        <translation>Conditions d’utilisation et confidentialité</translation>
    </message>
    <message id="THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES">
        <source>THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES</source>
        <translation>L’ajustement s’applique à toutes les villes</translation>
    </message>
    <message id="THIS_SUNRISE">
        <source>THIS_SUNRISE</source>
        <translation>Le soleil se lève.</translation>
    </message>
    <message id="THU">
        <source>THU</source>
        <translation>JEU</translation>
    </message>
    <message id="TH_SHORT">
        <source>TH_SHORT</source>
        <translation>J</translation>
    </message>
    <message id="TIMEZONE">
        <source>TIMEZONE</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message id="TIMEZONE_AND_DST_SETTINGS">
        <source>TIMEZONE_AND_DST_SETTINGS</source>
        <translation>Fuseau horaire et heure d’été</translation>
    </message>
    <message id="TIMEZONE_IS_DETECTED_AUTOMATICALLY">
        <source>TIMEZONE_IS_DETECTED_AUTOMATICALLY</source>
        <translation>Le fuseau horaire est détecté automatiquement d’après votre position.</translation>
    </message>
    <message id="TIMEZONE_SETTINGS">
        <source>TIMEZONE_SETTINGS</source>
        <translation>Réglages du fuseau horaire</translation>
    </message>
    <message id="TIME_CAL_PROG">
        <source>TIME_CAL_PROG</source>
        <translation>Calcul des heures de prière…</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>TIME_FORMAT</source>
        <translation>Format de l’heure</translation>
    </message>
    <message id="TIMING_ADJUSTMENTS">
        <source>TIMING_ADJUSTMENTS</source>
        <translation>• Des horaires de prière plus précis</translation>
    </message>
    <message id="TITLE_ALERT_HIJIRI_USER">
        <source>TITLE_ALERT_HIJIRI_USER</source>
        <translation>Correction de la date hégirienne</translation>
    </message>
    <message id="TUE">
        <source>TUE</source>
        <translation>MAR</translation>
    </message>
    <message id="TURN_ON_NOW">
        <source>TURN_ON_NOW</source>
        <translation>Activer maintenant</translation>
    </message>
    <message id="TURN_ON_SCHEDULED">
        <source>TURN_ON_SCHEDULED</source>
        <translation>Programmé</translation>
    </message>
    <message id="TUVALEK_BIG_DEFINITION">
        <source>TUVALEK_BIG_DEFINITION</source>
        <translation>Tuvalek vous donne les horaires de prière de l’endroit où vous êtes, où que vous soyez, avec l’adhan et des rappels à chaque prière, le temps restant jusqu’à la suivante, le calendrier hégirien et les événements islamiques, la direction de la Qibla et les horaires des villes de votre choix. Les horaires sont calculés sur votre ordinateur selon la méthode de calcul de votre pays, que vous pouvez changer dans les réglages.</translation>
    </message>
    <message id="TUVALEK_DEFINITION">
        <source>TUVALEK_DEFINITION</source>
        <translation>Horaires de prière, adhan et Qibla</translation>
    </message>
    <message id="Tajikistan, Islamic Centre of Republic of Tajikistan">
        <source>Tajikistan, Islamic Centre of Republic of Tajikistan</source>
        <translation>Tadjikistan, Centre islamique de la République du Tadjikistan</translation>
    </message>
    <message id="Th">
        <source>Th</source>
        <translation>J</translation>
    </message>
    <message id="There are no Reminders to delete">
        <source>There are no Reminders to delete</source>
        <translation>Il n’y a aucun rappel à supprimer.</translation>
    </message>
    <message id="There are no World City to delete">
        <source>There are no World City to delete</source>
        <translation>Il n’y a aucune ville du monde à supprimer</translation>
    </message>
    <message id="Time">
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message id="Timing">
        <source>Timing</source>
        <translation>Moment</translation>
    </message>
    <message id="Today">
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="Tunisia, Ministry of Religious">
        <source>Tunisia, Ministry of Religious</source>
        <translation>Tunisie, ministère des Affaires religieuses</translation>
    </message>
    <message id="Turkey, Presidency of Religious Affairs">
        <source>Turkey, Presidency of Religious Affairs</source>
        <translation>Turquie, Présidence des affaires religieuses</translation>
    </message>
    <message id="UNNAMED_REMINDER">
        <source>UNNAMED_REMINDER</source>
        <translation>Rappel sans nom</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>Format 12 heures (1:00 PM)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>Format 24 heures (13:00)</translation>
    </message>
    <message id="UTC_OFFSET_AUTO">
        <source>UTC_OFFSET_AUTO</source>
        <translation>Décalage UTC automatique</translation>
    </message>
    <message id="United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General">
        <source>United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai United Arab Emirates, General</source>
        <translation>Émirats arabes unis, Département des affaires islamiques et de l’action caritative de Dubaï</translation>
    </message>
    <message id="United Kingdom, Birmingham Central Mosque">
        <source>United Kingdom, Birmingham Central Mosque</source>
        <translation>Royaume-Uni, Mosquée centrale de Birmingham</translation>
    </message>
    <message id="United Kingdom, Islamic Culture Center of Blackburn">
        <source>United Kingdom, Islamic Culture Center of Blackburn</source>
        <translation>Royaume-Uni, Centre culturel islamique de Blackburn</translation>
    </message>
    <message id="United Kingdom, London Central Mosque">
        <source>United Kingdom, London Central Mosque</source>
        <translation>Royaume-Uni, Mosquée centrale de Londres</translation>
    </message>
    <message id="University of Islamic Sciences,Karachi">
        <source>University of Islamic Sciences,Karachi</source>
        <translation>Université des sciences islamiques, Karachi</translation>
    </message>
    <message id="VALUE_ADJUSTEMENT_HIJRI" numerus="yes">
        <source>VALUE_ADJUSTEMENT_HIJRI</source>
        <translation>
            <numerusform>jour de correction de la date hégirienne</numerusform>
            <numerusform>jours de correction de la date hégirienne</numerusform>
        </translation>
    </message>
    <message id="VOLUME">
        <source>VOLUME</source>
        <translation>Réglages de l’adhan</translation>
    </message>
    <message id="W">
        <source>W</source>
        <translation>Me</translation>
    </message>
    <message id="WED">
        <source>WED</source>
        <translation>MER</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>Villes du monde</translation>
    </message>
    <message id="You enter 0 in time">
        <source>You enter 0 in time</source>
        <translation>Veuillez saisir un nombre entier supérieur à 0.</translation>
    </message>
    <message id="after">
        <source>after</source>
        <translation>après</translation>
    </message>
    <message id="before">
        <source>before</source>
        <translation>avant</translation>
    </message>
    <message id="hours">
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message id="minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="CALCULATION_METHOD_LINE">
        <source>Method: %1</source>
        <translation>Méthode : %1</translation>
    </message>
    <message id="ASR_MADHHAB_LINE">
        <source>Madhhab: %1</source>
        <translation>Madhhab : %1</translation>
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
        <translation>%1 h %2 min</translation>
    </message>
    <message id="CREDITS">
        <source>CREDITS</source>
        <translation>Crédits et licences</translation>
    </message>
    <message id="CREDITS_CITIES">
        <source>CREDITS_CITIES</source>
        <translation>La base des villes est construite à partir des données GeoNames (geonames.org), sous licence Creative Commons Attribution 4.0 (CC BY 4.0).</translation>
    </message>
    <message id="CREDITS_FONTS">
        <source>CREDITS_FONTS</source>
        <translation>Polices : Roboto (licence Apache 2.0) ; Rubik et Noto Sans Arabic (SIL Open Font License 1.1).</translation>
    </message>
    <message id="SETTINGS_CANNOT_BE_SAVED">
        <source>SETTINGS_CANNOT_BE_SAVED</source>
        <translation>Impossible d’enregistrer les réglages</translation>
    </message>
    <message id="SETTINGS_READ_ONLY">
        <source>SETTINGS_READ_ONLY</source>
        <translation>Vos réglages sont bien utilisés, mais le fichier des réglages ou son dossier est en lecture seule. Les modifications que vous faites sont conservées et enregistrées dès qu’il pourra de nouveau être écrit ; elles ne seraient perdues que si l’application se fermait avant.</translation>
    </message>
    <message id="SETTINGS_DISK_FULL">
        <source>SETTINGS_DISK_FULL</source>
        <translation>Vos réglages sont bien utilisés, mais le disque est plein. Les modifications que vous faites sont conservées et enregistrées dès qu’il y aura de nouveau de la place ; elles ne seraient perdues que si l’application se fermait avant. Libérez de l’espace pour qu’elles soient enregistrées.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED">
        <source>SETTINGS_NOT_SAVED</source>
        <translation>Le fichier des réglages ne peut pas être écrit pour l’instant. Les modifications que vous faites sont conservées et enregistrées dès que ce sera possible ; elles ne seraient perdues que si l’application se fermait avant.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_TITLE">
        <source>SETTINGS_FILE_DAMAGED_TITLE</source>
        <translation>Fichier des réglages endommagé</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT">
        <source>SETTINGS_FILE_DAMAGED_KEPT</source>
        <translation>Votre fichier des réglages était endommagé. Les réglages encore lisibles ont été conservés (%1 au total) ; d’autres sont peut-être revenus à leur valeur par défaut. Le fichier endommagé a été mis de côté.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ</source>
        <translation>Votre fichier des réglages était endommagé et rien n’a pu en être lu : l’application repart de zéro. Le fichier endommagé a été mis de côté.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE</source>
        <translation>Votre fichier des réglages était endommagé et rien n’a pu en être lu : l’application repart de zéro. Le fichier endommagé est toujours à sa place, car son dossier ne peut pas être écrit ; il sera mis de côté et vos réglages enregistrés dès que le dossier pourra être écrit.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE</source>
        <translation>Votre fichier des réglages était endommagé. Les réglages encore lisibles sont utilisés (%1 au total) ; d’autres sont peut-être revenus à leur valeur par défaut. Le fichier endommagé est toujours à sa place, car son dossier ne peut pas être écrit ; il sera mis de côté et vos réglages enregistrés dès que le dossier pourra être écrit.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_KEPT_IN_USE">
        <source>SETTINGS_FILE_DAMAGED_KEPT_IN_USE</source>
        <translation>Votre fichier des réglages était endommagé. Les réglages encore lisibles sont utilisés (%1 au total) ; d’autres sont peut-être revenus à leur valeur par défaut.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH">
        <source>SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH</source>
        <translation>Votre fichier des réglages était endommagé et rien n’a pu en être lu : l’application repart de zéro.</translation>
    </message>
    <message id="SETTINGS_FILE_DAMAGED_PLACE_LOST">
        <source>SETTINGS_FILE_DAMAGED_PLACE_LOST</source>
        <translation>Votre lieu n’a pas pu être récupéré et doit être choisi de nouveau : l’écran de choix du lieu s’ouvrira dès que vous fermerez ce message.</translation>
    </message>
    <message id="SETTINGS_NOT_SAVED_THIS_SESSION">
        <source>SETTINGS_NOT_SAVED_THIS_SESSION</source>
        <translation>Le fichier des réglages ne peut pas être utilisé : les modifications faites maintenant seront perdues à la fermeture de l’application.</translation>
    </message>
    <message id="CITIES_DATABASE_UNREADABLE">
        <source>CITIES_DATABASE_UNREADABLE</source>
        <translation>La liste des villes est illisible : aucune ville ne peut être trouvée. Votre lieu et vos heures de prière restent inchangés.</translation>
    </message>
    <message id="STORED_PLACE_UNREADABLE">
        <source>STORED_PLACE_UNREADABLE</source>
        <translation>Votre lieu enregistré est illisible. Choisissez de nouveau votre lieu pour que les heures de prière puissent être calculées.</translation>
    </message>
    <message id="PLACE_METHOD_NOT_LOOKED_UP">
        <source>PLACE_METHOD_NOT_LOOKED_UP</source>
        <translation>La méthode de calcul de %1 n’a pas pu être trouvée, car la liste des villes est illisible. Ses heures de prière sont calculées avec la méthode utilisée jusqu’ici : %2.</translation>
    </message>
    <message id="FROM_MAKER">
        <source>FROM_MAKER</source>
        <translation>par</translation>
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
        <translation>O</translation>
    </message>
    <message id="PERMISSIONS">
        <source>PERMISSIONS</source>
        <translation>Autorisations</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE</source>
        <translation>L’adhan seulement quand Tuvalek est ouvert</translation>
    </message>
    <message id="NOTIFICATIONS_ONLY_WHILE_OPEN">
        <source>NOTIFICATIONS_ONLY_WHILE_OPEN</source>
        <translation>Le fichier des notifications ne peut pas être ouvert pour l’instant : le service en arrière-plan ne peut donc pas lire les adhans et les rappels programmés. Tant qu’il ne peut pas l’être, ils ne retentissent que lorsque Tuvalek est ouvert. Tuvalek réessaie chaque minute.</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE_TITLE">
        <source>NOTIFICATIONS_NEWER_STORE_TITLE</source>
        <translation>Impossible de programmer l’adhan</translation>
    </message>
    <message id="NOTIFICATIONS_NEWER_STORE">
        <source>NOTIFICATIONS_NEWER_STORE</source>
        <translation>Le fichier des notifications a été écrit par une version plus récente de Tuvalek. Cette version ne modifie pas ce fichier : elle ne peut donc pas y programmer les adhans et les rappels. Utilisez la version plus récente de Tuvalek pour qu’ils retentissent.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_TITLE">
        <source>NOTIFICATIONS_NOT_ARMED_TITLE</source>
        <translation>Impossible de programmer l’adhan</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED">
        <source>NOTIFICATIONS_NOT_ARMED</source>
        <translation>Le fichier des notifications ne peut pas être écrit pour l’instant : les adhans et les rappels des prochains jours ne peuvent donc pas être programmés. Ils le seront dès qu’il pourra être écrit ; d’ici là, l’adhan ne retentit que lorsque Tuvalek est ouvert.</translation>
    </message>
    <message id="NOTIFICATIONS_NOT_ARMED_EITHER">
        <source>NOTIFICATIONS_NOT_ARMED_EITHER</source>
        <translation>Les adhans et les rappels des prochains jours ne peuvent pas non plus être programmés : ils le seront dès que les fichiers pourront être écrits ; d’ici là, l’adhan ne retentit que lorsque Tuvalek est ouvert.</translation>
    </message>
    <message id="WORLD_CITY_NO_SLOT_LEFT">
        <source>WORLD_CITY_NO_SLOT_LEFT</source>
        <translation>Impossible d’ajouter %1 : le fichier des réglages n’a plus de place pour une autre ville du monde.</translation>
    </message>
</context>
</TS>
