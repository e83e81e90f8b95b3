// The Software category: its pages in catalogue order, each tweak with its
// read side and its on and off lists, exactly as the program writes them.
#include "tweaks/category_tables.h"

namespace tweaks {
namespace {

// clang-format off
// One tweak is four lines, its heading, its read and its two lists.

namespace software {

// Declares, as constant data, the sixteen pages of the Software category; each page is a flat
// Entry array that names a registry key and value, the text a read expects, and the writes made by
// the On and Off branches. Each page sits in its own namespace, so the short key names K1, K2 and
// so on restart per page and a name means something different in each. Several key paths recur
// across pages, sometimes with the same value name, so one tweak can change what another page
// reads. kSoftwarePages then pairs each page title with its Fill and Apply names and its array, a
// static_assert checks that list for Category::kSoftware while compiling, and SoftwarePages is the
// one way other files reach it.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\ASP\\Parameters"};
// In this page, and in every tweak of the file, the text that ReadValue expects is the value On
// writes, spelled as text: On sets UsePassiveFtpMode to DWORD 1 and the read expects "1". Nothing
// in the types ties the two together, so a change to one On value must be copied into its read
// string by hand.
constexpr Key K2{HKLM, "SOFTWARE\\Symantec\\LiveUpdate\\Preferences"};
// The Norton Utilities tweak stores DisableSplashScreen as a kSz string "1" or "0", while the
// Norton AntiVirus tweak under K4 stores a value with the same name as a DWORD, so the type
// follows the key and not the value name.
constexpr Key K3{HKLM, "SOFTWARE\\Symantec\\Norton Utilities"};
// Clinic subkey under Norton AntiVirus; its DisableSplashScreen is a DWORD, on at 1 and off at 0,
// read as "1".
constexpr Key K4{HKLM, "SOFTWARE\\Symantec\\Norton AntiVirus\\Clinic"};
// This is the only HKCU key in this page; K1 to K4 are all HKLM. The ICQ tweak reads and writes a
// string named DisableSplashScreen here, on at "No" and off at "Yes", the reverse of the 1 and 0
// pattern the other four tweaks use.
constexpr Key K5{HKCU, "Software\\Mirabilis\\ICQ\\DefaultPrefs"};

// FillSoftware, ApplySoftware: "Software"
constexpr Entry kSoftware[] = {
    Tweak("EnaASPBrowserBuff", "Enable Active Server Pages Browser Buffering ", "All Windows"),
    ReadValue(K1, "BufferingOn", kDword, "1"),
    On, Set(K1, "BufferingOn", kDword, 1),
    Off, Set(K1, "BufferingOn", kDword, 0),
    Tweak("EnaSymaLivUpPssFTP", "Enable Symantec Live Update to Use Passive FTP ", "All Windows"),
    ReadValue(K2, "UsePassiveFtpMode", kDword, "1"),
    On, Set(K2, "UsePassiveFtpMode", kDword, 1),
    Off, Set(K2, "UsePassiveFtpMode", kDword, 0),
    Tweak("DisNortonUtiSplasScreen", "Disable the Norton Utilities Splash Screen ", "All Windows"),
    ReadValue(K3, "DisableSplashScreen", kSz, "1"),
    On, Set(K3, "DisableSplashScreen", kSz, "1"),
    Off, Set(K3, "DisableSplashScreen", kSz, "0"),
    Tweak("DisNortonAntiSplachscren", "Disable the Norton AntiVirus Splash Screen", "All Windows"),
    ReadValue(K4, "DisableSplashScreen", kDword, "1"),
    On, Set(K4, "DisableSplashScreen", kDword, 1),
    Off, Set(K4, "DisableSplashScreen", kDword, 0),
    Tweak("DisICQAutoUpdate", "Disable ICQ Auto Update ", "All Windows"),
    ReadValue(K5, "DisableSplashScreen", kSz, "No"),
    On, Set(K5, "DisableSplashScreen", kSz, "No"),
    Off, Set(K5, "DisableSplashScreen", kSz, "Yes"),
};

}  // namespace software

namespace internet_explorer {

// Five tweaks of this page share this key, each with its own value name. The same HKCU path is K4
// in ie_appearance, K1 in ie_search_features and K5 in windows_ce, so four pages write into one
// registry key. AllowWindowReuse is inverted: the "open in a new window" tweak is on when it holds
// 0.
constexpr Key K1{HKCU, "Software\\Microsoft\\Internet Explorer\\Main"};
// The only HKCR key of this page: the path is the file extension itself, with no subkey. On stores
// the string "Imaging.Document" and the read expects that exact text.
constexpr Key K2{HKCR, ".tif"};
// Policy path for the picture toolbar. The "show" tweak is on when MyPics_Hoverbar is DWORD 0 and
// off at 1, so the read expects "0".
constexpr Key K3{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer\\PhotoSupport"};
// The value name "Append Completion" contains a space and is passed as written; it is stored as a
// kSz string, "Yes" for on and "No" for off.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\AutoComplete"};
// Same HKCU path as K5 in ie_security and K6 in windows_ce. Those pages write
// DisableCachingOfSSLPages and ClearTypeText here, and this page writes IsTextPlainHonored.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// The key and the value share the name BrowseNewProcess: the value sits inside the key of the same
// name, stored as a string with "Yes" for on.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\BrowseNewProcess"};
// Same HKCU path as K5 in ie_appearance and K8 in ie_security. This page uses it only for
// NoInternetIcon, a DWORD set to 1 for on.
constexpr Key K7{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// K8 and K9 differ only by the "-" in front of the brace in the last segment. An edit to the class
// id has to be made in both, or On and Off stop acting on the same pair of keys.
constexpr Key K8{HKLM, "SOFTWARE\\Microsoft\\Internet Explorer\\Extensions\\-{FB5F1910-F110-11d2-BB9E-00C04F795683}"};
// On deletes this key before creating K8, and Off deletes K8 before creating this key again. When
// both calls succeed, only one of the two keys exists afterwards, and ReadKeyExists on K8 tells
// which.
constexpr Key K9{HKLM, "SOFTWARE\\Microsoft\\Internet Explorer\\Extensions\\{FB5F1910-F110-11d2-BB9E-00C04F795683}"};

// FillInternetExplorer, ApplyInternetExplorer: "Internet Explorer"
constexpr Entry kInternetExplorer[] = {
    Tweak("DisIEHTMLSourEdit", "Disable the Internet Explorer HTML Source Editor Check ", "All Windows"),
    ReadValue(K1, "CheckDocumentForProgID", kSz, "No"),
    On, Set(K1, "CheckDocumentForProgID", kSz, "No"),
    Off, Set(K1, "CheckDocumentForProgID", kSz, "Yes"),
    Tweak("OPenIESHorNewWin", "Open Internet Explorer Shortcuts in a New Window", "All Windows"),
    ReadValue(K1, "AllowWindowReuse", kDword, "0"),
    On, Set(K1, "AllowWindowReuse", kDword, 0),
    Off, Set(K1, "AllowWindowReuse", kDword, 1),
    // A value literally named "(Default)", not the key's unnamed value; off empties it.
    Tweak("OpenTIFImage", "Open TIF Images with Internet Explorer", "All Windows"),
    ReadValue(K2, "(Default)", kSz, "Imaging.Document"),
    On, Set(K2, "(Default)", kSz, "Imaging.Document"),
    Off, Set(K2, "(Default)", kSz, ""),
    Tweak("ShowMyPicTOOIE", "Show My Pictures Toolbar in Internet Explorer ", "All Windows"),
    ReadValue(K3, "MyPics_Hoverbar", kDword, "0"),
    On, Set(K3, "MyPics_Hoverbar", kDword, 0),
    Off, Set(K3, "MyPics_Hoverbar", kDword, 1),
    Tweak("EnaAutoCompMode", "Enable Auto Complete Mode ", "All Windows"),
    ReadValue(K4, "Append Completion", kSz, "Yes"),
    On, Set(K4, "Append Completion", kSz, "Yes"),
    Off, Set(K4, "Append Completion", kSz, "No"),
    Tweak("EnaForPlanText", "Enable Force Plain Text Format in Internet Explorer", "All Windows"),
    ReadValue(K5, "IsTextPlainHonored", kDword, "1"),
    On, Set(K5, "IsTextPlainHonored", kDword, 1),
    Off, Set(K5, "IsTextPlainHonored", kDword, 0),
    Tweak("LaunBroWinSepProc", "Launch Browser Windows in a Separate Process", "All Windows"),
    ReadValue(K6, "BrowseNewProcess", kSz, "Yes"),
    On, Set(K6, "BrowseNewProcess", kSz, "Yes"),
    Off, Set(K6, "BrowseNewProcess", kSz, "No"),
    Tweak("HideIEIconDesk", "Hide the Internet Explorer Icon from Desktop", "All Windows"),
    ReadValue(K7, "NoInternetIcon", kDword, "1"),
    On, Set(K7, "NoInternetIcon", kDword, 1),
    Off, Set(K7, "NoInternetIcon", kDword, 0),
    // Renames the extension key to a "-" marker key and back; on while the marker exists.
    Tweak("RemWinMessIE", "Remove Windows Messenger from Internet Explorer", "All Windows"),
    ReadKeyExists(K8, "True"),
    On, DeleteKey(K9), CreateKey(K8),
    Off, DeleteKey(K8), CreateKey(K9),
    Tweak("ConIEScriptDeb", "Control the Internet Explorer Script Debugger ", "All Windows"),
    ReadValue(K1, "Disable Script Debugger", kSz, "yes"),
    On, Set(K1, "Disable Script Debugger", kSz, "yes"),
    Off, Set(K1, "Disable Script Debugger", kSz, "no"),
    Tweak("DisIEUpdates", "Disable Internet Explorer Updates", "All Windows"),
    ReadValue(K1, "NoUpdateCheck", kDword, "1"),
    On, Set(K1, "NoUpdateCheck", kDword, 1),
    Off, Set(K1, "NoUpdateCheck", kDword, 0),
    Tweak("DisIEDownNoti", "Disable Internet Explorer Download Notification", "All Windows"),
    ReadValue(K1, "NotifyDownloadComplete", kSz, "no"),
    On, Set(K1, "NotifyDownloadComplete", kSz, "no"),
    Off, Set(K1, "NotifyDownloadComplete", kSz, "yes"),
};

}  // namespace internet_explorer

namespace ie_appearance {

// The root Internet Explorer key under HKCU. The "Shortcut to" label tweak writes the DWORD
// Show_FullURL, 1 for on and 0 for off.
constexpr Key K1{HKCU, "Software\\Microsoft\\Internet Explorer"};
// Toolbar subkey; the lock tweak writes the DWORD Locked, 1 for on and 0 for off, and the read
// expects "1".
constexpr Key K2{HKCU, "Software\\Microsoft\\Internet Explorer\\Toolbar"};
// Spelled "SOFTWARE" here and "Software" in K7 of ie_security. Registry key names are
// case-insensitive, so both name the same key; this page writes NoSplash in it and ie_security
// writes NoBrowserSaveWebComplete.
constexpr Key K3{HKCU, "SOFTWARE\\Policies\\Microsoft\\Internet Explorer\\Infodelivery\\Restrictions"};
// Six tweaks of this page use this key. The strings FavIntelliMenus, ShowGoButton and Enable
// AutoImageResize are on at "No" or "no", Friendly http errors is on at "Yes", and the DWORDs are
// on at 1. Each read string copies the case its On write uses.
constexpr Key K4{HKCU, "Software\\Microsoft\\Internet Explorer\\Main"};
// Policies\Explorer key shared with other pages. The button tweak writes DWORD 2 to each of its
// thirteen Btn_ values and 1 to SpecifyDefaultButtons for on, and 0 to all of them for off. Its
// read never looks at a Btn_ value.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillIEAppearance, ApplyIEAppearance: "Appearance"
constexpr Entry kIEAppearance[] = {
    Tweak("ShoIELinks", "Show 'Shortcut to'Label on Internet Explorer Links", "All Windows"),
    ReadValue(K1, "Show_FullURL", kDword, "1"),
    On, Set(K1, "Show_FullURL", kDword, 1),
    Off, Set(K1, "Show_FullURL", kDword, 0),
    Tweak("LockIEToolbar", "Lock the Internet Explorer Toolbars ", "All Windows"),
    ReadValue(K2, "Locked", kDword, "1"),
    On, Set(K2, "Locked", kDword, 1),
    Off, Set(K2, "Locked", kDword, 0),
    Tweak("DisIEExpSplaBar", "Disable the Internet Explorer Splash Screen ", "All Windows"),
    ReadValue(K3, "NoSplash", kDword, "1"),
    On, Set(K3, "NoSplash", kDword, 1),
    Off, Set(K3, "NoSplash", kDword, 0),
    Tweak("UsePersonaFavMen", "Use Personalized Favorites Menu ", "All Windows"),
    ReadValue(K4, "FavIntelliMenus", kSz, "No"),
    On, Set(K4, "FavIntelliMenus", kSz, "No"),
    Off, Set(K4, "FavIntelliMenus", kSz, "Yes"),
    Tweak("DisGoButtonIE", "Disable the Go Button in Internet Explorer ", "All Windows"),
    ReadValue(K4, "ShowGoButton", kSz, "no"),
    On, Set(K4, "ShowGoButton", kSz, "no"),
    Off, Set(K4, "ShowGoButton", kSz, "yes"),
    Tweak("ShoFrenHTTPErrMen", "Show Friendly HTTP Error Messages ", "All Windows"),
    ReadValue(K4, "Friendly http errors", kSz, "Yes"),
    On, Set(K4, "Friendly http errors", kSz, "Yes"),
    Off, Set(K4, "Friendly http errors", kSz, "No"),
    Tweak("DisExpIENewMen", "Disable Expanding Internet Explorer New Menu ", "All Windows"),
    ReadValue(K5, "NoExpandedNewMenu", kDword, "1"),
    On, Set(K5, "NoExpandedNewMenu", kDword, 1),
    Off, Set(K5, "NoExpandedNewMenu", kDword, 0),
    Tweak("AutoRezImIE", "Automatically Resize Images in Internet Explorer", "All Windows"),
    ReadValue(K4, "Enable AutoImageResize", kSz, "No"),
    On, Set(K4, "Enable AutoImageResize", kSz, "No"),
    Off, Set(K4, "Enable AutoImageResize", kSz, "Yes"),
    Tweak("UseSmothScrollIE", "Use Smooth Scrolling in Internet ", "All Windows"),
    ReadValue(K4, "SmoothScroll", kDword, "1"),
    On, Set(K4, "SmoothScroll", kDword, 1),
    Off, Set(K4, "SmoothScroll", kDword, 0),
    Tweak("ShoExpFavDisBox", "Show Expanded Add to Favorites Dialog Box", "All Windows"),
    ReadValue(K4, "AddToFavoritesExpanded", kDword, "1"),
    On, Set(K4, "AddToFavoritesExpanded", kDword, 1),
    Off, Set(K4, "AddToFavoritesExpanded", kDword, 0),
    // Fourteen values per branch; only "SpecifyDefaultButtons" is read.
    Tweak("DisIEBackButton", "Disable IE Toolbar Back,Forward,Search,Media,Refresh,History,Home,Edit Buttons, Etc...", "All Windows"),
    ReadValue(K5, "SpecifyDefaultButtons", kDword, "1"),
    On, Set(K5, "SpecifyDefaultButtons", kDword, 1), Set(K5, "Btn_Back", kDword, 2), Set(K5, "Btn_Forward", kDword, 2),
        Set(K5, "Btn_Stop", kDword, 2), Set(K5, "Btn_Refresh", kDword, 2), Set(K5, "Btn_Home", kDword, 2),
        Set(K5, "Btn_Search", kDword, 2), Set(K5, "Btn_History", kDword, 2), Set(K5, "Btn_Favorites", kDword, 2),
        Set(K5, "Btn_Print", kDword, 2), Set(K5, "Btn_Edit", kDword, 2), Set(K5, "Btn_PrintPreview", kDword, 2),
        Set(K5, "Btn_Fullscreen", kDword, 2), Set(K5, "Btn_Size", kDword, 2),
    Off, Set(K5, "SpecifyDefaultButtons", kDword, 0), Set(K5, "Btn_Back", kDword, 0), Set(K5, "Btn_Forward", kDword, 0),
        Set(K5, "Btn_Stop", kDword, 0), Set(K5, "Btn_Refresh", kDword, 0), Set(K5, "Btn_Home", kDword, 0),
        Set(K5, "Btn_Search", kDword, 0), Set(K5, "Btn_History", kDword, 0), Set(K5, "Btn_Favorites", kDword, 0),
        Set(K5, "Btn_Print", kDword, 0), Set(K5, "Btn_Edit", kDword, 0), Set(K5, "Btn_PrintPreview", kDword, 0),
        Set(K5, "Btn_Fullscreen", kDword, 0), Set(K5, "Btn_Size", kDword, 0),
};

}  // namespace ie_appearance

namespace ie_network_connections {

// Both tweaks on this key are inverted: EnableAutoProxyResultCache and MBCSServername are on at
// DWORD 0 and off at 1, so both reads expect "0".
constexpr Key K1{HKCU, "Software\\Policies\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// FTP key; "Use Web Based FTP" is a string value whose name contains spaces, on at "No" and off at
// "Yes".
constexpr Key K2{HKCU, "Software\\Microsoft\\Ftp"};

// FillIENetworkConnections, ApplyIENetworkConnections: "Network and Connections"
constexpr Entry kIENetworkConnections[] = {
    Tweak("DisIEAutoProxyCach", "Disable Internet Explorer Automatic Proxy Caching ", "All Windows"),
    ReadValue(K1, "EnableAutoProxyResultCache", kDword, "0"),
    On, Set(K1, "EnableAutoProxyResultCache", kDword, 0),
    Off, Set(K1, "EnableAutoProxyResultCache", kDword, 1),
    Tweak("ConnUniAddIE", "Connect to Unicode Addresses with Internet Explorer ", "All Windows"),
    ReadValue(K1, "MBCSServername", kDword, "0"),
    On, Set(K1, "MBCSServername", kDword, 0),
    Off, Set(K1, "MBCSServername", kDword, 1),
    Tweak("IEFTPMode", "Internet Explorer FTP Mode ", "All Windows"),
    ReadValue(K2, "Use Web Based FTP", kSz, "No"),
    On, Set(K2, "Use Web Based FTP", kSz, "No"),
    Off, Set(K2, "Use Web Based FTP", kSz, "Yes"),
};

}  // namespace ie_network_connections

namespace ie_search_features {

// Same HKCU path as Internet Explorer Main in the other pages. This page writes "Use Custom Search
// URL" as DWORD 0 for on, and "Use Search Asst" as the lowercase strings "no" and "yes".
constexpr Key K1{HKCU, "Software\\Microsoft\\Internet Explorer\\Main"};

// FillIESearchFeatures, ApplyIESearchFeatures: "Search Features"
constexpr Entry kIESearchFeatures[] = {
    Tweak("DisCusSearchIE", "Disable the Custom Search Page in Internet Explorer", "All Windows"),
    ReadValue(K1, "Use Custom Search URL", kDword, "0"),
    On, Set(K1, "Use Custom Search URL", kDword, 0),
    Off, Set(K1, "Use Custom Search URL", kDword, 1),
    Tweak("UseClassSearcIE", "Use Classic Search in Internet Explorer ", "All Windows"),
    ReadValue(K1, "Use Search Asst", kSz, "no"),
    On, Set(K1, "Use Search Asst", kSz, "no"),
    Off, Set(K1, "Use Search Asst", kSz, "yes"),
};

}  // namespace ie_search_features

namespace ie_security {

// Styles subkey; the local stylesheet tweak is on when "Use My Stylesheet" is DWORD 0 and off at
// 1.
constexpr Key K1{HKCU, "Software\\Microsoft\\Internet Explorer\\Styles"};
// Internet Explorer policy root under HKCU; DisableImportExportFavorites is a DWORD, on at 1 and
// off at 0.
constexpr Key K2{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer"};
// "{CLSID of the ActiveX control}" stands in the path as it is: no class id is put in its place.
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Internet Explorer\\ActiveX Compatibility\\{CLSID of the ActiveX control}"};
// Cache subkey; the "empty on exit" tweak is on when Persistent is DWORD 0 and off at 1, so its
// read expects "0".
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache"};
// Same HKCU path as K5 of internet_explorer. Here it carries only DisableCachingOfSSLPages, a
// DWORD set to 1 for on.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// One of three HKLM keys in this page, with K3 and K10. Security_HKLM_only is written under the
// machine hive, unlike the per-user policy keys around it.
constexpr Key K6{HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// Same key as K3 of ie_appearance, where the path is spelled with "SOFTWARE" in upper case; this
// page writes NoBrowserSaveWebComplete into it.
constexpr Key K7{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer\\Infodelivery\\Restrictions"};
// Policies\Explorer key, shared with internet_explorer and ie_appearance. Three tweaks here use
// it: NoToolbarCustomize, NoBandCustomize and NoFileUrl, each a DWORD set to 1 for on.
constexpr Key K8{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// The value name is the digit string "1803", passed as text like any other name. It is written as
// a DWORD, 3 for on and 0 for off, and the read expects "3".
constexpr Key K9{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Zones\\3"};
// HKLM ZoneMap Domains key. The value is a DWORD, 4 for on and 0 for off, so Off writes a 0 here
// and does not remove the value.
constexpr Key K10{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\ZoneMap\\Domains"};
// Toolbars\Restrictions policy key, used by four tweaks: NoToolbarOptions, NoAddressBar, NoToolBar
// and NoLinksBar, each a DWORD that is 1 for on and 0 for off.
constexpr Key K11{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer\\Toolbars\\Restrictions"};

// FillIESecurity, ApplyIESecurity: "IE Security"
constexpr Entry kIESecurity[] = {
    Tweak("DisLoalStylsheIE", "Disable Local Stylesheets in Internet Explorer", "All Windows"),
    ReadValue(K1, "Use My Stylesheet", kDword, "0"),
    On, Set(K1, "Use My Stylesheet", kDword, 0),
    Off, Set(K1, "Use My Stylesheet", kDword, 1),
    Tweak("ResImExIEStting", "Restrict Import and Export of Internet Explorer Settings", "All Windows"),
    ReadValue(K2, "DisableImportExportFavorites", kDword, "1"),
    On, Set(K2, "DisableImportExportFavorites", kDword, 1),
    Off, Set(K2, "DisableImportExportFavorites", kDword, 0),
    Tweak("ResActivXIE", "Restrict ActiveX Applets in Internet Explorer", "All Windows"),
    ReadValue(K3, "Compatibility Flags", kDword, "1024"),
    On, Set(K3, "Compatibility Flags", kDword, 1024),
    Off, Set(K3, "Compatibility Flags", kDword, 0),
    Tweak("EmptyIEonExit", "Empty Temporary Internet Files on Exit", "All Windows"),
    ReadValue(K4, "Persistent", kDword, "0"),
    On, Set(K4, "Persistent", kDword, 0),
    Off, Set(K4, "Persistent", kDword, 1),
    Tweak("DisCahSecWebPages", "Disable Caching of Secure Web Pages", "All Windows"),
    ReadValue(K5, "DisableCachingOfSSLPages", kDword, "1"),
    On, Set(K5, "DisableCachingOfSSLPages", kDword, 1),
    Off, Set(K5, "DisableCachingOfSSLPages", kDword, 0),
    Tweak("UseSysIERestion", "Use System-based Internet Restrictions ", "All Windows"),
    ReadValue(K6, "Security_HKLM_only", kDword, "1"),
    On, Set(K6, "Security_HKLM_only", kDword, 1),
    Off, Set(K6, "Security_HKLM_only", kDword, 0),
    Tweak("DisSaveAsCompte", "Disable Save As Web Page Complete", "All Windows"),
    ReadValue(K7, "NoBrowserSaveWebComplete", kDword, "1"),
    On, Set(K7, "NoBrowserSaveWebComplete", kDword, 1),
    Off, Set(K7, "NoBrowserSaveWebComplete", kDword, 0),
    Tweak("DisCusToolbar", "Disable the Ability to Customize Toolbars", "All Windows"),
    ReadValue(K8, "NoToolbarCustomize", kDword, "1"),
    On, Set(K8, "NoToolbarCustomize", kDword, 1),
    Off, Set(K8, "NoToolbarCustomize", kDword, 0),
    Tweak("RemOptHidShowToolbr", "Remove the Option to Change or Hide Toolbars", "All Windows"),
    ReadValue(K8, "NoBandCustomize", kDword, "1"),
    On, Set(K8, "NoBandCustomize", kDword, 1),
    Off, Set(K8, "NoBandCustomize", kDword, 0),
    Tweak("DisFileDownload", "Disable File Download in Internet Explorer", "All Windows"),
    ReadValue(K9, "1803", kDword, "3"),
    On, Set(K9, "1803", kDword, 3),
    Off, Set(K9, "1803", kDword, 0),
    Tweak("DisAccFileURLIE", "Disable Access to File URLs in Internet Explorer", "All Windows"),
    ReadValue(K8, "NoFileUrl", kDword, "1"),
    On, Set(K8, "NoFileUrl", kDword, 1),
    Off, Set(K8, "NoFileUrl", kDword, 0),
    // "*" is the value's name, not a pattern.
    Tweak("ResWebInstallSoft", "Restrict Web Sites from Installing Software ", "All Windows"),
    ReadValue(K10, "*", kDword, "4"),
    On, Set(K10, "*", kDword, 4),
    Off, Set(K10, "*", kDword, 0),
    Tweak("DisChaToolSele", "Disable the ability to change toolbar selection", "All Windows"),
    ReadValue(K11, "NoToolbarOptions", kDword, "1"),
    On, Set(K11, "NoToolbarOptions", kDword, 1),
    Off, Set(K11, "NoToolbarOptions", kDword, 0),
    Tweak("DisIEAddressBar", "Disable the Internet Explorer Address bar", "All Windows"),
    ReadValue(K11, "NoAddressBar", kDword, "1"),
    On, Set(K11, "NoAddressBar", kDword, 1),
    Off, Set(K11, "NoAddressBar", kDword, 0),
    Tweak("DisIEToolbar", "Disable the Internet Explorer Tool bar", "All Windows"),
    ReadValue(K11, "NoToolBar", kDword, "1"),
    On, Set(K11, "NoToolBar", kDword, 1),
    Off, Set(K11, "NoToolBar", kDword, 0),
    Tweak("DisIELinkBar", "Disable the Internet Explorer Links bar", "All Windows"),
    ReadValue(K11, "NoLinksBar", kDword, "1"),
    On, Set(K11, "NoLinksBar", kDword, 1),
    Off, Set(K11, "NoLinksBar", kDword, 0),
};

}  // namespace ie_security

namespace ie_restriction {

// This one key serves all seventeen tweaks of the page. Each tweak writes its own DWORD value, 1
// for on and 0 for off, so the tweaks differ only in their ids, titles and value names.
constexpr Key K1{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer\\Restrictions"};

// FillIERestriction, ApplyIERestriction: "IE Restriction"
constexpr Entry kIERestriction[] = {
    Tweak("AlwasPromDown", "Always prompt user when downloading files", "All Windows"),
    ReadValue(K1, "AlwaysPromptWhenDownload", kDword, "1"),
    On, Set(K1, "AlwaysPromptWhenDownload", kDword, 1),
    Off, Set(K1, "AlwaysPromptWhenDownload", kDword, 0),
    Tweak("DisChanBrowBar", "Disable changes to browsers bars", "All Windows"),
    ReadValue(K1, "NoBrowserBars", kDword, "1"),
    On, Set(K1, "NoBrowserBars", kDword, 1),
    Off, Set(K1, "NoBrowserBars", kDword, 0),
    Tweak("DisClosIE", "Disable the option of closing Internet Explorer", "All Windows"),
    ReadValue(K1, "NoBrowserClose", kDword, "1"),
    On, Set(K1, "NoBrowserClose", kDword, 1),
    Off, Set(K1, "NoBrowserClose", kDword, 0),
    Tweak("DisRighClikContext", "Disable right-click context menu", "All Windows"),
    ReadValue(K1, "NoBrowserContextMenu", kDword, "1"),
    On, Set(K1, "NoBrowserContextMenu", kDword, 1),
    Off, Set(K1, "NoBrowserContextMenu", kDword, 0),
    Tweak("DisTolbrInetOption", "Disable the Tools > Internet Options menu", "All Windows"),
    ReadValue(K1, "NoBrowserOptions", kDword, "1"),
    On, Set(K1, "NoBrowserOptions", kDword, 1),
    Off, Set(K1, "NoBrowserOptions", kDword, 0),
    Tweak("DisSaveAs", "Disable the ability to Save As", "All Windows"),
    ReadValue(K1, "NoBrowserSaveAs", kDword, "1"),
    On, Set(K1, "NoBrowserSaveAs", kDword, 1),
    Off, Set(K1, "NoBrowserSaveAs", kDword, 0),
    Tweak("DisFavorite", "Disable the Favorites", "All Windows"),
    ReadValue(K1, "NoFavorites", kDword, "1"),
    On, Set(K1, "NoFavorites", kDword, 1),
    Off, Set(K1, "NoFavorites", kDword, 0),
    Tweak("DisFilNewComm", "Disable the File > New command", "All Windows"),
    ReadValue(K1, "NoFileNew", kDword, "1"),
    On, Set(K1, "NoFileNew", kDword, 1),
    Off, Set(K1, "NoFileNew", kDword, 0),
    Tweak("DisFilOpenComm", "Disable the File > Open command", "All Windows"),
    ReadValue(K1, "NoFileOpen", kDword, "1"),
    On, Set(K1, "NoFileOpen", kDword, 1),
    Off, Set(K1, "NoFileOpen", kDword, 0),
    Tweak("DisFindFileComm", "Disable the Find Files command", "All Windows"),
    ReadValue(K1, "NoFindFiles", kDword, "1"),
    On, Set(K1, "NoFindFiles", kDword, 1),
    Off, Set(K1, "NoFindFiles", kDword, 0),
    Tweak("DisForBackButton", "Disables the Forward and Back navigation buttons ", "All Windows"),
    ReadValue(K1, "NoNavButtons", kDword, "1"),
    On, Set(K1, "NoNavButtons", kDword, 1),
    Off, Set(K1, "NoNavButtons", kDword, 0),
    Tweak("DisOpeninNewWin", "Disable Open in New Window option", "All Windows"),
    ReadValue(K1, "NoOpeninNewWnd", kDword, "1"),
    On, Set(K1, "NoOpeninNewWnd", kDword, 1),
    Off, Set(K1, "NoOpeninNewWnd", kDword, 0),
    Tweak("DisPrinPreviewFile", "Remove Print and Print Preview from the File menu", "All Windows"),
    ReadValue(K1, "NoPrinting", kDword, "1"),
    On, Set(K1, "NoPrinting", kDword, 1),
    Off, Set(K1, "NoPrinting", kDword, 0),
    Tweak("DisSelDownDir", "Disable the option of selecting a download directory", "All Windows"),
    ReadValue(K1, "NoSelectDownloadDir", kDword, "1"),
    On, Set(K1, "NoSelectDownloadDir", kDword, 1),
    Off, Set(K1, "NoSelectDownloadDir", kDword, 0),
    Tweak("DisFullScreen", "Disable the Full Screen view option", "All Windows"),
    ReadValue(K1, "NoTheaterMode", kDword, "1"),
    On, Set(K1, "NoTheaterMode", kDword, 1),
    Off, Set(K1, "NoTheaterMode", kDword, 0),
    Tweak("DisViewHTMLSource", "Disable the ability to view the page source HTML", "All Windows"),
    ReadValue(K1, "NoViewSource", kDword, "1"),
    On, Set(K1, "NoViewSource", kDword, 1),
    Off, Set(K1, "NoViewSource", kDword, 0),
    Tweak("DisMailNewsMenu", "Remove Mail and News menu item", "All Windows"),
    ReadValue(K1, "RestGoMenu", kDword, "1"),
    On, Set(K1, "RestGoMenu", kDword, 1),
    Off, Set(K1, "RestGoMenu", kDword, 0),
};

}  // namespace ie_restriction

namespace ie_control_panel1 {

// All nineteen tweaks of this page write DWORD 1 for on and 0 for off into this key. The same path
// is K1 of ie_control_panel2, and no value name appears in both pages, so the two pages never
// write the same value.
constexpr Key K1{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer\\Control Panel"};

// FillIEControlPanel1, ApplyIEControlPanel1: "IE Control Panel1"
constexpr Entry kIEControlPanel1[] = {
    Tweak("PreChAdvanSett", "Prevent changes to advanced settings ", "All Windows"),
    ReadValue(K1, "Advanced", kDword, "1"),
    On, Set(K1, "Advanced", kDword, 1),
    Off, Set(K1, "Advanced", kDword, 0),
    Tweak("PreChAutoConfig", "Prevent changes to Automatic Configuration ", "All Windows"),
    ReadValue(K1, "Autoconfig", kDword, "1"),
    On, Set(K1, "Autoconfig", kDword, 1),
    Off, Set(K1, "Autoconfig", kDword, 0),
    Tweak("PreChTempFileSett", "Prevent changes to Temporary file settings ", "All Windows"),
    ReadValue(K1, "Cache", kDword, "1"),
    On, Set(K1, "Cache", kDword, 1),
    Off, Set(K1, "Cache", kDword, 0),
    Tweak("PreChCalnCon", "Prevent changes to Calender and contacts ", "All Windows"),
    ReadValue(K1, "CalendarContact", kDword, "1"),
    On, Set(K1, "CalendarContact", kDword, 1),
    Off, Set(K1, "CalendarContact", kDword, 0),
    Tweak("PreChSecCenrti", "Prevent changes to Security certificates ", "All Windows"),
    ReadValue(K1, "Certificates", kDword, "1"),
    On, Set(K1, "Certificates", kDword, 1),
    Off, Set(K1, "Certificates", kDword, 0),
    Tweak("PreChDeBrowsCh", "Prevent changes to default Browser check ", "All Windows"),
    ReadValue(K1, "Check_If_Default", kDword, "1"),
    On, Set(K1, "Check_If_Default", kDword, 1),
    Off, Set(K1, "Check_If_Default", kDword, 0),
    Tweak("PreColorCh", "Prevent Color changes ", "All Windows"),
    ReadValue(K1, "Colors", kDword, "1"),
    On, Set(K1, "Colors", kDword, 1),
    Off, Set(K1, "Colors", kDword, 0),
    Tweak("PreChConnSett", "Prevent changes to Connection settings ", "All Windows"),
    ReadValue(K1, "Connection Settings", kDword, "1"),
    On, Set(K1, "Connection Settings", kDword, 1),
    Off, Set(K1, "Connection Settings", kDword, 0),
    Tweak("DisConnWizard", "Disable the Connection Wizard ", "All Windows"),
    ReadValue(K1, "Connection Wizard", kDword, "1"),
    On, Set(K1, "Connection Wizard", kDword, 1),
    Off, Set(K1, "Connection Wizard", kDword, 0),
    Tweak("DisFontWizard", "Disable font changes ", "All Windows"),
    ReadValue(K1, "Fonts", kDword, "1"),
    On, Set(K1, "Fonts", kDword, 1),
    Off, Set(K1, "Fonts", kDword, 0),
    Tweak("DisChHistSett", "Disable changes to History settings ", "All Windows"),
    ReadValue(K1, "History", kDword, "1"),
    On, Set(K1, "History", kDword, 1),
    Off, Set(K1, "History", kDword, 0),
    Tweak("DisChHomPageSett", "Disable changes to Home Page settings ", "All Windows"),
    ReadValue(K1, "HomePage", kDword, "1"),
    On, Set(K1, "HomePage", kDword, 1),
    Off, Set(K1, "HomePage", kDword, 0),
    Tweak("DisLanguChan", "Disable Language changes ", "All Windows"),
    ReadValue(K1, "Languages", kDword, "1"),
    On, Set(K1, "Languages", kDword, 1),
    Off, Set(K1, "Languages", kDword, 0),
    Tweak("DisLinksChan", "Disable Links changes ", "All Windows"),
    ReadValue(K1, "Links", kDword, "1"),
    On, Set(K1, "Links", kDword, 1),
    Off, Set(K1, "Links", kDword, 0),
    Tweak("DisMessagChan", "Disable Messaging changes ", "All Windows"),
    ReadValue(K1, "Messaging", kDword, "1"),
    On, Set(K1, "Messaging", kDword, 1),
    Off, Set(K1, "Messaging", kDword, 0),
    Tweak("DisChProfils", "Disable changes to Profiles ", "All Windows"),
    ReadValue(K1, "Profiles", kDword, "1"),
    On, Set(K1, "Profiles", kDword, 1),
    Off, Set(K1, "Profiles", kDword, 0),
    Tweak("DisChProxySett", "Disable changes to Proxy settings ", "All Windows"),
    ReadValue(K1, "Proxy", kDword, "1"),
    On, Set(K1, "Proxy", kDword, 1),
    Off, Set(K1, "Proxy", kDword, 0),
    Tweak("DisRatingChang", "Disable Ratings changes ", "All Windows"),
    ReadValue(K1, "Ratings", kDword, "1"),
    On, Set(K1, "Ratings", kDword, 1),
    Off, Set(K1, "Ratings", kDword, 0),
    Tweak("DisChWalletSett", "Disable changes to Wallet settings ", "All Windows"),
    ReadValue(K1, "Wallet", kDword, "1"),
    On, Set(K1, "Wallet", kDword, 1),
    Off, Set(K1, "Wallet", kDword, 0),
};

}  // namespace ie_control_panel1

namespace ie_control_panel2 {

// Same key as in ie_control_panel1, with nineteen further value names. "FormSuggest" and
// "FormSuggest Passwords" are separate values: the second name includes the space and the word
// after it.
constexpr Key K1{HKCU, "Software\\Policies\\Microsoft\\Internet Explorer\\Control Panel"};

// FillIEControlPanel2, ApplyIEControlPanel2: "IE Control Panel2"
constexpr Entry kIEControlPanel2[] = {
    Tweak("DisAllAccessOpt", "disables all options under Accessibility ", "All Windows"),
    ReadValue(K1, "Accessibility", kDword, "1"),
    On, Set(K1, "Accessibility", kDword, 1),
    Off, Set(K1, "Accessibility", kDword, 0),
    Tweak("RemGenTab", "removes General tab", "All Windows"),
    ReadValue(K1, "GeneralTab", kDword, "1"),
    On, Set(K1, "GeneralTab", kDword, 1),
    Off, Set(K1, "GeneralTab", kDword, 0),
    Tweak("RemSecTab", "removes Security tab", "All Windows"),
    ReadValue(K1, "SecurityTab", kDword, "1"),
    On, Set(K1, "SecurityTab", kDword, 1),
    Off, Set(K1, "SecurityTab", kDword, 0),
    Tweak("RemConeteTab", "removes Content tab", "All Windows"),
    ReadValue(K1, "ContentTab", kDword, "1"),
    On, Set(K1, "ContentTab", kDword, 1),
    Off, Set(K1, "ContentTab", kDword, 0),
    Tweak("RemConnTab", "removes Connections tab", "All Windows"),
    ReadValue(K1, "ConnectionsTab", kDword, "1"),
    On, Set(K1, "ConnectionsTab", kDword, 1),
    Off, Set(K1, "ConnectionsTab", kDword, 0),
    Tweak("RemProgTab", "removes Programs tab", "All Windows"),
    ReadValue(K1, "ProgramsTab", kDword, "1"),
    On, Set(K1, "ProgramsTab", kDword, 1),
    Off, Set(K1, "ProgramsTab", kDword, 0),
    Tweak("RemPrivacyTab", "removes Privacy tab", "All Windows"),
    ReadValue(K1, "PrivacyTab", kDword, "1"),
    On, Set(K1, "PrivacyTab", kDword, 1),
    Off, Set(K1, "PrivacyTab", kDword, 0),
    Tweak("RemAdvancTab", "removes Advanced tab", "All Windows"),
    ReadValue(K1, "AdvancedTab", kDword, "1"),
    On, Set(K1, "AdvancedTab", kDword, 1),
    Off, Set(K1, "AdvancedTab", kDword, 0),
    Tweak("PrevenPerCertifete", "prevents changing Personal Certificate options ", "All Windows"),
    ReadValue(K1, "CertifPers", kDword, "1"),
    On, Set(K1, "CertifPers", kDword, 1),
    Off, Set(K1, "CertifPers", kDword, 0),
    Tweak("PrevenSiteCertfete", "prevents changing Site Certificate options ", "All Windows"),
    ReadValue(K1, "CertifSite", kDword, "1"),
    On, Set(K1, "CertifSite", kDword, 1),
    Off, Set(K1, "CertifSite", kDword, 0),
    Tweak("PrevPubliCertifi", "prevents changing Publisher Certificate options ", "All Windows"),
    ReadValue(K1, "CertifPub", kDword, "1"),
    On, Set(K1, "CertifPub", kDword, 1),
    Off, Set(K1, "CertifPub", kDword, 0),
    Tweak("PreChSecLevelIzone", "prevents changing Security Levels for the Internet Zone ", "All Windows"),
    ReadValue(K1, "SecChangeSettings", kDword, "1"),
    On, Set(K1, "SecChangeSettings", kDword, 1),
    Off, Set(K1, "SecChangeSettings", kDword, 0),
    Tweak("PrevAddSiteZone", "prevents adding Sites to any zone ", "All Windows"),
    ReadValue(K1, "SecAddSites", kDword, "1"),
    On, Set(K1, "SecAddSites", kDword, 1),
    Off, Set(K1, "SecAddSites", kDword, 0),
    Tweak("PrevPrivSett", "prevents changs to privacy settings ", "All Windows"),
    ReadValue(K1, "Privacy Settings", kDword, "1"),
    On, Set(K1, "Privacy Settings", kDword, 1),
    Off, Set(K1, "Privacy Settings", kDword, 0),
    Tweak("DisAutoComple", "disables AutoComplete for forms", "All Windows"),
    ReadValue(K1, "FormSuggest", kDword, "1"),
    On, Set(K1, "FormSuggest", kDword, 1),
    Off, Set(K1, "FormSuggest", kDword, 0),
    Tweak("PrevPrompSavPass", "prevents Prompt me to save password from being displayed ", "All Windows"),
    ReadValue(K1, "FormSuggest Passwords", kDword, "1"),
    On, Set(K1, "FormSuggest Passwords", kDword, 1),
    Off, Set(K1, "FormSuggest Passwords", kDword, 0),
    Tweak("DisInetConnWiard", "disables the Internet Connection Wizard ", "All Windows"),
    ReadValue(K1, "Connwiz Admin Lock", kDword, "1"),
    On, Set(K1, "Connwiz Admin Lock", kDword, 1),
    Off, Set(K1, "Connwiz Admin Lock", kDword, 0),
    Tweak("PrevTempInetFiles", "prevents any changes to Temporary Internet File", "All Windows"),
    ReadValue(K1, "Settings", kDword, "1"),
    On, Set(K1, "Settings", kDword, 1),
    Off, Set(K1, "Settings", kDword, 0),
    Tweak("DisResetWebSettButn", "disables the Reset web Setting button ", "All Windows"),
    ReadValue(K1, "ResetWebSettings", kDword, "1"),
    On, Set(K1, "ResetWebSettings", kDword, 1),
    Off, Set(K1, "ResetWebSettings", kDword, 0),
};

}  // namespace ie_control_panel2

namespace media_player {

// HKCR class key carrying the "-" marker in front of the brace. It is read with ReadKeyExists
// against "True", in the same scheme the Internet Explorer page uses for its extension key.
constexpr Key K1{HKCR, "CLSID\\-{87D62D94-71B3-4b9a-9489-5FE6850DC73E}"};
// The class key without the marker. On deletes it and then creates K1, Off deletes K1 and then
// recreates this key, so an edit to the class id must be copied into both K1 and K2.
constexpr Key K2{HKCR, "CLSID\\{87D62D94-71B3-4b9a-9489-5FE6850DC73E}"};
// HKLM policy key. On writes DisableAutoUpdate as DWORD 1 and EnableAutoUpgrade as the string "No"
// together; Off writes 0 and "Yes". Its HKCU counterpart is K5, which is a separate key.
constexpr Key K3{HKLM, "SOFTWARE\\Policies\\Microsoft\\WindowsMediaPlayer"};
// AddToMRU is the only kBinary value in this file. The read and both writes give its data as the
// same two-character text, so the read string can be compared with what On wrote.
constexpr Key K4{HKCU, "Software\\Microsoft\\MediaPlayer\\Preferences"};
// HKCU Media Player policy key, used by four tweaks: SetAndLockSkin, DoNotShowAnchor,
// PreventCodecDownload, and the three-value radio bar tweak. All of them write DWORD 1 for on.
constexpr Key K5{HKCU, "Software\\Policies\\Microsoft\\WindowsMediaPlayer"};
// Player Settings key; EnableDVDUI is a string, "Yes" for on and "No" for off.
constexpr Key K6{HKCU, "Software\\Microsoft\\MediaPlayer\\Player\\Settings"};
// HKLM PlayerUpgrade key. K1 of microsoft_office has the same path under HKCU, which is a
// different key because the root differs. AskMeAgain is the lowercase string "no" for on.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\MediaPlayer\\PlayerUpgrade"};
// Off only creates this key again; nothing in its list writes entries back into it, so the key
// comes back empty after a run of On and then Off.
constexpr Key K8{HKCU, "Software\\Microsoft\\MediaPlayer\\Player\\RecentFileList"};

// FillMediaPlayer, ApplyMediaPlayer: "Media Player"
constexpr Entry kMediaPlayer[] = {
    // Renames the class key to a "-" marker key and back; on while the marker exists.
    Tweak("EnaAccAVIFiles", "Enable Speed-up Access to AVI Media Files", "All Windows"),
    ReadKeyExists(K1, "True"),
    On, DeleteKey(K2), CreateKey(K1),
    Off, DeleteKey(K1), CreateKey(K2),
    // Two values of two types; only "DisableAutoUpdate" is read.
    Tweak("DisAutoUpdteMedPlayer", "Disable Auto Upgrade with Windows Media Player", "All Windows"),
    ReadValue(K3, "DisableAutoUpdate", kDword, "1"),
    On, Set(K3, "DisableAutoUpdate", kDword, 1), Set(K3, "EnableAutoUpgrade", kSz, "No"),
    Off, Set(K3, "DisableAutoUpdate", kDword, 0), Set(K3, "EnableAutoUpgrade", kSz, "Yes"),
    // The bytes of the characters "00" and "01", not the numbers.
    Tweak("DisRecentFiles", "Disable Recent Files in Media Player", "All Windows"),
    ReadValue(K4, "AddToMRU", kBinary, "00"),
    On, Set(K4, "AddToMRU", kBinary, "00"),
    Off, Set(K4, "AddToMRU", kBinary, "01"),
    Tweak("LockSeleMediSkines", "Lock the Selected Media Player Skin", "All Windows"),
    ReadValue(K5, "SetAndLockSkin", kDword, "1"),
    On, Set(K5, "SetAndLockSkin", kDword, 1),
    Off, Set(K5, "SetAndLockSkin", kDword, 0),
    Tweak("HidAnchWinMedPlayer", "Hide Anchor Window in Media Player", "All Windows"),
    ReadValue(K5, "DoNotShowAnchor", kDword, "1"),
    On, Set(K5, "DoNotShowAnchor", kDword, 1),
    Off, Set(K5, "DoNotShowAnchor", kDword, 0),
    Tweak("DisCodecDown", "Disable Codec Downloads in Media Player ", "All Windows"),
    ReadValue(K5, "PreventCodecDownload", kDword, "1"),
    On, Set(K5, "PreventCodecDownload", kDword, 1),
    Off, Set(K5, "PreventCodecDownload", kDword, 0),
    Tweak("EnaDVDMediaPlayer", "Enable DVD Features in Media Player", "All Windows"),
    ReadValue(K6, "EnableDVDUI", kSz, "Yes"),
    On, Set(K6, "EnableDVDUI", kSz, "Yes"),
    Off, Set(K6, "EnableDVDUI", kSz, "No"),
    Tweak("DisMediaUpgraMessage", "Disable Media Player Upgrade Message ", "All Windows"),
    ReadValue(K7, "AskMeAgain", kSz, "no"),
    On, Set(K7, "AskMeAgain", kSz, "no"),
    Off, Set(K7, "AskMeAgain", kSz, "yes"),
    // Three values per branch; only "NoRadioBar" is read.
    Tweak("RemItemMediaPlayer", "Remove Radio Bar, Media Favorites and Finding New Station from Media Player", "All Windows"),
    ReadValue(K5, "NoRadioBar", kDword, "1"),
    On, Set(K5, "NoRadioBar", kDword, 1), Set(K5, "NoMediaFavorites", kDword, 1), Set(K5, "NoFindNewStations", kDword, 1),
    Off, Set(K5, "NoRadioBar", kDword, 0), Set(K5, "NoMediaFavorites", kDword, 0), Set(K5, "NoFindNewStations", kDword, 0),
    // On while the play list key is absent: the key test answers "False" then.
    Tweak("ClrPlayedHist", "Enable Clear the Recent Play List in Media Player ", "All Windows"),
    ReadKeyExists(K8, "False"),
    On, DeleteKey(K8),
    Off, CreateKey(K8),
};

}  // namespace media_player

namespace microsoft_office {

// An Office value kept under the Media Player key.
constexpr Key K1{HKCU, "SOFTWARE\\Microsoft\\MediaPlayer\\PlayerUpgrade"};
// Office 9.0 security key under HKLM; DisablePwdCaching is a DWORD, 1 for on and 0 for off.
constexpr Key K2{HKLM, "Software\\Microsoft\\Office\\9.0\\Common\\Security"};
// Office 9.0 General key under HKCU; NoTrack is a DWORD, 1 for on.
constexpr Key K3{HKCU, "Software\\Microsoft\\Office\\9.0\\Common\\General"};
// Office 9.0 TuneUp key under HKLM. The value is literally named "Disabled" and is a DWORD, 1 for
// on.
constexpr Key K4{HKLM, "Software\\Microsoft\\Office\\9.0\\Common\\TuneUp"};
// "[version]" stands in the path as it is.
constexpr Key K5{HKCU, "Software\\Microsoft\\Office\\[version]\\Common\\Open Find\\Places\\StandardPlaces"};
// Excel 9.0 Options key; EnableFourDigitYearDisplay is a DWORD, 1 for on and 0 for off.
constexpr Key K6{HKCU, "Software\\Microsoft\\Office\\9.0\\Excel\\Options"};
// Office 9.0 Toolbars key; AdaptiveMenus is a DWORD, 1 for on.
constexpr Key K7{HKCU, "Software\\Microsoft\\Office\\9.0\\Common\\Toolbars"};
// Office 10.0 policy key, while the other Office keys of this page name 9.0 or a placeholder. The
// error-reporting tweak sets four DW values to 1 for on and to 0 for off, and only DWNeverUpload
// is read.
constexpr Key K8{HKCU, "Software\\Policies\\Microsoft\\Office\\10.0\\Common"};

// FillMicrosoftOffice, ApplyMicrosoftOffice: "Microsoft Office"
constexpr Entry kMicrosoftOffice[] = {
    Tweak("BlocLinkedImageOffXP", "Block Linked Images in Office XP Documents", "All Windows"),
    ReadValue(K1, "BlockHTTPImages", kDword, "1"),
    On, Set(K1, "BlockHTTPImages", kDword, 1),
    Off, Set(K1, "BlockHTTPImages", kDword, 0),
    Tweak("DisPassCachOff2000", "Disable Password Caching in Office 2000", "All Windows"),
    ReadValue(K2, "DisablePwdCaching", kDword, "1"),
    On, Set(K2, "DisablePwdCaching", kDword, 1),
    Off, Set(K2, "DisablePwdCaching", kDword, 0),
    Tweak("DisDocEdiTimTrack", "Disable Document Editing Time Tracking ", "All Windows"),
    ReadValue(K3, "NoTrack", kDword, "1"),
    On, Set(K3, "NoTrack", kDword, 1),
    Off, Set(K3, "NoTrack", kDword, 0),
    Tweak("DisOff2000TuneUp", "Disable Office 2000 Tune Up", "All Windows"),
    ReadValue(K4, "Disabled", kDword, "1"),
    On, Set(K4, "Disabled", kDword, 1),
    Off, Set(K4, "Disabled", kDword, 0),
    Tweak("RemIteOffPlacebar", "Remove Items from Office Places Bar ", "All Windows"),
    ReadValue(K5, "Show", kDword, "0"),
    On, Set(K5, "Show", kDword, 0),
    Off, Set(K5, "Show", kDword, 1),
    Tweak("EnaFourDigitExcel2000", "Enable Four Digit Year in Microsoft Excel 2000 ", "All Windows"),
    ReadValue(K6, "EnableFourDigitYearDisplay", kDword, "1"),
    On, Set(K6, "EnableFourDigitYearDisplay", kDword, 1),
    Off, Set(K6, "EnableFourDigitYearDisplay", kDword, 0),
    Tweak("UsePersonalMenuOff2000", "Use Personalized Menus in Microsoft Office 2000", "All Windows"),
    ReadValue(K7, "AdaptiveMenus", kDword, "1"),
    On, Set(K7, "AdaptiveMenus", kDword, 1),
    Off, Set(K7, "AdaptiveMenus", kDword, 0),
    // Four values per branch; only "DWNeverUpload" is read.
    Tweak("ConErrorReportOffXp", "Control Error Reporting with Office XP ", "All Windows"),
    ReadValue(K8, "DWNeverUpload", kDword, "1"),
    On, Set(K8, "DWNeverUpload", kDword, 1), Set(K8, "DWNoExternalURL", kDword, 1),
        Set(K8, "DWNoFileCollection", kDword, 1), Set(K8, "DWNoSecondLevelCollection", kDword, 1),
    Off, Set(K8, "DWNeverUpload", kDword, 0), Set(K8, "DWNoExternalURL", kDword, 0),
        Set(K8, "DWNoFileCollection", kDword, 0), Set(K8, "DWNoSecondLevelCollection", kDword, 0),
};

}  // namespace microsoft_office

namespace outlook {

// Outlook 10.0 security key under HKLM; the value name SupressNameChecks is used exactly as
// spelled, since a registry value is found only by its exact name.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Office\\10.0\\Outlook\\Security"};
// HKCU policy counterpart of K1, a separate key. The caching tweak is on when EnableRememberPwd is
// DWORD 0 and off at 1.
constexpr Key K2{HKCU, "Software\\Policies\\Microsoft\\Office\\10.0\\Outlook\\Security"};
// Same key as K2 of windows_messenger, and both pages carry a tweak that writes ForceDisableIM
// with 1 for on. Switching either one changes what the other one reads.
constexpr Key K3{HKCU, "Software\\Policies\\Microsoft\\Office\\10.0\\Outlook\\InstantMessaging"};
// PST key; PSTNullFreeOnClose is a DWORD, 1 for on.
constexpr Key K4{HKCU, "Software\\Microsoft\\Office\\10.0\\Outlook\\PST"};
// Outlook Today key; its value is literally named "Disable", a DWORD set to 1 for on.
constexpr Key K5{HKCU, "Software\\Microsoft\\Office\\10.0\\Outlook\\Today"};
// This policy key has no Office or Outlook segment in its path; CheckAdminSettings is a DWORD, 1
// for on.
constexpr Key K6{HKCU, "Software\\Policies\\Microsoft\\Security"};
// Outlook 10.0 mail options key; ReadAsPlain is a DWORD, 1 for on and 0 for off.
constexpr Key K7{HKCU, "Software\\Microsoft\\Office\\10.0\\Outlook\\Options\\Mail"};
// RPC key; DisablePWDialog is a DWORD, 1 for on.
constexpr Key K8{HKCU, "Software\\Microsoft\\Office\\10.0\\Outlook\\RPC"};
// Preferences key; MinToTray is a DWORD, 1 for on.
constexpr Key K9{HKCU, "Software\\Microsoft\\Office\\10.0\\Outlook\\Preferences"};
// Same tail as K7, but under 9.0, so it is a separate key; Logging is a DWORD, 1 for on.
constexpr Key K10{HKCU, "Software\\Microsoft\\Office\\9.0\\Outlook\\Options\\Mail"};

// FillOutlook, ApplyOutlook: "Outlook"
constexpr Entry kOutlook[] = {
    Tweak("DisSecEmailCerti", "Disable Secure E-mail Certificate Checking", "All Windows"),
    ReadValue(K1, "SupressNameChecks", kDword, "1"),
    On, Set(K1, "SupressNameChecks", kDword, 1),
    Off, Set(K1, "SupressNameChecks", kDword, 0),
    Tweak("DisPasCahOutlook", "Disable Password Caching for Outlook Internet Mail", "All Windows"),
    ReadValue(K2, "EnableRememberPwd", kDword, "0"),
    On, Set(K2, "EnableRememberPwd", kDword, 0),
    Off, Set(K2, "EnableRememberPwd", kDword, 1),
    Tweak("DisWinMessaInOutlook", "Disable Windows Messenger in Outlook ", "All Windows"),
    ReadValue(K3, "ForceDisableIM", kDword, "1"),
    On, Set(K3, "ForceDisableIM", kDword, 1),
    Off, Set(K3, "ForceDisableIM", kDword, 0),
    Tweak("RemoDeleInfofrmOutlook", "Remove Deleted Information from Outlook", "All Windows"),
    ReadValue(K4, "PSTNullFreeOnClose", kDword, "1"),
    On, Set(K4, "PSTNullFreeOnClose", kDword, 1),
    Off, Set(K4, "PSTNullFreeOnClose", kDword, 0),
    Tweak("DisOutlookTodayPage", "Disable Outlook Today Page", "All Windows"),
    ReadValue(K5, "Disable", kDword, "1"),
    On, Set(K5, "Disable", kDword, 1),
    Off, Set(K5, "Disable", kDword, 0),
    Tweak("ConSecSettOut98", "Control Security Settings Feature in Outlook 98", "All Windows"),
    ReadValue(K6, "CheckAdminSettings", kDword, "1"),
    On, Set(K6, "CheckAdminSettings", kDword, 1),
    Off, Set(K6, "CheckAdminSettings", kDword, 0),
    Tweak("ReadMessPlainTexOff2000", "Read Messages as Plain Text in Outlook 2002 ", "All Windows"),
    ReadValue(K7, "ReadAsPlain", kDword, "1"),
    On, Set(K7, "ReadAsPlain", kDword, 1),
    Off, Set(K7, "ReadAsPlain", kDword, 0),
    Tweak("DisSecDialogOutlook", "Disable Secondary Credentials Dialog Box in Outlook", "All Windows"),
    ReadValue(K8, "DisablePWDialog", kDword, "1"),
    On, Set(K8, "DisablePWDialog", kDword, 1),
    Off, Set(K8, "DisablePWDialog", kDword, 0),
    Tweak("MiniOutlookSysTray", "Minimize Outlook to System Tray", "All Windows"),
    ReadValue(K9, "MinToTray", kDword, "1"),
    On, Set(K9, "MinToTray", kDword, 1),
    Off, Set(K9, "MinToTray", kDword, 0),
    Tweak("EnaInternetMailLogg", "Enable Internet Mail Logging in Outlook 2000 ", "All Windows"),
    ReadValue(K10, "Logging", kDword, "1"),
    On, Set(K10, "Logging", kDword, 1),
    Off, Set(K10, "Logging", kDword, 0),
};

}  // namespace outlook

namespace outlook_express {

// HKLM Outlook Express key, used by three tweaks: Hide Messenger on at DWORD 2,
// BlockExeAttachments on at 1, and HTTP Mail Enabled on at 0. The same path is K1 of
// windows_messenger, whose tweak writes the same Hide Messenger values.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Outlook Express"};
// "{Unique Identity}" stands in the path as it is: no identity is looked up.
constexpr Key K2{HKCU, "Identities\\{Unique Identity}\\Software\\Microsoft\\Outlook Express\\5.0"};
// Same path as K1, but under HKCU, so it is a different key; "No Modify Accts" is a DWORD whose
// name includes spaces.
constexpr Key K3{HKCU, "SOFTWARE\\Microsoft\\Outlook Express"};
// Extends K2's path, including its "{Unique Identity}" segment, with Trident\Main. Its
// SmoothScroll value is separate from the SmoothScroll value under Internet Explorer Main in
// ie_appearance.
constexpr Key K4{HKCU, "Identities\\{Unique Identity}\\Software\\Microsoft\\Outlook Express\\5.0\\Trident\\Main"};
// HKLM Internet Mail and News key; ColorCycle is stored as a string, "1" for on and "0" for off,
// not as a DWORD.
constexpr Key K5{HKLM, "Software\\Microsoft\\Internet Mail and News"};

// FillOutlookExpress, ApplyOutlookExpress: "Outlook Express"
constexpr Entry kOutlookExpress[] = {
    Tweak("RemWinMessOutLook", "Remove Windows Messenger from Outlook Express", "All Windows"),
    ReadValue(K1, "Hide Messenger", kDword, "2"),
    On, Set(K1, "Hide Messenger", kDword, 2),
    Off, Set(K1, "Hide Messenger", kDword, 0),
    Tweak("BlokExeAttachOutlook", "Block Executable Attachments in Outlook Express", "All Windows"),
    ReadValue(K1, "BlockExeAttachments", kDword, "1"),
    On, Set(K1, "BlockExeAttachments", kDword, 1),
    Off, Set(K1, "BlockExeAttachments", kDword, 0),
    Tweak("DisOutLookSplach", "Disable the Outlook Express Splash Screen ", "All Windows"),
    ReadValue(K2, "NoSplash", kDword, "1"),
    On, Set(K2, "NoSplash", kDword, 1),
    Off, Set(K2, "NoSplash", kDword, 0),
    Tweak("DisAccChanges", "Disable Account Changes in Outlook Express", "All Windows"),
    ReadValue(K3, "No Modify Accts", kDword, "1"),
    On, Set(K3, "No Modify Accts", kDword, 1),
    Off, Set(K3, "No Modify Accts", kDword, 0),
    Tweak("UseSmoothScroll", "Use Smooth Scrolling in Outlook Express ", "All Windows"),
    ReadValue(K4, "SmoothScroll", kDword, "1"),
    On, Set(K4, "SmoothScroll", kDword, 1),
    Off, Set(K4, "SmoothScroll", kDword, 0),
    Tweak("DisHTTPOutlook", "Disable the Ability to Use HTTP Mail in Outlook Express ", "All Windows"),
    ReadValue(K1, "HTTP Mail Enabled", kDword, "0"),
    On, Set(K1, "HTTP Mail Enabled", kDword, 0),
    Off, Set(K1, "HTTP Mail Enabled", kDword, 1),
    Tweak("EnaColorBackOutlook", "Enable Colorful Message Backgrounds in Outlook Express", "All Windows"),
    ReadValue(K5, "ColorCycle", kSz, "1"),
    On, Set(K5, "ColorCycle", kSz, "1"),
    Off, Set(K5, "ColorCycle", kSz, "0"),
};

}  // namespace outlook_express

namespace pc_anywhere {

// Thirteen of the page's twenty-five tweaks use this key. The on and off values are not a plain 1
// and 0 for all of them: TCPIPWSDataBuf is 16000 and 8000, TCPIPHostBindMode and
// TCPIPMcastErrorCorrect are 2 and 0, and TCPIPConnectIfUnknown and TCPIPMcastDataDelay are on at
// 0.
constexpr Key K1{HKLM, "SOFTWARE\\Symantec\\pcANYWHERE\\CurrentVersion\\System"};
// Host key, used by six tweaks; OnlyOneGoodConnection is the inverted one, on at DWORD 0 and off
// at 1.
constexpr Key K2{HKLM, "SOFTWARE\\Symantec\\pcANYWHERE\\CurrentVersion\\Host"};
// Remote Control key, used by four tweaks; Print is written as DWORD 3 for on and 0 for off, and
// the read expects "3".
constexpr Key K3{HKLM, "SOFTWARE\\Symantec\\pcANYWHERE\\CurrentVersion\\Remote Control"};
// File Transfer key; ConfirmSend and ConfirmDelete are DWORDs, 1 for on and 0 for off.
constexpr Key K4{HKLM, "SOFTWARE\\Symantec\\pcANYWHERE\\CurrentVersion\\File Transfer"};

// FillPCAnywhere, ApplyPCAnywhere: "PC Anywhere"
constexpr Entry kPCAnywhere[] = {
    Tweak("DisHostList", "Display Host in List (pcAnywhere) ", "All Windows"),
    ReadValue(K1, "DisplayHostInList", kDword, "1"),
    On, Set(K1, "DisplayHostInList", kDword, 1),
    Off, Set(K1, "DisplayHostInList", kDword, 0),
    Tweak("ConnTCPIPHost", "Connect to TCP/IP Hosts With Unknown Status (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPConnectIfUnknown", kDword, "0"),
    On, Set(K1, "TCPIPConnectIfUnknown", kDword, 0),
    Off, Set(K1, "TCPIPConnectIfUnknown", kDword, 1),
    Tweak("PortCompatiblity", "Port Compatibility with Legacy Versions (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPPortCompatibility", kDword, "1"),
    On, Set(K1, "TCPIPPortCompatibility", kDword, 1),
    Off, Set(K1, "TCPIPPortCompatibility", kDword, 0),
    Tweak("TCPIPBrodcast", "TCP/IP Broadcast Mode (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPNetBroadcast", kDword, "1"),
    On, Set(K1, "TCPIPNetBroadcast", kDword, 1),
    Off, Set(K1, "TCPIPNetBroadcast", kDword, 0),
    Tweak("ConWinsockBuffer", "Configure the Winsock Buffer Size (pcAnywhere) to 16000", "All Windows"),
    ReadValue(K1, "TCPIPWSDataBuf", kDword, "16000"),
    On, Set(K1, "TCPIPWSDataBuf", kDword, 16000),
    Off, Set(K1, "TCPIPWSDataBuf", kDword, 8000),
    Tweak("ComOnNetTCPIP", "Compatibility with the OnNet 2.1 TCP/IP Stack (pcAnywhere) ", "All Windows"),
    ReadValue(K2, "OnNet", kDword, "1"),
    On, Set(K2, "OnNet", kDword, 1),
    Off, Set(K2, "OnNet", kDword, 0),
    Tweak("PropTCPIPHost", "Prompt for TCP/IP Host (pcAnywhere)", "All Windows"),
    ReadValue(K3, "PromptForTCPIPHost", kDword, "1"),
    On, Set(K3, "PromptForTCPIPHost", kDword, 1),
    Off, Set(K3, "PromptForTCPIPHost", kDword, 0),
    Tweak("AdapBindMode", "Adapter Binding Mode (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPHostAdapterMode", kDword, "1"),
    On, Set(K1, "TCPIPHostAdapterMode", kDword, 1),
    Off, Set(K1, "TCPIPHostAdapterMode", kDword, 0),
    Tweak("TCPIPHostBindMode", "TCP/IP Host Binding Mode (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPHostBindMode", kDword, "2"),
    On, Set(K1, "TCPIPHostBindMode", kDword, 2),
    Off, Set(K1, "TCPIPHostBindMode", kDword, 0),
    Tweak("DisMulticastPacket", "Disable Multicast Packet Delay (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPMcastDataDelay", kDword, "0"),
    On, Set(K1, "TCPIPMcastDataDelay", kDword, 0),
    Off, Set(K1, "TCPIPMcastDataDelay", kDword, 1),
    Tweak("EnaMulticastError", "Enable Multicast Error Correction (pcAnywhere)", "All Windows"),
    ReadValue(K1, "TCPIPMcastErrorCorrect", kDword, "2"),
    On, Set(K1, "TCPIPMcastErrorCorrect", kDword, 2),
    Off, Set(K1, "TCPIPMcastErrorCorrect", kDword, 0),
    Tweak("IgnorDSRSerial", "Ignore DSR on Serial Devices (pcAnywhere) ", "All Windows"),
    ReadValue(K1, "SerialIgnoreDSR", kDword, "1"),
    On, Set(K1, "SerialIgnoreDSR", kDword, 1),
    Off, Set(K1, "SerialIgnoreDSR", kDword, 0),
    Tweak("ChangSeria56Conn", "Change Serial 56K Connection Speed (pcAnywhere)", "All Windows"),
    ReadValue(K1, "SerialUse56000", kDword, "1"),
    On, Set(K1, "SerialUse56000", kDword, 1),
    Off, Set(K1, "SerialUse56000", kDword, 0),
    Tweak("ConIPXMode", "Configure IPX Search Mode (pcAnywhere)", "All Windows"),
    ReadValue(K1, "IPXUseNBSapMethod", kDword, "1"),
    On, Set(K1, "IPXUseNBSapMethod", kDword, 1),
    Off, Set(K1, "IPXUseNBSapMethod", kDword, 0),
    Tweak("HidRecordSession", "Hide the Record Session Button (pcAnywhere)", "All Windows"),
    ReadValue(K3, "HideRecordingButton", kDword, "1"),
    On, Set(K3, "HideRecordingButton", kDword, 1),
    Off, Set(K3, "HideRecordingButton", kDword, 0),
    Tweak("ConLegacyRePrint", "Configure Legacy Remote Print Mode (pcAnywhere)", "All Windows"),
    ReadValue(K3, "Print", kDword, "3"),
    On, Set(K3, "Print", kDword, 3),
    Off, Set(K3, "Print", kDword, 0),
    Tweak("ShoFulScreenMess", "Show Full Screen Reminder Message (pcAnywhere)", "All Windows"),
    ReadValue(K3, "ShowAltEnterMsg", kDword, "1"),
    On, Set(K3, "ShowAltEnterMsg", kDword, 1),
    Off, Set(K3, "ShowAltEnterMsg", kDword, 0),
    Tweak("RunSamrtSetup", "Run Smart Setup (pcAnywhere)", "All Windows"),
    ReadValue(K1, "SmartSetup", kDword, "1"),
    On, Set(K1, "SmartSetup", kDword, 1),
    Off, Set(K1, "SmartSetup", kDword, 0),
    Tweak("RunStealthMode", "Run the pcAnywhere Service in Stealth Mode (pcAnywhere)", "All Windows"),
    ReadValue(K2, "ServiceStealthMode", kDword, "1"),
    On, Set(K2, "ServiceStealthMode", kDword, 1),
    Off, Set(K2, "ServiceStealthMode", kDword, 0),
    Tweak("UseCompName", "Use Computer Name Instead of Caller Name (pcAnywhere)", "All Windows"),
    ReadValue(K2, "ConfirmComputerName", kDword, "1"),
    On, Set(K2, "ConfirmComputerName", kDword, 1),
    Off, Set(K2, "ConfirmComputerName", kDword, 0),
    Tweak("WaitForCall", "Wait for Call After Disconnect (pcAnywhere)", "All Windows"),
    ReadValue(K2, "OnlyOneGoodConnection", kDword, "0"),
    On, Set(K2, "OnlyOneGoodConnection", kDword, 0),
    Off, Set(K2, "OnlyOneGoodConnection", kDword, 1),
    Tweak("EnaPersisCach", "Enable  Persistent Cache (pcAnywhere)", "All Windows"),
    ReadValue(K2, "PersistentCache", kDword, "1"),
    On, Set(K2, "PersistentCache", kDword, 1),
    Off, Set(K2, "PersistentCache", kDword, 0),
    Tweak("PrompLoggOut", "Prompt If Logged Out (pcAnywhere)", "All Windows"),
    ReadValue(K2, "PromptIfLoggedOut", kDword, "1"),
    On, Set(K2, "PromptIfLoggedOut", kDword, 1),
    Off, Set(K2, "PromptIfLoggedOut", kDword, 0),
    Tweak("ConfiFileSend", "Confirm File Send (pcAnywhere)", "All Windows"),
    ReadValue(K4, "ConfirmSend", kDword, "1"),
    On, Set(K4, "ConfirmSend", kDword, 1),
    Off, Set(K4, "ConfirmSend", kDword, 0),
    Tweak("ConFileDele", "Confirm File Delete (pcAnywhere)", "All Windows"),
    ReadValue(K4, "ConfirmDelete", kDword, "1"),
    On, Set(K4, "ConfirmDelete", kDword, 1),
    Off, Set(K4, "ConfirmDelete", kDword, 0),
};

}  // namespace pc_anywhere

namespace windows_ce {

// Menu subkey of SYSTEM\GWE under HKLM. AniType is on at DWORD 0 and off at 6, so Off writes 6
// rather than clearing the value. Its tweak is the only one in the file whose platform is "Pocket
// PC 2002".
constexpr Key K1{HKLM, "SYSTEM\\GWE\\Menu"};
// Parent of K1. Animate is on at DWORD 0 and off at 1, so the read expects "0".
constexpr Key K2{HKLM, "SYSTEM\\GWE"};
// GDI key; Limit is written as DWORD 32768 for on and 8192 for off, and the read expects "32768".
constexpr Key K3{HKLM, "SYSTEM\\GDI"};
// Shell AutoHide key under HKLM; its value is stored as a string, "1" for on and "0" for off.
constexpr Key K4{HKLM, "Software\\Microsoft\\Shell\\AutoHide"};
// Same HKCU path as Internet Explorer Main in the desktop pages. ShowScriptErrors is a string
// here, "1" for on and "0" for off.
constexpr Key K5{HKCU, "Software\\Microsoft\\Internet Explorer\\Main"};
// Same HKCU Internet Settings path as in internet_explorer and ie_security; ClearTypeText is a
// DWORD, 1 for on.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};

// FillWindowsCE, ApplyWindowsCE: "Windows CE"
constexpr Entry kWindowsCE[] = {
    Tweak("RemMenuSlid", "Remove the Menu Sliding Animation ", "Pocket PC 2002"),
    ReadValue(K1, "AniType", kDword, "0"),
    On, Set(K1, "AniType", kDword, 0),
    Off, Set(K1, "AniType", kDword, 6),
    Tweak("DisWinAnimaHandl", "Disable Windows Animation on Handheld Devices", "Pocket PC"),
    ReadValue(K2, "Animate", kDword, "0"),
    On, Set(K2, "Animate", kDword, 0),
    Off, Set(K2, "Animate", kDword, 1),
    Tweak("ModiGraphCach", "Modify the Graphic Cache Size", "Pocket PC"),
    ReadValue(K3, "Limit", kDword, "32768"),
    On, Set(K3, "Limit", kDword, 32768),
    Off, Set(K3, "Limit", kDword, 8192),
    // A value literally named "(Default)", not the key's unnamed value.
    Tweak("AutoHidTaskbar", "Automatically Hide the Taskbar", "Pocket PC"),
    ReadValue(K4, "(Default)", kSz, "1"),
    On, Set(K4, "(Default)", kSz, "1"),
    Off, Set(K4, "(Default)", kSz, "0"),
    Tweak("ShoScriptError", "Show Script Errors on Pocket Internet Explorer ", "Pocket PC"),
    ReadValue(K5, "ShowScriptErrors", kSz, "1"),
    On, Set(K5, "ShowScriptErrors", kSz, "1"),
    Off, Set(K5, "ShowScriptErrors", kSz, "0"),
    Tweak("EnaClearType", "Enable ClearType Technology", "Pocket PC"),
    ReadValue(K6, "ClearTypeText", kDword, "1"),
    On, Set(K6, "ClearTypeText", kDword, 1),
    Off, Set(K6, "ClearTypeText", kDword, 0),
};

}  // namespace windows_ce

namespace windows_messenger {

// Same key as K1 of outlook_express. RemWinMessOutExp here and RemWinMessOutLook there write Hide
// Messenger as DWORD 2 for on and 0 for off, so both show the same state.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Outlook Express"};
// Same key as K3 of outlook; the ForceDisableIM tweak here duplicates the one on that page.
constexpr Key K2{HKCU, "Software\\Policies\\Microsoft\\Office\\10.0\\Outlook\\InstantMessaging"};
// DirectPlay NAT helper key under HKLM. UPnPMode is on at DWORD 2 and off at 0, and this tweak is
// the only one in its page not marked "All Windows".
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\DirectPlayNATHelp\\DPNHUPnP"};
// Messenger client policy key, used by nine tweaks. The last of them writes PreventAutoRun and
// PreventRun together, 1 for on and 0 for off.
constexpr Key K4{HKCU, "Software\\Policies\\Microsoft\\Messenger\\Client"};

// FillWindowsMessenger, ApplyWindowsMessenger: "Windows Messanger"
constexpr Entry kWindowsMessenger[] = {
    Tweak("RemWinMessOutExp", "Remove Windows Messenger from Outlook Express ", "All Windows"),
    ReadValue(K1, "Hide Messenger", kDword, "2"),
    On, Set(K1, "Hide Messenger", kDword, 2),
    Off, Set(K1, "Hide Messenger", kDword, 0),
    Tweak("DisWinMessOut", "Disable Windows Messenger in Outlook", "All Windows"),
    ReadValue(K2, "ForceDisableIM", kDword, "1"),
    On, Set(K2, "ForceDisableIM", kDword, 1),
    Off, Set(K2, "ForceDisableIM", kDword, 0),
    Tweak("DisSSDPinWinMess", "Disable SSDP Discovery in Windows Messenger", "Windows 2000/XP"),
    ReadValue(K3, "UPnPMode", kDword, "2"),
    On, Set(K3, "UPnPMode", kDword, 2),
    Off, Set(K3, "UPnPMode", kDword, 0),
    Tweak("DisCollAppli", "Disable Collaboration Applications", "All Windows"),
    ReadValue(K4, "DisableCollaborationApps", kDword, "1"),
    On, Set(K4, "DisableCollaborationApps", kDword, 1),
    Off, Set(K4, "DisableCollaborationApps", kDword, 0),
    Tweak("DisFileTrans", "Disable File Transfer", "All Windows"),
    ReadValue(K4, "DisableFileTransfer", kDword, "1"),
    On, Set(K4, "DisableFileTransfer", kDword, 1),
    Off, Set(K4, "DisableFileTransfer", kDword, 0),
    Tweak("DisPCtoPCAudio", "Disable PC to PC Audio ", "All Windows"),
    ReadValue(K4, "DisablePC2PCAudio", kDword, "1"),
    On, Set(K4, "DisablePC2PCAudio", kDword, 1),
    Off, Set(K4, "DisablePC2PCAudio", kDword, 0),
    Tweak("DisPCtoPhone", "Disable PC to Phone", "All Windows"),
    ReadValue(K4, "DisablePC2Phone", kDword, "1"),
    On, Set(K4, "DisablePC2Phone", kDword, 1),
    Off, Set(K4, "DisablePC2Phone", kDword, 0),
    Tweak("DisVideo", "Disable Video ", "All Windows"),
    ReadValue(K4, "DisableVideo", kDword, "1"),
    On, Set(K4, "DisableVideo", kDword, 1),
    Off, Set(K4, "DisableVideo", kDword, 0),
    Tweak("PreAutoUpdate", "Prevent Auto Update", "All Windows"),
    ReadValue(K4, "PreventAutoUpdate", kDword, "1"),
    On, Set(K4, "PreventAutoUpdate", kDword, 1),
    Off, Set(K4, "PreventAutoUpdate", kDword, 0),
    Tweak("PreBackDownlaod", "Prevent Background Download ", "All Windows"),
    ReadValue(K4, "PreventBackgroundDownload", kDword, "1"),
    On, Set(K4, "PreventBackgroundDownload", kDword, 1),
    Off, Set(K4, "PreventBackgroundDownload", kDword, 0),
    Tweak("preConsumVer", "Prevent Consumer Version", "All Windows"),
    ReadValue(K4, "PreventConsumerVersion", kDword, "1"),
    On, Set(K4, "PreventConsumerVersion", kDword, 1),
    Off, Set(K4, "PreventConsumerVersion", kDword, 0),
    // Two values per branch; only "PreventAutoRun" is read.
    Tweak("DisMSNInsMess", "Disable MSN Instant Messenger", "All Windows"),
    ReadValue(K4, "PreventAutoRun", kDword, "1"),
    On, Set(K4, "PreventAutoRun", kDword, 1), Set(K4, "PreventRun", kDword, 1),
    Off, Set(K4, "PreventAutoRun", kDword, 0), Set(K4, "PreventRun", kDword, 0),
};

}  // namespace windows_messenger

// clang-format on

constexpr PageTable kSoftwarePages[] = {
    {"Software", "FillSoftware", "ApplySoftware", software::kSoftware},
    {"Internet Explorer", "FillInternetExplorer", "ApplyInternetExplorer",
     internet_explorer::kInternetExplorer},
    {"Appearance", "FillIEAppearance", "ApplyIEAppearance", ie_appearance::kIEAppearance},
    {"Network and Connections", "FillIENetworkConnections", "ApplyIENetworkConnections",
     ie_network_connections::kIENetworkConnections},
    {"Search Features", "FillIESearchFeatures", "ApplyIESearchFeatures",
     ie_search_features::kIESearchFeatures},
    {"IE Security", "FillIESecurity", "ApplyIESecurity", ie_security::kIESecurity},
    {"IE Restriction", "FillIERestriction", "ApplyIERestriction", ie_restriction::kIERestriction},
    {"IE Control Panel1", "FillIEControlPanel1", "ApplyIEControlPanel1",
     ie_control_panel1::kIEControlPanel1},
    {"IE Control Panel2", "FillIEControlPanel2", "ApplyIEControlPanel2",
     ie_control_panel2::kIEControlPanel2},
    {"Media Player", "FillMediaPlayer", "ApplyMediaPlayer", media_player::kMediaPlayer},
    {"Microsoft Office", "FillMicrosoftOffice", "ApplyMicrosoftOffice",
     microsoft_office::kMicrosoftOffice},
    {"Outlook", "FillOutlook", "ApplyOutlook", outlook::kOutlook},
    {"Outlook Express", "FillOutlookExpress", "ApplyOutlookExpress",
     outlook_express::kOutlookExpress},
    {"PC Anywhere", "FillPCAnywhere", "ApplyPCAnywhere", pc_anywhere::kPCAnywhere},
    {"Windows CE", "FillWindowsCE", "ApplyWindowsCE", windows_ce::kWindowsCE},
    {"Windows Messanger", "FillWindowsMessenger", "ApplyWindowsMessenger",
     windows_messenger::kWindowsMessenger},
};
// The check runs while compiling, so MatchesPageList must be constexpr. Adding, removing, renaming
// or reordering a row of kSoftwarePages must keep it true, or this file fails to build.
static_assert(MatchesPageList(Category::kSoftware, kSoftwarePages));

}  // namespace

// Everything else in this file is in an unnamed namespace, so this function is the only way other
// files reach the page tables. The span views the file-local array, which has static storage
// duration, so it stays valid for the whole run and always holds the sixteen rows above.
std::span<const PageTable> SoftwarePages() { return kSoftwarePages; }

}  // namespace tweaks
