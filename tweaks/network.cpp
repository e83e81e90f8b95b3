// The Network category: its pages in catalogue order, each tweak with its
// read side and its on and off lists, exactly as the program writes them.
#include "tweaks/category_tables.h"

namespace tweaks {
namespace {

// clang-format off
// One tweak is four lines, its heading, its read and its two lists.

namespace network {

// Used only by row 1, whose read and both lists name "Size", with 3 on and 1 off. wins_servers K3
// is this same path letter for letter, and the Servers page's first row writes the same 3 and 1
// there. K5 below names this key with other capitals ("LanmanServer\\Parameters"), and Windows
// matches registry key names without regard to case.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\lanmanserver\\parameters"};
// Read and written only by row 2, with "srvwiz" 1 on and 0 off. wins_servers K4 is the same HKCU
// path, and the Servers page's second row writes the identical pair. A change to one row's values
// without the other would leave the two pages disagreeing about one registry value.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Setup\\Welcome"};
// Used only by row 3. wins_servers K5 spells this same path under HKLM, so this row and the
// Servers page's row 3 read and write "AutoCacheUpdate" in two different hives. They can therefore
// show different states at the same time.
constexpr Key K3{HKCU, "SYSTEM\\CurrentControlSet\\Services\\DNS\\Parameters"};
// Used only by row 4, with "SupportLFN" 2 on and 0 off. wins_servers K6 is the same path, used by
// the Servers page's identical fourth row.
constexpr Key K4{HKLM, "System\\CurrentControlSet\\Services\\VxD\\NWREDIR"};
// Row 5 writes "Autodisconnect" here in both of its lists. Rows 6 to 9 read here and switch off
// here. Row 5 writes its on value 600000 and its off value 0 as DWORDs, while its read compares
// against the text "600000".
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\LanmanServer\\Parameters"};
// Differs from K5 only in the capitals of "System". Windows treats the two spellings as one key,
// so the On lists of rows 6 to 9 land where their reads look. wins_servers K7 is this exact
// string.
constexpr Key K6{HKLM, "System\\CurrentControlSet\\Services\\LanmanServer\\Parameters"};
// Used only by row 10, where a stored 0 in "NoNetCrawling" is on. The Servers page's row 9 reads
// the same value through wins_servers K8 with the on-text "1". So a stored 0 shows this row on and
// that row off, and a stored 1 does the reverse.
constexpr Key K7{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Used only by row 11, whose value "cachedlogonscount" is typed kSz. The same HKLM Winlogon path
// is K2 in clients and K7 in internet_remote_access, where other rows write "AutoAdminLogon",
// "DeleteRoamingCache" and "KeepRasConnections".
constexpr Key K8{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Used only by row 12: "LocalAccountTokenFilterPolicy" is read against "1", with 1 on and 0 off,
// all typed kSz.
constexpr Key K9{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};

// FillNetwork, ApplyNetwork: "Network"
constexpr Entry kNetwork[] = {
    Tweak("OptimizeWinServer", "Optimize the Windows Server Service ", "Windows NT/2000/XP"),
    ReadValue(K1, "Size", kDword, "3"),
    On, Set(K1, "Size", kDword, 3),
    Off, Set(K1, "Size", kDword, 1),
    Tweak("DisServerWizard", "Display Configure Your Server Wizard", "Windows 2000"),
    ReadValue(K2, "srvwiz", kDword, "1"),
    On, Set(K2, "srvwiz", kDword, 1),
    Off, Set(K2, "srvwiz", kDword, 0),
    // A server key under HKCU; a missing value reads "0", which is on.
    Tweak("AutoDNSCachUpdate", "Disable Automatic DNS Server Cache Updates", "Windows NT/2000/XP"),
    ReadValue(K3, "AutoCacheUpdate", kDword, "0"),
    On, Set(K3, "AutoCacheUpdate", kDword, 0),
    Off, Set(K3, "AutoCacheUpdate", kDword, 1),
    Tweak("SupportLongFiles", "Support Long Filenames on Netware Servers", "Windows 95/98/Me"),
    ReadValue(K4, "SupportLFN", kDword, "2"),
    On, Set(K4, "SupportLFN", kDword, 2),
    Off, Set(K4, "SupportLFN", kDword, 0),
    Tweak("LANAutoDisconn", "Change LAN Auto-disconnect Timeout", "Windows NT/2000/XP"),
    ReadValue(K5, "Autodisconnect", kDword, "600000"),
    On, Set(K5, "Autodisconnect", kDword, 600000),
    Off, Set(K5, "Autodisconnect", kDword, 0),
    // Switches on through another spelling of the read key (rows 6 to 9).
    Tweak("MSDOSFCB", "Disable MS-DOS File Control Blocks (FCBs) Usage on Servers", "Windows NT/2000"),
    ReadValue(K5, "EnableFCBopens", kDword, "0"),
    On, Set(K6, "EnableFCBopens", kDword, 0),
    Off, Set(K5, "EnableFCBopens", kDword, 1),
    Tweak("IdlTimOutServer", "Specify the Idle Timeout for Server Connnections ", "Windows NT/2000/XP"),
    ReadValue(K5, "Disc", kDword, "5"),
    On, Set(K6, "Disc", kDword, 5),
    Off, Set(K5, "Disc", kDword, 15),
    Tweak("ServerAnnVarification", "Specify the Server Announcement Variation", "Windows NT/2000/XP"),
    ReadValue(K5, "AnnDelta", kDword, "10000"),
    On, Set(K6, "AnnDelta", kDword, 10000),
    Off, Set(K5, "AnnDelta", kDword, 3000),
    Tweak("ServerAnnFreqancy", "Specify the Server Announcement Frequency", "Windows NT/2000"),
    ReadValue(K5, "Announce", kDword, "2000"),
    On, Set(K6, "Announce", kDword, 2000),
    Off, Set(K5, "Announce", kDword, 240),
    Tweak("SearchNetFolPrint", "Search for Network Folders and Printers", "Windows NT/2000/XP"),
    ReadValue(K7, "NoNetCrawling", kDword, "0"),
    On, Set(K7, "NoNetCrawling", kDword, 0),
    Off, Set(K7, "NoNetCrawling", kDword, 1),
    Tweak("DisLogonWinComputer", "Disable Logon to Windows Computers When Not Connected to a Domain", "Windows VISTA"),
    ReadValue(K8, "cachedlogonscount", kSz, "0"),
    On, Set(K8, "cachedlogonscount", kSz, 0),
    Off, Set(K8, "cachedlogonscount", kSz, 10),
    Tweak("EnaMappShareCOmp", "Enable Mapping to \\\\Hostname\\C$ Share on Windows VISTA", "Windows VISTA"),
    ReadValue(K9, "LocalAccountTokenFilterPolicy", kSz, "1"),
    On, Set(K9, "LocalAccountTokenFilterPolicy", kSz, 1),
    Off, Set(K9, "LocalAccountTokenFilterPolicy", kSz, 0),
};

}  // namespace network

namespace clients {

// Used only by row 1: "UtilizeNtCaching" is read against "0", so a stored 0 shows on and a stored
// 1 shows off. This is the workstation service key, not the lanmanserver key of the Network page.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\lanmanworkstation\\parameters"};
// Shared by row 2 ("AutoAdminLogon", kSz) and row 4 ("DeleteRoamingCache", kDword). The two rows
// touch different values of the one key, so neither row's lists change the other's read.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Used only by row 3, with both of its values typed kDword. It is the only Dnscache key in this
// file; the other name-resolution settings here go under the Tcpip, NetBT or MSTCP keys.
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Dnscache\\Parameters"};
// Used by row 5's read and its Off list. It differs from K5 only in the capitals of "SOFTWARE",
// which Windows treats as the same key. This is the HKCU Winlogon key, while K2 above names the
// HKLM one with the same path.
constexpr Key K4{HKCU, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Used only by row 5's On list. That list stores the text "Temporary Internet Files;Personal",
// which is the same text the read compares with.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Used only by row 6: "ProxySettingsPerUser" is typed kSz, with 1 on and 0 off, and is read
// against "1". This is the HKLM policies key, not the HKCU Internet Settings key that
// internet_remote_access K1 and protocols K2 name.
constexpr Key K6{HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// Used only by row 7 on this page. The identical HKLM path is K5 in internet_remote_access and K1
// in tcp_ip, and tcp_ip K3 is a copy with different capitals. "DisableDynamicUpdate" is written by
// no other row in the file.
constexpr Key K7{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters"};
// Used only by row 8: "DomainLogonMessage" under HKLM "Network\\Logon", with 1 on and 0 off, read
// against "1".
constexpr Key K8{HKLM, "Network\\Logon"};
// Shared by rows 9, 12, 13 and 14. Rows 9, 13 and 14 give quoted texts, while row 12 gives the
// numbers 200 and 100. The same path is used by internet_remote_access K2, protocols K4, tcp_ip K5
// and wins_servers K2, so more than one page writes values under this key.
constexpr Key K9{HKLM, "System\\CurrentControlSet\\Services\\VxD\\MSTCP"};
// Used only by row 10: "Use_Sap" is typed kSz, with 0 on and 1 off, and is read against "0". A
// stored 0 therefore shows the row on.
constexpr Key K10{HKLM, "System\\CurrentControlSet\\Services\\NcpServer\\Parameters"};
// Used only by row 11: "DisableDefaultPasswords" has 1 on and 0 off and is read against "1".
constexpr Key K11{HKLM, "System\\CurrentControlSet\\Services\\NWNP32\\NetworkProvider"};
// Used only by row 15, the last of the page. Its value takes the texts "Yes" and "No" rather than
// digits, and the read compares with "Yes".
constexpr Key K12{HKCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Network\\Persistent Connections"};

// FillClients, ApplyClients: "Clients"
constexpr Entry kClients[] = {
    Tweak("DisFilCaching", "Disable File Caching for the Workstation Service", "Windows 2000/XP"),
    ReadValue(K1, "UtilizeNtCaching", kDword, "0"),
    On, Set(K1, "UtilizeNtCaching", kDword, 0),
    Off, Set(K1, "UtilizeNtCaching", kDword, 1),
    Tweak("AutoLogin", "Automatic Logon to Windows NT, 2000 and XP", "Windows NT/2000/XP"),
    ReadValue(K2, "AutoAdminLogon", kSz, "1"),
    On, Set(K2, "AutoAdminLogon", kSz, 1),
    Off, Set(K2, "AutoAdminLogon", kSz, 0),
    // Reads only the first value; both lists write "NegativeCacheTime" 0.
    Tweak("ChanClientDNSCach", "Change the Client-Side DNS Caching Timeouts", "Windows 2000/XP/.NET"),
    ReadValue(K3, "MaxCacheEntryTtlLimit", kDword, "1"),
    On, Set(K3, "MaxCacheEntryTtlLimit", kDword, 1), Set(K3, "NegativeCacheTime", kDword, 0),
    Off, Set(K3, "MaxCacheEntryTtlLimit", kDword, 0), Set(K3, "NegativeCacheTime", kDword, 0),
    Tweak("DelCachedCopies", "Delete Cached Copies of Roaming Profiles", "Windows NT/2000/XP"),
    ReadValue(K2, "DeleteRoamingCache", kDword, "1"),
    On, Set(K2, "DeleteRoamingCache", kDword, 1),
    Off, Set(K2, "DeleteRoamingCache", kDword, 0),
    // Switches on through another spelling of the read key; off stores "0".
    Tweak("PreUploadFolder", "Prevent Uploading Folders to a Users Server Profile", "Windows NT/2000/XP"),
    ReadValue(K4, "ExcludeProfileDirs", kSz, "Temporary Internet Files;Personal"),
    On, Set(K5, "ExcludeProfileDirs", kSz, "Temporary Internet Files;Personal"),
    Off, Set(K4, "ExcludeProfileDirs", kSz, 0),
    Tweak("UseSysProxySetting", "Per User System-Wide Proxy Settings ", "All Windows"),
    ReadValue(K6, "ProxySettingsPerUser", kSz, "1"),
    On, Set(K6, "ProxySettingsPerUser", kSz, 1),
    Off, Set(K6, "ProxySettingsPerUser", kSz, 0),
    Tweak("DomanUpdates", "Disable Dynamic Domain Name Updates", "Windows 2000/XP"),
    ReadValue(K7, "DisableDynamicUpdate", kDword, "1"),
    On, Set(K7, "DisableDynamicUpdate", kDword, 1),
    Off, Set(K7, "DisableDynamicUpdate", kDword, 0),
    Tweak("DisDomConfir", "Display Domain Logon Confirmation ", "Windows 95/98/Me"),
    ReadValue(K8, "DomainLogonMessage", kDword, "1"),
    On, Set(K8, "DomainLogonMessage", kDword, 1),
    Off, Set(K8, "DomainLogonMessage", kDword, 0),
    // Reads only "KeepAliveTime" of its three texts.
    Tweak("KeepAliveUpdates", "Control Keep Alive Parameters ", "Windows 95/98/Me"),
    ReadValue(K9, "KeepAliveTime", kSz, "10000000"),
    On, Set(K9, "KeepAliveTime", kSz, "10000000"), Set(K9, "KeepAliveInterval", kSz, "7000"), Set(K9, "SessionKeepAlive", kSz, "4000"),
    Off, Set(K9, "KeepAliveTime", kSz, "7200000"), Set(K9, "KeepAliveInterval", kSz, "3600"), Set(K9, "SessionKeepAlive", kSz, "1000"),
    Tweak("disSAPPacket", "Disable SAP Packets for Netware Networks ", "Windows 95/98/Me"),
    ReadValue(K10, "Use_Sap", kSz, "0"),
    On, Set(K10, "Use_Sap", kSz, 0),
    Off, Set(K10, "Use_Sap", kSz, 1),
    Tweak("DisAutoNetLogon", "Disable Automatic Netware Logon ", "Windows 95/98/Me"),
    ReadValue(K11, "DisableDefaultPasswords", kSz, "1"),
    On, Set(K11, "DisableDefaultPasswords", kSz, 1),
    Off, Set(K11, "DisableDefaultPasswords", kSz, 0),
    Tweak("ChanNetConnection", "Change the Number of Simultaneous Connections ", "Windows 95/98/Me"),
    ReadValue(K9, "MaxConnections", kSz, "200"),
    On, Set(K9, "MaxConnections", kSz, 200),
    Off, Set(K9, "MaxConnections", kSz, 100),
    Tweak("ContLMHOSTname", "Control the Timeout for LMHOST Name Resolution", "Windows 95/98/Me"),
    ReadValue(K9, "LmhostsTimeout", kSz, "20000"),
    On, Set(K9, "LmhostsTimeout", kSz, "20000"),
    Off, Set(K9, "LmhostsTimeout", kSz, "10000"),
    Tweak("ContDNSport", "Control the DNS Port Used for Lookups ", "Windows 95/98/Me"),
    ReadValue(K9, "DnsServerPort", kSz, "60"),
    On, Set(K9, "DnsServerPort", kSz, "60"),
    Off, Set(K9, "DnsServerPort", kSz, "53"),
    Tweak("ManagePersConnec", "Manage Persistent Connections ", "Windows NT/2000/XP"),
    ReadValue(K12, "SaveConnections", kSz, "Yes"),
    On, Set(K12, "SaveConnections", kSz, "Yes"),
    Off, Set(K12, "SaveConnections", kSz, "No"),
};

}  // namespace clients

namespace internet_remote_access {

// HKCU Internet Settings, used by row 1 ("ProxyEnable" and "ProxyServer") and by row 10
// ("EnableAutodial"). protocols K2 is the same path, where "MaxConnectionsPerServer" lives. Row
// 1's On list stores a proxy address next to ProxyEnable 1.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// Used by rows 2 and 7, both of which write "DefaultTTL" and "DefaultRcvWindow" as texts. Worked
// case: row 2 On stores "128" and "32767", then row 7 Off stores "2000" and "32". Row 2's read
// then finds "32" in "DefaultTTL", which no longer matches its on-text "128".
constexpr Key K2{HKLM, "System\\CurrentControlSet\\Services\\VxD\\MSTCP"};
// Used only by row 3. All three of its DWORD values are 1 on and 0 off, while the read looks at
// "Enabled" alone.
constexpr Key K3{HKLM, "System\\CurrentControlSet\\Services\\ICSharing\\Settings\\General"};
// Used only by row 4. "fDenyTSConnections" runs opposite to the other two values: it is 0 on and 1
// off, while "AllowTSConnections" and "fAllowToGetHelp" are 1 on and 0 off. The read checks
// "AllowTSConnections".
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Terminal Server"};
// Used by rows 5, 6 and 13. Row 5 reads "DefaultTTL" against "128", and row 13's Off list stores
// 32 there, so after that list runs row 5 no longer reads as on. tcp_ip K1 is this same path, and
// that page's row 8 writes "IPEnableRouter" again, with the same 1 and 0 as row 6.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters"};
// Shared by row 8 (dial-up, "MaxMTU" "576" on) and row 14 (broadband, "MaxMTU" "1500" on). Each
// row reads "MaxMTU" against its own on-text. Worked case: after row 14 On stores "1500", row 8's
// read finds "1500" rather than "576".
constexpr Key K6{HKLM, "System\\CurrentControlSet\\Services\\Class\\NetTrans"};
// Used only by row 9, which writes "KeepRasConnections" as the texts "1" and "0". It is the HKLM
// Winlogon key that clients K2 and network K8 also name.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Used only by row 11. It is the "0000" subkey of the K6 path, so its "IPMTU" value is separate
// from the "MaxMTU" and "MaxMSS" values that rows 8 and 14 write.
constexpr Key K8{HKLM, "System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000"};
// Used only by row 12: "EnableRemoteConnect" takes the letter "N" when on and "Y" when off, and
// the read compares with "N".
constexpr Key K9{HKLM, "SOFTWARE\\Microsoft\\Ole"};

// FillInternetRemoteAccess, ApplyInternetRemoteAccess: "Internet and Remote Access"
constexpr Entry kInternetRemoteAccess[] = {
    // Off deletes the proxy address; the read looks at "ProxyEnable" alone.
    Tweak("DisInternetAccess", "Disable Internet Access", "All Windows"),
    ReadValue(K1, "ProxyEnable", kDword, "1"),
    On, Set(K1, "ProxyEnable", kDword, 1), Set(K1, "ProxyServer", kSz, "10.0.0.1:5555"),
    Off, Set(K1, "ProxyEnable", kDword, 0), DeleteValue(K1, "ProxyServer"),
    // Row 7 writes "DefaultTTL" and "DefaultRcvWindow" after this row.
    Tweak("ModemDSLTeak", "Cable Modem and DSL Speed Tweak to Increase Performance Windows 95/98/Me)", "Windows 95/98/Me"),
    ReadValue(K2, "DefaultTTL", kSz, "128"),
    On, Set(K2, "DefaultTTL", kSz, "128"), Set(K2, "DefaultRcvWindow", kSz, "32767"), Set(K2, "PMTUBlackHoleDetect", kSz, "0"), Set(K2, "PMTUDiscovery", kSz, "1"), Set(K2, "SackOpts", kSz, "1"), Set(K2, "Tcp1323Opts", kSz, "1"),
    Off, Set(K2, "DefaultTTL", kSz, "32"), Set(K2, "DefaultRcvWindow", kSz, "8192"), Set(K2, "PMTUBlackHoleDetect", kSz, "0"), Set(K2, "PMTUDiscovery", kSz, "1"), Set(K2, "SackOpts", kSz, 0), Set(K2, "Tcp1323Opts", kSz, 0),
    Tweak("ICSSharing", "Enable Internet Connection Sharing (ICS)", "Windows 98/Me"),
    ReadValue(K3, "Enabled", kDword, "1"),
    On, Set(K3, "Enabled", kDword, 1), Set(K3, "EnableDHCP", kDword, 1), Set(K3, "EnableDNS", kDword, 1),
    Off, Set(K3, "Enabled", kDword, 0), Set(K3, "EnableDHCP", kDword, 0), Set(K3, "EnableDNS", kDword, 0),
    Tweak("EnaRemoteAssistance", "Enable Remote Assistance", "Windows XP"),
    ReadValue(K4, "AllowTSConnections", kDword, "1"),
    On, Set(K4, "AllowTSConnections", kDword, 1), Set(K4, "fDenyTSConnections", kDword, 0), Set(K4, "fAllowToGetHelp", kDword, 1),
    Off, Set(K4, "AllowTSConnections", kDword, 0), Set(K4, "fDenyTSConnections", kDword, 1), Set(K4, "fAllowToGetHelp", kDword, 0),
    // Row 13 writes four of these values after this row.
    Tweak("OptBroadDSLConn", "Optimize Broadband Cable Modem and DSL Connections", "Windows 2000/XP"),
    ReadValue(K5, "DefaultTTL", kDword, "128"),
    On, Set(K5, "DefaultTTL", kDword, 128), Set(K5, "EnablePMTUBHDetect", kDword, 0), Set(K5, "EnablePMTUDiscovery", kDword, 1), Set(K5, "GlobalMaxTcpWindowSize", kDword, 32767), Set(K5, "TcpMaxDupAcks", kDword, 2), Set(K5, "SackOpts", kDword, 1), Set(K5, "Tcp1323Opts", kDword, 1), Set(K5, "TcpWindowSize", kDword, 32767),
    Off, Set(K5, "DefaultTTL", kDword, 32), Set(K5, "EnablePMTUBHDetect", kDword, 0), Set(K5, "EnablePMTUDiscovery", kDword, 1), Set(K5, "GlobalMaxTcpWindowSize", kDword, 1), Set(K5, "TcpMaxDupAcks", kDword, 0), Set(K5, "SackOpts", kDword, 1), Set(K5, "Tcp1323Opts", kDword, 0), Set(K5, "TcpWindowSize", kDword, 1),
    Tweak("EnaIPForward", "Enable IP Packet Forwarding", "Windows NT/2000/XP"),
    ReadValue(K5, "IPEnableRouter", kDword, "1"),
    On, Set(K5, "IPEnableRouter", kDword, 1),
    Off, Set(K5, "IPEnableRouter", kDword, 0),
    Tweak("OptRCVTTLSetting", "Optimize the DefaultRcvWindow & DefaultTTL Settings", "Windows 95/98/Me"),
    ReadValue(K2, "DefaultRcvWindow", kSz, "4288"),
    On, Set(K2, "DefaultRcvWindow", kSz, "4288"), Set(K2, "DefaultTTL", kSz, "128"),
    Off, Set(K2, "DefaultRcvWindow", kSz, "2000"), Set(K2, "DefaultTTL", kSz, "32"),
    // Row 14 writes both values after this row.
    Tweak("OpIntertSpeed", "Optimize Internet Connection Speed for Dialup Modem", "Windows 95/98/Me"),
    ReadValue(K6, "MaxMTU", kSz, "576"),
    On, Set(K6, "MaxMTU", kSz, "576"), Set(K6, "MaxMSS", kSz, "536"),
    Off, Set(K6, "MaxMTU", kSz, "100"), Set(K6, "MaxMSS", kSz, "100"),
    Tweak("RemotConnActive", "Keep Remote Connections Active After Logging Off", "Windows NT/2000/XP"),
    ReadValue(K7, "KeepRasConnections", kSz, "1"),
    On, Set(K7, "KeepRasConnections", kSz, "1"),
    Off, Set(K7, "KeepRasConnections", kSz, "0"),
    Tweak("ModiAutoDialsett", "Enable the Internet Auto-Dial Settings", "All Windows"),
    ReadValue(K1, "EnableAutodial", kDword, "1"),
    On, Set(K1, "EnableAutodial", kDword, 1),
    Off, Set(K1, "EnableAutodial", kDword, 0),
    // Off stores an empty text; it does not delete the value.
    Tweak("OptBrodPPPoE", "Optimize Broadband PPPoE Connections", "Windows Me"),
    ReadValue(K8, "IPMTU", kSz, "1492"),
    On, Set(K8, "IPMTU", kSz, "1492"),
    Off, Set(K8, "IPMTU", kSz, ""),
    Tweak("DisAutoModemConn", "Disable Automatic Modem Connections at Startup", "All Windows"),
    ReadValue(K9, "EnableRemoteConnect", kSz, "N"),
    On, Set(K9, "EnableRemoteConnect", kSz, "N"),
    Off, Set(K9, "EnableRemoteConnect", kSz, "Y"),
    // Reads its third value, which both lists set to 1.
    Tweak("ModemDSLTweakNT", "Cable Modem and DSL Speed Tweak to Increase Performance Windows NT ", "Windows NT"),
    ReadValue(K5, "EnablePMTUDiscovery", kDword, "1"),
    On, Set(K5, "DefaultTTL", kDword, 128), Set(K5, "EnablePMTUBHDetect", kDword, 0), Set(K5, "EnablePMTUDiscovery", kDword, 1), Set(K5, "TcpWindowSize", kDword, 64240),
    Off, Set(K5, "DefaultTTL", kDword, 32), Set(K5, "EnablePMTUBHDetect", kDword, 0), Set(K5, "EnablePMTUDiscovery", kDword, 1), Set(K5, "TcpWindowSize", kDword, 30000),
    // Off stores empty texts; it does not delete the values.
    Tweak("OpBroadband", "Optimize Internet Connection Speed for Broadband Cable or DSL", "Windows NT"),
    ReadValue(K6, "MaxMTU", kSz, "1500"),
    On, Set(K6, "MaxMTU", kSz, "1500"), Set(K6, "MaxMSS", kSz, "1460"),
    Off, Set(K6, "MaxMTU", kSz, ""), Set(K6, "MaxMSS", kSz, ""),
};

}  // namespace internet_remote_access

namespace protocols {

// Used only by row 1: "UPnPMode" has 2 on and 0 off and is read against "2".
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\DirectPlayNATHelp\\DPNHUPnP"};
// Used only by row 2 on this page; internet_remote_access K1 is the same HKCU path. When on, the
// two connection counts are both 6. When off they differ: "MaxConnectionsPerServer" gets 2 and
// "MaxConnectionsPer1_0Server" gets 4. The read checks the first value.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// Used only by row 3: "MaxRpcSize" has 1048576 on and 0 off and is read against "1048576".
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Rpc"};
// All of rows 4 to 8 use this key, with mixed types. "NodeType", "NameTableSize" and
// "SessionTableSize" are kSz, while "CacheTimeout", "BcastQueryTimeout" and "BcastNameQueryCount"
// are kDword. Row 8 stores "255" in "SessionTableSize" in both lists, so only "NameTableSize"
// changes between them.
constexpr Key K4{HKLM, "System\\CurrentControlSet\\Services\\VxD\\MSTCP"};

// FillProtocols, ApplyProtocols: "Protocols"
constexpr Entry kProtocols[] = {
    Tweak("DisSSDPWinMessanger", "Disable SSDP Discovery in Windows Messenger ", "Windows 2000/XP"),
    ReadValue(K1, "UPnPMode", kDword, "2"),
    On, Set(K1, "UPnPMode", kDword, 2),
    Off, Set(K1, "UPnPMode", kDword, 0),
    Tweak("ChanHTTPSessions", "Change the Number of Simultaneous HTTP Sessions(6)", "All Windows"),
    ReadValue(K2, "MaxConnectionsPerServer", kDword, "6"),
    On, Set(K2, "MaxConnectionsPerServer", kDword, 6), Set(K2, "MaxConnectionsPer1_0Server", kDword, 6),
    Off, Set(K2, "MaxConnectionsPerServer", kDword, 2), Set(K2, "MaxConnectionsPer1_0Server", kDword, 4),
    Tweak("ChanRPCpacSize", "Change the RPC Packet Size", "Windows 2000/XP"),
    ReadValue(K3, "MaxRpcSize", kDword, "1048576"),
    On, Set(K3, "MaxRpcSize", kDword, 1048576),
    Off, Set(K3, "MaxRpcSize", kDword, 0),
    Tweak("ChanNetBiosResoluMode", "Change the NetBIOS Name Resolution Mode(H-Mode)", "Windows 95/98/Me"),
    ReadValue(K4, "NodeType", kSz, "8"),
    On, Set(K4, "NodeType", kSz, 8),
    Off, Set(K4, "NodeType", kSz, 1),
    Tweak("ChanNetBiosCashTimeout", "Change the NetBIOS Name Cache Timeout Period ", "Windows 95/98/Me"),
    ReadValue(K4, "CacheTimeout", kDword, "60000"),
    On, Set(K4, "CacheTimeout", kDword, 60000),
    Off, Set(K4, "CacheTimeout", kDword, 360000),
    Tweak("ChanBrodCaseTimoutQuery", "Change the Timeout Period for Broadcast Queries ", "Windows 95/98/Me"),
    ReadValue(K4, "BcastQueryTimeout", kDword, "100"),
    On, Set(K4, "BcastQueryTimeout", kDword, 100),
    Off, Set(K4, "BcastQueryTimeout", kDword, 750),
    Tweak("ChanBrodNumber", "Change the Number of Broadcast Name Resolution Attempts(6)", "Windows 95/98/Me"),
    ReadValue(K4, "BcastNameQueryCount", kDword, "6"),
    On, Set(K4, "BcastNameQueryCount", kDword, 6),
    Off, Set(K4, "BcastNameQueryCount", kDword, 3),
    Tweak("ChanNetBiosEntries", "Change the Number of NetBIOS Entries to Store ", "Windows 95/98/Me"),
    ReadValue(K4, "NameTableSize", kSz, "255"),
    On, Set(K4, "NameTableSize", kSz, "255"), Set(K4, "SessionTableSize", kSz, "255"),
    Off, Set(K4, "NameTableSize", kSz, "17"), Set(K4, "SessionTableSize", kSz, "255"),
};

}  // namespace protocols

namespace tcp_ip {

// Used by rows 1 to 4, 8 to 16, 33 and 35. K3 names the same path with "System" capitalised, and
// Windows treats both as one key. clients K7 and internet_remote_access K5 are this exact string.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters"};
// Directly below HKLM, without "SYSTEM" in front.
constexpr Key K2{HKLM, "CurrentControlSet\\Services\\DHCPServer\\Parameters"};
// Used by rows 6, 18, 20 to 23, 25, 26, 28, 37, 39, 41 and 42. Row 28 stores 1 in "DefaultTTL"
// when off, while internet_remote_access rows 5 and 13 store 32 there when off. The value left in
// place is whichever of these rows wrote last.
constexpr Key K3{HKLM, "System\\CurrentControlSet\\Services\\Tcpip\\Parameters"};
// Used only by row 7: "EnabledOffload" under the Ipsec service key, with 1 on and 0 off.
constexpr Key K4{HKLM, "System\\CurrentControlSet\\Services\\Ipsec"};
// Used by rows 17, 19, 24, 27, 29 to 32, 34 and 43 to 45, with mixed types: rows 19, 24, 27, 32
// and 43 are kDword and the rest are kSz. Row 32 types "DefaultRcvWindow" as kDword, while
// internet_remote_access rows 2 and 7 type it as kSz under the same path. "Tcp1323Opts" is
// likewise kDword in row 27 and kSz in that page's row 2.
constexpr Key K5{HKLM, "System\\CurrentControlSet\\Services\\VxD\\MSTCP"};
// The bracketed and braced names are literal: nothing replaces them with an adapter.
constexpr Key K6{HKLM, "System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\[Adapter ID]"};
// Used only by row 38. It is the "Parameters" subkey below the MSTCP path of K5, so its value is
// separate from anything that rows on K5 write.
constexpr Key K7{HKLM, "SYSTEM\\CurrentControlSet\\Services\\VxD\\MSTCP\\Parameters"};
// Used only by row 40: "UseZeroBroadcast", with 1 on and 0 off. Its service name uses square
// brackets where K9 uses braces, so the two name different keys.
constexpr Key K8{HKLM, "SYSTEM\\CurrentControlSet\\Services\\[Adapter Name]\\Parameters\\Tcpip"};
// Used only by row 46, the last on the page: "EnableDHCP" is typed kSz, with 1 on and 0 off, and
// is read against "1". The "EnableDHCP" that internet_remote_access row 3 writes sits under the
// ICSharing key, which is a separate value.
constexpr Key K9{HKLM, "SYSTEM\\CurrentControlSet\\Services\\{Adapter}\\Parameters\\Tcpip"};

// FillTcpIp, ApplyTcpIp: "TCP/IP"
constexpr Entry kTcpIp[] = {
    Tweak("ChanTIME_WAIT", "Change the TIME_WAIT Timeout to Increase Connections", "Windows NT/2000/XP"),
    ReadValue(K1, "TcpTimedWaitDelay", kDword, "30"),
    On, Set(K1, "TcpTimedWaitDelay", kDword, 30),
    Off, Set(K1, "TcpTimedWaitDelay", kDword, 240),
    // Rows 3, 4, 13, 15 and 21 write five of these values after this row.
    Tweak("HardenTCPIPDSA", "Harden the TCP/IP Stack for Denial of Service Attacks", "Windows 2000/XP"),
    ReadValue(K1, "EnableDeadGWDetect", kDword, "0"),
    On, Set(K1, "EnableDeadGWDetect", kDword, 0), Set(K1, "EnableICMPRedirect", kDword, 0), Set(K1, "EnablePMTUDiscovery", kDword, 0), Set(K1, "KeepAliveTime", kDword, 300000), Set(K1, "NoNameReleaseOnDemand", kDword, 1), Set(K1, "PerformRouterDiscovery", kDword, 0), Set(K1, "SynAttackProtect", kDword, 2),
    Off, Set(K1, "EnableDeadGWDetect", kDword, 1), Set(K1, "EnableICMPRedirect", kDword, 0), Set(K1, "EnablePMTUDiscovery", kDword, 1), Set(K1, "KeepAliveTime", kDword, 7200000), Set(K1, "NoNameReleaseOnDemand", kDword, 0), Set(K1, "PerformRouterDiscovery", kDword, 1), Set(K1, "SynAttackProtect", kDword, 0),
    Tweak("DisDHCPRouDicovery", "Disables DHCP Router Discovery", "All Windows"),
    ReadValue(K1, "PerformRouterDiscovery", kDword, "0"),
    On, Set(K1, "PerformRouterDiscovery", kDword, 0),
    Off, Set(K1, "PerformRouterDiscovery", kDword, 1),
    Tweak("ProtSYNAttack", "Protect Against SYN Flood Attacks", "Windows NT/2000/XP"),
    ReadValue(K1, "SynAttackProtect", kDword, "2"),
    On, Set(K1, "SynAttackProtect", kDword, 2), Set(K1, "TcpMaxHalfOpen", kDword, 100), Set(K1, "TcpMaxHalfOpenedRetried", kDword, 64), Set(K1, "TcpMaxPortsExhausted", kDword, 5), Set(K1, "TcpMaxConnectResponseRetrans", kDword, 3),
    Off, Set(K1, "SynAttackProtect", kDword, 0), Set(K1, "TcpMaxHalfOpen", kDword, 100), Set(K1, "TcpMaxHalfOpenedRetried", kDword, 80), Set(K1, "TcpMaxPortsExhausted", kDword, 5), Set(K1, "TcpMaxConnectResponseRetrans", kDword, 3),
    Tweak("ChanDHCPforUnicast", "Change DHCP Server for Unicast", "Windows NT/2000/XP"),
    ReadValue(K2, "IgnoreBroadcastFlag", kDword, "0"),
    On, Set(K2, "IgnoreBroadcastFlag", kDword, 0),
    Off, Set(K2, "IgnoreBroadcastFlag", kDword, 1),
    Tweak("ChanRoutrBuffSize", "Change the Router Buffer Size", "Windows NT/2000/XP"),
    ReadValue(K3, "ForwardBufferMemory", kDword, "74240"),
    On, Set(K3, "ForwardBufferMemory", kDword, 74240),
    Off, Set(K3, "ForwardBufferMemory", kDword, 0),
    Tweak("OffloadIp", "Offload IP Security Task Processing", "Windows 2000/XP"),
    ReadValue(K4, "EnabledOffload", kDword, "1"),
    On, Set(K4, "EnabledOffload", kDword, 1),
    Off, Set(K4, "EnabledOffload", kDword, 0),
    Tweak("EnaIPpackforwd", "Enable IP Packet Forwarding ", "Windows NT/2000/XP"),
    ReadValue(K1, "IPEnableRouter", kDword, "1"),
    On, Set(K1, "IPEnableRouter", kDword, 1),
    Off, Set(K1, "IPEnableRouter", kDword, 0),
    Tweak("ConRFC1323", "Enable RFC 1323 Time Stamp and Window Scaling", "(Windows NT/2000/XP"),
    ReadValue(K1, "Tcp1323Opts", kDword, "3"),
    On, Set(K1, "Tcp1323Opts", kDword, 3),
    Off, Set(K1, "Tcp1323Opts", kDword, 0),
    Tweak("ConSACK", "Enable Selective Acknowledgement (SACK) Operation", "Windows NT/2000/XP"),
    ReadValue(K1, "SackOpts", kDword, "1"),
    On, Set(K1, "SackOpts", kDword, 1),
    Off, Set(K1, "SackOpts", kDword, 0),
    Tweak("ConTCPIPPrioty", "Enable Windows Treatment of Priority TCP/IP Data", "Windows NT/2000/XP"),
    ReadValue(K1, "TcpUseRFC1122UrgentPointer", kDword, "1"),
    On, Set(K1, "TcpUseRFC1122UrgentPointer", kDword, 1),
    Off, Set(K1, "TcpUseRFC1122UrgentPointer", kDword, 0),
    Tweak("ChanRoutrQueSize", "Change the Router Packet Queue Size", "Windows NT/2000/XP"),
    ReadValue(K1, "NumForwardPackets", kDword, "50"),
    On, Set(K1, "NumForwardPackets", kDword, 50),
    Off, Set(K1, "NumForwardPackets", kDword, 0),
    Tweak("ConKepAlivePara", "Control Keep Alive Parameters", "Windows NT/2000/XP"),
    ReadValue(K1, "KeepAliveTime", kDword, "3600000"),
    On, Set(K1, "KeepAliveTime", kDword, 3600000), Set(K1, "KeepAliveInterval", kDword, 500),
    Off, Set(K1, "KeepAliveTime", kDword, 7200000), Set(K1, "KeepAliveInterval", kDword, 1000),
    Tweak("ChanConformancelevel", "Enable the Conformance Level for IP Multicast", "Windows NT/2000/XP"),
    ReadValue(K1, "IGMPLevel", kDword, "2"),
    On, Set(K1, "IGMPLevel", kDword, 2),
    Off, Set(K1, "IGMPLevel", kDword, 0),
    // Reads the value row 2 reads, with the opposite on-text.
    Tweak("EnaDeadGatwayDetection", "Enable Dead Gateway Detection", "Windows NT/2000/XP"),
    ReadValue(K1, "EnableDeadGWDetect", kDword, "1"),
    On, Set(K1, "EnableDeadGWDetect", kDword, 1),
    Off, Set(K1, "EnableDeadGWDetect", kDword, 0),
    Tweak("ChanPPPOESize", "Change the PPPOE MTU Size ", "Windows XP"),
    ReadValue(K1, "ProtocolType", kDword, "2048"),
    On, Set(K1, "ProtocolType", kDword, 2048), Set(K1, "PPPProtocolType", kDword, 33), Set(K1, "ProtocolMTU", kDword, 1480),
    Off, Set(K1, "ProtocolType", kDword, 0), Set(K1, "PPPProtocolType", kDword, 0), Set(K1, "ProtocolMTU", kDword, 0),
    Tweak("ConTCPIPConnAttmpt", "Control the Number of TCP/IP Connection Attempts", "Windows 95/98/Me"),
    ReadValue(K5, "MaxConnectRetries", kSz, "5"),
    On, Set(K5, "MaxConnectRetries", kSz, "5"),
    Off, Set(K5, "MaxConnectRetries", kSz, "3"),
    Tweak("ChanDuplicateACK", "Change the Number of Duplicate ACKs for Fast Retransmit", "Windows 2000/XP"),
    ReadValue(K3, "TcpMaxDupAcks", kDword, "3"),
    On, Set(K3, "TcpMaxDupAcks", kDword, 3),
    Off, Set(K3, "TcpMaxDupAcks", kDword, 2),
    Tweak("ChanConformaceLevel2", "Enable the Conformance Level for IP Multicast", "Windows 95/98/Me"),
    ReadValue(K5, "IGMPLevel", kDword, "2"),
    On, Set(K5, "IGMPLevel", kDword, 2),
    Off, Set(K5, "IGMPLevel", kDword, 0),
    Tweak("DetBlackHoleinMTU", "Detect Black Hole Routers During Path MTU Discovery ", "Windows NT/2000/XP"),
    ReadValue(K3, "EnablePMTUBHDetect", kDword, "1"),
    On, Set(K3, "EnablePMTUBHDetect", kDword, 1),
    Off, Set(K3, "EnablePMTUBHDetect", kDword, 0),
    // The value row 2 writes, through another spelling of the key.
    Tweak("EnaMTUDiscovry", "Enable Path MTU Discovery ", "Windows NT/2000/XP"),
    ReadValue(K3, "EnablePMTUDiscovery", kDword, "1"),
    On, Set(K3, "EnablePMTUDiscovery", kDword, 1),
    Off, Set(K3, "EnablePMTUDiscovery", kDword, 0),
    Tweak("DisTCPIPsourceRouting", "Disable TCP/IP Source Routing ", "Windows NT 4.0"),
    ReadValue(K3, "DisableIPSourceRouting", kDword, "1"),
    On, Set(K3, "DisableIPSourceRouting", kDword, 1),
    Off, Set(K3, "DisableIPSourceRouting", kDword, 0),
    Tweak("ChanSysTCPwinsize", "Specify System-wide TCP Receive Window Size", "Windows 2000/XP"),
    ReadValue(K3, "GlobalMaxTcpWindowSize", kDword, "32767"),
    On, Set(K3, "GlobalMaxTcpWindowSize", kDword, 32767),
    Off, Set(K3, "GlobalMaxTcpWindowSize", kDword, 0),
    Tweak("EnaDeadGateDet2", "Enable Dead Gateway Detection", "Windows 95/98/Me"),
    ReadValue(K5, "DeadGWDetect", kDword, "1"),
    On, Set(K5, "DeadGWDetect", kDword, 1),
    Off, Set(K5, "DeadGWDetect", kDword, 0),
    Tweak("ChangTCPIPconn2", "Specify the Maximum Number of TCP/IP Connections", "Windows NT/2000"),
    ReadValue(K3, "TcpNumConnections", kDword, "16777214"),
    On, Set(K3, "TcpNumConnections", kDword, 16777214),
    Off, Set(K3, "TcpNumConnections", kDword, 0),
    Tweak("OptTCPIPdataRetrans", "Optimize Windows TCP/IP Data Retransmissions", "Windows NT/2000/XP"),
    ReadValue(K3, "TcpMaxDataRetransmissions", kDword, "6"),
    On, Set(K3, "TcpMaxDataRetransmissions", kDword, 6),
    Off, Set(K3, "TcpMaxDataRetransmissions", kDword, 5),
    Tweak("Cont1323RFC2", "Control RFC 1323 Time Stamp and Window Scaling Options ", "Windows 95/98/Me"),
    ReadValue(K5, "Tcp1323Opts", kDword, "3"),
    On, Set(K5, "Tcp1323Opts", kDword, 3),
    Off, Set(K5, "Tcp1323Opts", kDword, 0),
    Tweak("changTCPIPtimelive", "Specify the Default Time to Live for TCP/IP Packets ", "Windows NT/2000/XP"),
    ReadValue(K3, "DefaultTTL", kDword, "128"),
    On, Set(K3, "DefaultTTL", kDword, 128),
    Off, Set(K3, "DefaultTTL", kDword, 1),
    Tweak("EnaMTUDiscovry2", "Enable MTU Discovery ", "Windows 95/98/Me"),
    ReadValue(K5, "PMTUDiscovery", kSz, "1"),
    On, Set(K5, "PMTUDiscovery", kSz, "1"),
    Off, Set(K5, "PMTUDiscovery", kSz, "0"),
    Tweak("EnaMTUBlackHomeDet2", "Enable MTU Black Hole Detection ", "Windows 95/98/Me"),
    ReadValue(K5, "PMTUBlackHoleDetect", kSz, "1"),
    On, Set(K5, "PMTUBlackHoleDetect", kSz, "1"),
    Off, Set(K5, "PMTUBlackHoleDetect", kSz, "0"),
    Tweak("ConTCPIPPrioty2", "Control Windows Treatment of Priority TCP/IP Data ", "Windows 95/98/Me"),
    ReadValue(K5, "BSDUrgent", kSz, "1"),
    On, Set(K5, "BSDUrgent", kSz, "1"),
    Off, Set(K5, "BSDUrgent", kSz, "0"),
    // Both lists write the same data (rows 32, 34 and 35).
    Tweak("ChanTCPIPReceWinSize", "Specify the TCP/IP Receive Window Size", "Windows 95/98/Me"),
    ReadValue(K5, "DefaultRcvWindow", kDword, "8192"),
    On, Set(K5, "DefaultRcvWindow", kDword, 8192),
    Off, Set(K5, "DefaultRcvWindow", kDword, 8192),
    Tweak("OptTCPIPConnRetrans2", "Optimize Windows TCP/IP Connection Retransmissions ", "Windows NT/2000/XP"),
    ReadValue(K1, "TcpMaxConnectRetransmissions", kDword, "5"),
    On, Set(K1, "TcpMaxConnectRetransmissions", kDword, 5),
    Off, Set(K1, "TcpMaxConnectRetransmissions", kDword, 3),
    Tweak("ChanTCPIPtimelive2", "Change the Default TCP/IP Time to Live", "Windows 95/98/Me"),
    ReadValue(K5, "DefaultTTL", kSz, "32"),
    On, Set(K5, "DefaultTTL", kSz, 32),
    Off, Set(K5, "DefaultTTL", kSz, 32),
    Tweak("OptTCPIPWinSize2", "Optimize the Windows TCP/IP Window Size", "Windows NT/2000"),
    ReadValue(K1, "TcpWindowSize", kDword, "8760"),
    On, Set(K1, "TcpWindowSize", kDword, 8760),
    Off, Set(K1, "TcpWindowSize", kDword, 8760),
    Tweak("ChnMTUSize2", "Change the Maximum Transmission Unit (MTU) Size", "Windows NT/2000/XP"),
    ReadValue(K6, "MTU", kDword, "1500"),
    On, Set(K6, "MTU", kDword, 1500),
    Off, Set(K6, "MTU", kDword, 576),
    Tweak("EnaTokenring", "Enable Source Routing on Token Ring Networks ", "Windows NT/2000"),
    ReadValue(K3, "ArpAlwaysSourceRoute", kDword, "1"),
    On, Set(K3, "ArpAlwaysSourceRoute", kDword, 1),
    Off, Set(K3, "ArpAlwaysSourceRoute", kDword, 0),
    // "GlobalMaxTcpWindoSize" is spelt without its second "w".
    Tweak("ChanSyswideTCPwinSize2", "Specify System-wide TCP Receive Window Size", "Windows 98"),
    ReadValue(K7, "GlobalMaxTcpWindoSize", kDword, "32767"),
    On, Set(K7, "GlobalMaxTcpWindoSize", kDword, 32767),
    Off, Set(K7, "GlobalMaxTcpWindoSize", kDword, 0),
    Tweak("ChanIniRetranTimout2", "Modify the Initial Retransmission Timeout", "Windows NT/2000"),
    ReadValue(K3, "InitialRtt", kDword, "3000"),
    On, Set(K3, "InitialRtt", kDword, 3000),
    Off, Set(K3, "InitialRtt", kDword, 0),
    Tweak("ChanTCPIPBrodAddre", "Enable TCP/IP Broadcast Address", "Windows NT/2000"),
    ReadValue(K8, "UseZeroBroadcast", kDword, "1"),
    On, Set(K8, "UseZeroBroadcast", kDword, 1),
    Off, Set(K8, "UseZeroBroadcast", kDword, 0),
    Tweak("TranEthrnetPac802", "Transmit Ethernet Packets Using 802.3 SNAP Encoding ", "Windows NT/2000"),
    ReadValue(K3, "ArpUseEtherSNAP", kDword, "1"),
    On, Set(K3, "ArpUseEtherSNAP", kDword, 1),
    Off, Set(K3, "ArpUseEtherSNAP", kDword, 0),
    Tweak("TOS1", "Specify the Default TCP/IP Type of Service (TOS) ", "Windows NT"),
    ReadValue(K3, "DefaultTOS", kDword, "10"),
    On, Set(K3, "DefaultTOS", kDword, 10),
    Off, Set(K3, "DefaultTOS", kDword, 0),
    Tweak("TOS2", "Specify the Default TCP/IP Type of Service (TOS)", "Windows 95/98/Me"),
    ReadValue(K5, "DefaultTOS", kDword, "10"),
    On, Set(K5, "DefaultTOS", kDword, 10),
    Off, Set(K5, "DefaultTOS", kDword, 0),
    Tweak("ConTCPIPNumberRetries", "Control the Number of TCP/IP Transmission Retries", "Windows 95/98/Me"),
    ReadValue(K5, "MaxDataRetries", kSz, "7"),
    On, Set(K5, "MaxDataRetries", kSz, 7),
    Off, Set(K5, "MaxDataRetries", kSz, 5),
    Tweak("ConTCPIPRoutPara2", "Control TCP/IP Routing Parameters", "Windows 95/98/Me"),
    ReadValue(K5, "RoutingBufSize", kSz, "50000"),
    On, Set(K5, "RoutingBufSize", kSz, 50000), Set(K5, "RoutingPackets", kSz, 40),
    Off, Set(K5, "RoutingBufSize", kSz, 73216), Set(K5, "RoutingPackets", kSz, 50),
    Tweak("ConDHCPsetting", "Configure the DHCP Settings of a Network Adapter", "Windows NT/2000/XP"),
    ReadValue(K9, "EnableDHCP", kSz, "1"),
    On, Set(K9, "EnableDHCP", kSz, 1),
    Off, Set(K9, "EnableDHCP", kSz, 0),
};

}  // namespace tcp_ip

namespace wins_servers {

// Used by WINS row 1 (three values) and row 3 ("SingleResponse"). Row 1 writes "NodeType" as a
// DWORD, 8 on and 1 off. protocols row 4 writes the same numbers as kSz, but under the MSTCP key
// instead.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\NetBT\\Parameters"};
// Used by WINS rows 2, 4, 5, 6 and 7. Rows 2 and 7 have identical reads and lists, so they always
// read alike and each one's lists overwrite the other's result. Row 5 stores 0 in "NameServerPort"
// when off, and row 6 stores 0 in both of its query values.
constexpr Key K2{HKLM, "System\\CurrentControlSet\\Services\\VxD\\MSTCP"};
// K3 to K9 serve kServers, not kWins. This key is used by Servers row 1 and is the same string as
// network K1, with the identical "Size" lists of 3 and 1.
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Services\\lanmanserver\\parameters"};
// Used by Servers row 2. It is the same HKCU path as network K2, with the same "srvwiz" lists of 1
// and 0.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Setup\\Welcome"};
// Used by Servers row 3, under HKLM. network K3 is the same path under HKCU, with the same
// "AutoCacheUpdate" values: 0 on and 1 off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\DNS\\Parameters"};
// Used by Servers row 4. It is the same path as network K4, with the same "SupportLFN" lists of 2
// and 0.
constexpr Key K6{HKLM, "System\\CurrentControlSet\\Services\\VxD\\NWREDIR"};
// Servers rows 5 to 8 use only this spelling, for the read and both lists. Their on values equal
// the off values of network rows 6 to 9: "EnableFCBopens" 1, "Disc" 15, "AnnDelta" 3000 and
// "Announce" 240. So once network row 6's Off list stores 1, that row reads as off, and Servers
// row 5 reads as on.
constexpr Key K7{HKLM, "System\\CurrentControlSet\\Services\\LanmanServer\\Parameters"};
// Used by Servers row 9: "NoNetCrawling" with 1 on and 0 off, the reverse of network row 10 on the
// same key.
constexpr Key K8{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Used only by Servers row 10, the last: "DisableServerThread" under the Print control key, with 1
// on and 0 off.
constexpr Key K9{HKLM, "System\\CurrentControlSet\\Control\\Print"};

// FillWins, ApplyWins: "WINS"
constexpr Entry kWins[] = {
    Tweak("EnaLMHOSTS", "Enable LMHOSTS Lookup Options", "Windows NT/2000/XP"),
    ReadValue(K1, "EnableLMHOSTS", kDword, "1"),
    On, Set(K1, "EnableLMHOSTS", kDword, 1), Set(K1, "MaxPreLoad", kDword, 200), Set(K1, "NodeType", kDword, 8),
    Off, Set(K1, "EnableLMHOSTS", kDword, 0), Set(K1, "MaxPreLoad", kDword, 100), Set(K1, "NodeType", kDword, 1),
    // Row 7 writes this value after this row.
    Tweak("EnaNetAda4WINS1", "Enable Network Adapter Responses to a WINS Query ", "Windows NT/2000"),
    ReadValue(K2, "SingleResponse", kDword, "1"),
    On, Set(K2, "SingleResponse", kDword, 1),
    Off, Set(K2, "SingleResponse", kDword, 0),
    Tweak("EnaNetAda4WINS2", "Enable Network Adapter Responses to a WINS Query ", "Windows NT/2000/XP"),
    ReadValue(K1, "SingleResponse", kDword, "1"),
    On, Set(K1, "SingleResponse", kDword, 1),
    Off, Set(K1, "SingleResponse", kDword, 0),
    Tweak("EnaWINSProxyAgent", "Enable WINS Proxy Agent ", "Windows 95/98/Me"),
    ReadValue(K2, "EnableProxy", kDword, "1"),
    On, Set(K2, "EnableProxy", kDword, 1),
    Off, Set(K2, "EnableProxy", kDword, 0),
    Tweak("ChaWINSPortNo", "Change the WINS Port Number", "Windows 95/98/Me"),
    ReadValue(K2, "NameServerPort", kDword, "137"),
    On, Set(K2, "NameServerPort", kDword, 137),
    Off, Set(K2, "NameServerPort", kDword, 0),
    Tweak("ChaWINSQuerySett", "Change WINS Query Settings ", "Windows 95/98/Me"),
    ReadValue(K2, "NameSrvQueryCount", kDword, "3"),
    On, Set(K2, "NameSrvQueryCount", kDword, 3), Set(K2, "NameSrvQueryTimeout", kDword, 750),
    Off, Set(K2, "NameSrvQueryCount", kDword, 0), Set(K2, "NameSrvQueryTimeout", kDword, 0),
    Tweak("EnaResModeMultAdpter", "Enable Response Mode for Multi-Adapter Computers", "Windows 95/98/Me"),
    ReadValue(K2, "SingleResponse", kDword, "1"),
    On, Set(K2, "SingleResponse", kDword, 1),
    Off, Set(K2, "SingleResponse", kDword, 0),
};

// FillServers, ApplyServers: "Servers"
constexpr Entry kServers[] = {
    Tweak("OptWindService", "Optimize the Windows Server Service ", "Windows NT/2000/XP"),
    ReadValue(K3, "Size", kDword, "3"),
    On, Set(K3, "Size", kDword, 3),
    Off, Set(K3, "Size", kDword, 1),
    Tweak("ConServerWizard", "Display Configure Your Server Wizard", "Windows 2000"),
    ReadValue(K4, "srvwiz", kDword, "1"),
    On, Set(K4, "srvwiz", kDword, 1),
    Off, Set(K4, "srvwiz", kDword, 0),
    // A missing value reads "0", which is on.
    Tweak("DisAutoDNSupdate", "Disable Automatic DNS Server Cache Updates", "Windows NT/2000/XP"),
    ReadValue(K5, "AutoCacheUpdate", kDword, "0"),
    On, Set(K5, "AutoCacheUpdate", kDword, 0),
    Off, Set(K5, "AutoCacheUpdate", kDword, 1),
    Tweak("SuppLongFiles", "Support Long Filenames on Netware Servers", "Windows 95/98/Me"),
    ReadValue(K6, "SupportLFN", kDword, "2"),
    On, Set(K6, "SupportLFN", kDword, 2),
    Off, Set(K6, "SupportLFN", kDword, 0),
    Tweak("EnaMSDOSfcb", "Enable MS-DOS File Control Blocks (FCBs) Usage on Servers ", "Windows 95/98/Me"),
    ReadValue(K7, "EnableFCBopens", kDword, "1"),
    On, Set(K7, "EnableFCBopens", kDword, 1),
    Off, Set(K7, "EnableFCBopens", kDword, 0),
    Tweak("ChaIdlTimeout", "Change the Idle Timeout for Server Connnections", "Windows NT/2000/XP"),
    ReadValue(K7, "Disc", kDword, "15"),
    On, Set(K7, "Disc", kDword, 15),
    Off, Set(K7, "Disc", kDword, 0),
    Tweak("ChaServerAnnVariation", "Change the Server Announcement Variation ", "Windows NT/2000/XP"),
    ReadValue(K7, "AnnDelta", kDword, "3000"),
    On, Set(K7, "AnnDelta", kDword, 3000),
    Off, Set(K7, "AnnDelta", kDword, 0),
    Tweak("ChaServerAnnFrequency", "Change the Server Announcement Frequency ", "Windows NT/2000/XP"),
    ReadValue(K7, "Announce", kDword, "240"),
    On, Set(K7, "Announce", kDword, 240),
    Off, Set(K7, "Announce", kDword, 0),
    Tweak("DisSearchNetFoldPri", "Disable Search for Network Folders and Printers", "All Windows"),
    ReadValue(K8, "NoNetCrawling", kDword, "1"),
    On, Set(K8, "NoNetCrawling", kDword, 1),
    Off, Set(K8, "NoNetCrawling", kDword, 0),
    Tweak("DisPritServerThred", "Disable the Printer Server Browse Thread ", "Windows 95/98/Me"),
    ReadValue(K9, "DisableServerThread", kDword, "1"),
    On, Set(K9, "DisableServerThread", kDword, 1),
    Off, Set(K9, "DisableServerThread", kDword, 0),
};

}  // namespace wins_servers

// clang-format on

constexpr PageTable kNetworkPages[] = {
    {"Network", "FillNetwork", "ApplyNetwork", network::kNetwork},
    {"Clients", "FillClients", "ApplyClients", clients::kClients},
    {"Internet and Remote Access", "FillInternetRemoteAccess", "ApplyInternetRemoteAccess",
     internet_remote_access::kInternetRemoteAccess},
    {"Protocols", "FillProtocols", "ApplyProtocols", protocols::kProtocols},
    {"TCP/IP", "FillTcpIp", "ApplyTcpIp", tcp_ip::kTcpIp},
    {"WINS", "FillWins", "ApplyWins", wins_servers::kWins},
    {"Servers", "FillServers", "ApplyServers", wins_servers::kServers},
};
// Evaluated at compile time, so if MatchesPageList returns false for this table the build stops.
// Any added, dropped or reordered row in kNetworkPages must therefore still satisfy
// MatchesPageList for Category::kNetwork. The check also requires kNetworkPages to stay constexpr.
static_assert(MatchesPageList(Category::kNetwork, kNetworkPages));

}  // namespace

// Returns the only view of this file's tables that other code can reach, because everything above
// sits in an unnamed namespace. The span covers the seven pages in their listed order, from
// "Network" to "Servers". Its data has static storage, so the span stays valid for the life of the
// program.
std::span<const PageTable> NetworkPages() { return kNetworkPages; }

}  // namespace tweaks
