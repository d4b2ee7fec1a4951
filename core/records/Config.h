#pragma once

/// Constants that the hub and its services share.
namespace Pelmar::Config {

// The two analytics events, then the names of the actions and pages that they report.
inline constexpr const char* Analytics_TrackAction = "trackAction";
inline constexpr const char* Analytics_TrackState = "trackState";
inline constexpr const char* Analytics_ShopTonvo = "tonvo_shoptonvo";
inline constexpr const char* Analytics_SelectedCharacter = "tonvo_character_3DOF";
inline constexpr const char* Analytics_SelectedSpectator = "tonvo_spectator_3DOF";
inline constexpr const char* Analytics_CollectedAllBts = "tonvo_all_collected";
inline constexpr const char* Analytics_ContentStarted = "tonvo_contentstart";
inline constexpr const char* Analytics_ContentComplete = "tonvo_contentcomplete";
inline constexpr const char* Analytics_TonvoConnect = "tonvo_device_connect";
inline constexpr const char* Analytics_Home = "tonvo_glimblade_narrative";
inline constexpr const char* Analytics_Timeline = "tonvo_timeline_menu";
inline constexpr const char* Analytics_Preview3DoF = "tonvo_scene_intro_3DOF";
inline constexpr const char* Analytics_Experience3DoF = "tonvo_inscene_3DOF";
inline constexpr const char* Analytics_BTS = "tonvo_BTS_contentplayback";
inline constexpr const char* Analytics_CollectionTray = "tonvo_BTS_collectiontray";
inline constexpr const char* Analytics_Preview6DoF = "tonvo_scene_intro_6DOF";
inline constexpr const char* Analytics_Experience6DoF = "tonvo_inscene_6DOF";
inline constexpr const char* Analytics_ScanFail = "tonvo_scan_fail";
inline constexpr const char* Analytics_TrakvaneFail = "tonvo_trakvane_fail";
inline constexpr const char* Analytics_CriticalFail = "tonvo_critical_fail";
inline constexpr const char* Analytics_Disconnected = "tonvo_device_error";

/// The played fraction beyond which content counts as complete.
inline constexpr float Analytics_ContentCompletionRequirement = 0.8f;

// The limits of a standard screen's width over its height.
inline constexpr float MinStandardRatio = 0.51f;
inline constexpr float MaxStandardRatio = 0.62f;

// In seconds.
inline constexpr float BannerUptime = 4.0f;
inline constexpr float TimeToTrakvaneScanError = 10.0f;

inline constexpr int ReferenceHeight = 2560;
inline constexpr int ReferenceWidth = 1440;
inline constexpr const char* Platform = "android";

float ScreenRatioHbyW();
float ScreenRatioWbyH();

} // namespace Pelmar::Config
