#pragma once
// The Language.ini keys that the program reads by name. Controls that take their caption from
// the key of their own component name are not listed: the windows name them, and the re-texting
// lists them (LanguageState::captionKeys). Every key here and there must have a text in every
// language section.

#include <array>
#include <string_view>
#include <vector>

namespace vistrel::language_keys {

// The caption of the waiting window's TntLabel_Wait.
inline constexpr std::string_view kSearching = "Search";

// Main window: the hints of its pictures, the field labels drawn on each camera card, the tray
// menu's close item.
inline constexpr std::string_view kSearchHint = "Image_Search_Camera_Hint";
inline constexpr std::string_view kConfigHint = "Image_Config_Hint";
inline constexpr std::string_view kBrowserHint = "Image_Browser_Hint";
inline constexpr std::array<std::string_view, 4> kCardLabels{
    "MainListColumns1", "MainListColumns2", "MainListColumns3", "MainListColumns4"};
inline constexpr std::string_view kTrayClose = "Main_TntPopupMenu_MenuItem0";

// Texts the wizard puts into its controls while it runs; it also reuses the captions of
// TntButton_T3_Next ("Next"), TntButton_T10_Retry ("Retry", and with "?" as a question),
// TntButton_T11_Start, TntLabel_T7_2, TntLabel_T7_3 and TntLabel_T11_2.
inline constexpr std::string_view kLinkDetected = "TntLabel_T7_1_OK";
inline constexpr std::string_view kLinkNotDetected = "TntLabel_T7_1_NOOK";
inline constexpr std::string_view kWpsConnected = "TntLabel_T11_1_OK";
inline constexpr std::string_view kWpsFailed = "TntLabel_T11_1_NOOK";
inline constexpr std::string_view kWait = "Wait";

// Messages of the windows besides the configuration layer's warnings (warning_keys). Pairs
// ending in 1 and 2 are shown together, joined by their callers.
inline constexpr std::string_view kOpenBrowserFailed = "Open_Browser_Fail";
inline constexpr std::string_view kLoginCancelled1 = "Cancel_Login1";
inline constexpr std::string_view kLoginCancelled2 = "Cancel_Login2";
inline constexpr std::string_view kConnectFailed1 = "Connect_Camera_Failed1";
inline constexpr std::string_view kConnectFailed2 = "Connect_Camera_Failed2";
inline constexpr std::string_view kDhcpFailed = "DHCP_Failed";
inline constexpr std::string_view kSelectAWirelessNetwork = "Please_Select_A_SSID";
inline constexpr std::string_view kNetworkSetupCancelled = "Cancel_Network_Setup";
inline constexpr std::string_view kWpsCancelled = "Cancel_WPS_Connect";
inline constexpr std::string_view kWantToLeave = "Want_To_Leave";
inline constexpr std::string_view kSetupComplete1 = "Setup_Is_Complete1";
inline constexpr std::string_view kSetupComplete2 = "Setup_Is_Complete2";

// The messages above that show in the message box; the question goes to the message dialog and
// the completion to the finish window.
inline constexpr std::array kMessageBoxMessages{
    kOpenBrowserFailed,      kLoginCancelled1,       kLoginCancelled2,
    kConnectFailed1,         kConnectFailed2,        kDhcpFailed,
    kSelectAWirelessNetwork, kNetworkSetupCancelled, kWpsCancelled,
};

// The diagnostics report of a search (src/net): the verdict on each interface, the hints (with
// the placeholders %1, %2 that their arguments fill) and the error for an --interface name that
// no interface has.
inline constexpr std::string_view kInterfaceSearched = "Diagnose_Interface_Searched";
inline constexpr std::string_view kInterfaceDown = "Diagnose_Interface_Down";
inline constexpr std::string_view kInterfaceLoopback = "Diagnose_Interface_Loopback";
inline constexpr std::string_view kInterfaceCannotBroadcast = "Diagnose_Interface_No_Broadcast";
inline constexpr std::string_view kInterfaceNoIpv4Address = "Diagnose_Interface_No_IPv4";
inline constexpr std::string_view kInterfaceVirtual = "Diagnose_Interface_Virtual";
inline constexpr std::string_view kInterfaceNotChosen = "Diagnose_Interface_Not_Chosen";
inline constexpr std::string_view kHintPortUsedBy = "Diagnose_Hint_Port_Used_By"; // %1
inline constexpr std::string_view kHintPortUsed = "Diagnose_Hint_Port_Used";
inline constexpr std::string_view kHintNoBroadcastInterface = "Diagnose_Hint_No_Interface";
inline constexpr std::string_view kHintFirewallRule = "Diagnose_Hint_Firewall_Rule";     // %1
inline constexpr std::string_view kHintFirewallPolicy = "Diagnose_Hint_Firewall_Policy"; // %1
inline constexpr std::string_view kHintTunnelRoute = "Diagnose_Hint_Tunnel_Route";       // %1
inline constexpr std::string_view kHintContainer = "Diagnose_Hint_Container";            // %1
inline constexpr std::string_view kHintFirewallNotPermitted = "Diagnose_Hint_Firewall_Denied";
inline constexpr std::string_view kHintFirewallNoTool = "Diagnose_Hint_Firewall_No_Tool";
inline constexpr std::string_view kHintFirewallUnreadable = "Diagnose_Hint_Firewall_Unreadable";
inline constexpr std::string_view kUnknownInterface = "Diagnose_Unknown_Interface"; // %1

// The report's own words (its title, headings, an interface's state and traffic), the line of
// an empty camera list with its link to the report, and the text of a camera's card when the
// camera's address lies outside the network of the interface it answered on.
inline constexpr std::string_view kDiagnosisTitle = "Diagnose_Title";
inline constexpr std::string_view kNoCameraAnsweredOn = "Diagnose_No_Camera_On"; // %1
inline constexpr std::string_view kNoCameraAnswered = "Diagnose_No_Camera";
inline constexpr std::string_view kWhy = "Diagnose_Why";
inline constexpr std::string_view kInterfacesHeading = "Diagnose_Interfaces";
inline constexpr std::string_view kUpCanBroadcast = "Diagnose_Up_Broadcast";
inline constexpr std::string_view kUpCannotBroadcast = "Diagnose_Up_No_Broadcast";
inline constexpr std::string_view kDownCanBroadcast = "Diagnose_Down_Broadcast";
inline constexpr std::string_view kDownCannotBroadcast = "Diagnose_Down_No_Broadcast";
inline constexpr std::string_view kNoIpv4Address = "Diagnose_No_Address";
inline constexpr std::string_view kTraffic = "Diagnose_Traffic";                   // %1, %2
inline constexpr std::string_view kDefaultRouteTraffic = "Diagnose_Default_Route"; // %1, %2
inline constexpr std::string_view kCamerasHeading = "Diagnose_Cameras";            // %1
inline constexpr std::string_view kHintsHeading = "Diagnose_Hints";
inline constexpr std::string_view kNoHints = "Diagnose_No_Hints";
inline constexpr std::string_view kCameraOutsideNetwork = "Camera_Outside_Network"; // %1 %2 %3

inline constexpr std::array kDiagnosisKeys{
    kInterfaceSearched,
    kInterfaceDown,
    kInterfaceLoopback,
    kInterfaceCannotBroadcast,
    kInterfaceNoIpv4Address,
    kInterfaceVirtual,
    kInterfaceNotChosen,
    kHintPortUsedBy,
    kHintPortUsed,
    kHintNoBroadcastInterface,
    kHintFirewallRule,
    kHintFirewallPolicy,
    kHintTunnelRoute,
    kHintContainer,
    kHintFirewallNotPermitted,
    kHintFirewallNoTool,
    kHintFirewallUnreadable,
    kUnknownInterface,
    kDiagnosisTitle,
    kNoCameraAnsweredOn,
    kNoCameraAnswered,
    kWhy,
    kInterfacesHeading,
    kUpCanBroadcast,
    kUpCannotBroadcast,
    kDownCanBroadcast,
    kDownCannotBroadcast,
    kNoIpv4Address,
    kTraffic,
    kDefaultRouteTraffic,
    kCamerasHeading,
    kHintsHeading,
    kNoHints,
    kCameraOutsideNetwork,
};

// The main window's line when a search found more cameras than the list holds: %1 the most it
// holds, %2 the replies left out.
inline constexpr std::string_view kListFull = "Main_List_Full"; // %1, %2

// The check of a fixed address before it is sent (src/net): who already uses it (%1 the address,
// %2 the camera), and the question the window asks after either.
inline constexpr std::string_view kAddressUsedByCamera = "Address_Used_By_Camera"; // %1, %2
inline constexpr std::string_view kAddressUsedByDevice = "Address_Used_By_Device"; // %1
inline constexpr std::string_view kUseAddressAnyway = "Address_Use_Anyway";

inline constexpr std::array kAddressConflictKeys{kAddressUsedByCamera, kAddressUsedByDevice,
                                                 kUseAddressAnyway};

// Moving a camera whose address is outside its network into the computer's network there: the
// card menu's entry, and the message when no free address was found (%1 the interface).
inline constexpr std::string_view kMoveIntoNetwork = "Menu_Move_Into_Network";
inline constexpr std::string_view kNoFreeAddress = "No_Free_Address"; // %1

inline constexpr std::array kMoveIntoNetworkKeys{kMoveIntoNetwork, kNoFreeAddress};

// The set-up of several cameras from the main window: the entry of the cards' menu, the title
// of its window and the results in its table (its controls' captions go by their names).
inline constexpr std::string_view kBatchSetupMenu = "Batch_Setup_Menu";
inline constexpr std::string_view kBatchSetupTitle = "Batch_Setup_Title";
inline constexpr std::string_view kBatchWaiting = "Batch_Result_Waiting";
inline constexpr std::string_view kBatchWorking = "Batch_Result_Working";
inline constexpr std::string_view kBatchApplied = "Batch_Result_Applied";
inline constexpr std::string_view kBatchWrongPassword = "Batch_Result_Wrong_Password";
inline constexpr std::string_view kBatchRefused = "Batch_Result_Refused";             // %1
inline constexpr std::string_view kBatchUsedByCamera = "Batch_Result_Used_By_Camera"; // %1
inline constexpr std::string_view kBatchUsedByDevice = "Batch_Result_Used_By_Device";
inline constexpr std::string_view kBatchNoFreeAddress = "Batch_Result_No_Free_Address";
inline constexpr std::string_view kBatchNotBack = "Batch_Result_Not_Back";
inline constexpr std::string_view kBatchNotFound = "Batch_Result_Not_Found";
inline constexpr std::string_view kBatchSkipped = "Batch_Result_Skipped";
// Start refused: the first address (%1) is outside the network (%3) that a camera (%2) answered on.
inline constexpr std::string_view kBatchFirstAddressOutside = "Batch_First_Address_Outside";
// Start refused: counting up from the first address (%1) reaches an address (%2) outside a
// network (%3), or one that is no host address of its network (%3: the settings check's text).
inline constexpr std::string_view kBatchCountedAddressOutside = "Batch_Counted_Address_Outside";
inline constexpr std::string_view kBatchCountedAddressRefused = "Batch_Counted_Address_Refused";

inline constexpr std::array kBatchSetupKeys{
    kBatchSetupMenu,
    kBatchSetupTitle,
    kBatchWaiting,
    kBatchWorking,
    kBatchApplied,
    kBatchWrongPassword,
    kBatchRefused,
    kBatchUsedByCamera,
    kBatchUsedByDevice,
    kBatchNoFreeAddress,
    kBatchNotBack,
    kBatchNotFound,
    kBatchSkipped,
    kBatchFirstAddressOutside,
    kBatchCountedAddressOutside,
    kBatchCountedAddressRefused,
};

} // namespace vistrel::language_keys
