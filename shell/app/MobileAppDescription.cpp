/*
 * Publishes members of `MobileApp` to the engine's reflection, each as a string paired with a
 * member pointer. Fields come first, then the handlers as operations, and the macro at the end
 * names the type. The compiler checks the pointers but not the strings, so renaming a member in
 * code leaves its published name as it was until the string is edited too.
 */
#include "engine/reflect/Type.h"
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"
#include "shell/app/TransitionController.h"

using namespace Vantel;

namespace Pelmar {

// A handler's prefix does not decide whether it is listed. `ButtonEvt_Timeline_Experience`, which
// takes a record, has no entry here.
void MobileApp::Describe(Type<MobileApp>& type) {
    // Taking these pointers inside a member function works whatever access the fields have in the
    // class.
    type.Field("_panelRefs", &MobileApp::_panelRefs);
    type.Field("_transitionController", &MobileApp::_transitionController);
    type.Field("_world", &MobileApp::_world);
    type.Field("_tonvoConnectTemplate", &MobileApp::_tonvoConnectTemplate);
    type.Field("_tonvoConnectInEditor", &MobileApp::_tonvoConnectInEditor);
    type.Field("_tonvoConnectAlpha", &MobileApp::_tonvoConnectAlpha);
    type.Field("_tonvoConnectTimeout", &MobileApp::_tonvoConnectTimeout);

    type.Operation("AnimEvt_FloorScanLooped", &MobileApp::AnimEvt_FloorScanLooped);
    type.Operation("ButtonEvt_Banner_Dismiss", &MobileApp::ButtonEvt_Banner_Dismiss);
    // This one is called from code as well: by `HandleBack`, and by the callback that `ShowingBts`
    // hands to the player. A change to its signature has to suit those callers too.
    type.Operation("ButtonEvt_Bts_Close", &MobileApp::ButtonEvt_Bts_Close);
    type.Operation("ButtonEvt_CollectionTray_Close", &MobileApp::ButtonEvt_CollectionTray_Close);
    type.Operation("ButtonEvt_CollectionTray_Open", &MobileApp::ButtonEvt_CollectionTray_Open);
    type.Operation("ButtonEvt_Failure_Reload", &MobileApp::ButtonEvt_Failure_Reload);
    type.Operation("ButtonEvt_Hamnav_FAQ", &MobileApp::ButtonEvt_Hamnav_FAQ);
    type.Operation("ButtonEvt_Hamnav_Instructions", &MobileApp::ButtonEvt_Hamnav_Instructions);
    type.Operation("ButtonEvt_Hamnav_Realign", &MobileApp::ButtonEvt_Hamnav_Realign);
    type.Operation("ButtonEvt_Hamnav_Timeline", &MobileApp::ButtonEvt_Hamnav_Timeline);
    type.Operation("ButtonEvt_Header_Back", &MobileApp::ButtonEvt_Header_Back);
    type.Operation("ButtonEvt_Header_Exit", &MobileApp::ButtonEvt_Header_Exit);
    type.Operation("ButtonEvt_Header_Hamnav", &MobileApp::ButtonEvt_Header_Hamnav);
    type.Operation("ButtonEvt_Home_Ready", &MobileApp::ButtonEvt_Home_Ready);
    type.Operation("ButtonEvt_LinkPopup_Dismiss", &MobileApp::ButtonEvt_LinkPopup_Dismiss);
    type.Operation("ButtonEvt_LinkPopup_OpenUrl", &MobileApp::ButtonEvt_LinkPopup_OpenUrl);
    type.Operation("ButtonEvt_Popup_CameraRequest", &MobileApp::ButtonEvt_Popup_CameraRequest);
    type.Operation("ButtonEvt_Popup_Dismiss", &MobileApp::ButtonEvt_Popup_Dismiss);
    type.Operation("ButtonEvt_Popup_LocationRequest", &MobileApp::ButtonEvt_Popup_LocationRequest);
    type.Operation("ButtonEvt_Popup_Replay", &MobileApp::ButtonEvt_Popup_Replay);
    type.Operation("ButtonEvt_Popup_Settings", &MobileApp::ButtonEvt_Popup_Settings);
    type.Operation("ButtonEvt_Popup_Timeline", &MobileApp::ButtonEvt_Popup_Timeline);
    type.Operation("ButtonEvt_Popup_Tonvo_Connect", &MobileApp::ButtonEvt_Popup_Tonvo_Connect);
    type.Operation("ButtonEvt_Popup_Tonvo_FAQ", &MobileApp::ButtonEvt_Popup_Tonvo_FAQ);
    type.Operation("ButtonEvt_Popup_Tonvo_Shop", &MobileApp::ButtonEvt_Popup_Tonvo_Shop);
    type.Operation("ButtonEvt_Preview_3DoF_Start", &MobileApp::ButtonEvt_Preview_3DoF_Start);
    type.Operation("ButtonEvt_Preview_6DoF_Start", &MobileApp::ButtonEvt_Preview_6DoF_Start);
    // Both page handlers take the carousel's page data and read it as a prebuilt page, so a caller
    // has to pass a page of that kind.
    type.Operation("Instructions3DoFEvt_BroughtToFront", &MobileApp::Instructions3DoFEvt_BroughtToFront);
    type.Operation("Instructions6DoFEvt_BroughtToFront", &MobileApp::Instructions6DoFEvt_BroughtToFront);
    // The scrub handler takes a float, while the start and stop handlers around it take nothing.
    type.Operation("SliderEvt_TimelineControls_Scrub", &MobileApp::SliderEvt_TimelineControls_Scrub);
    type.Operation("SliderEvt_TimelineControls_StartScrubbing", &MobileApp::SliderEvt_TimelineControls_StartScrubbing);
    type.Operation("SliderEvt_TimelineControls_StopScrubbing", &MobileApp::SliderEvt_TimelineControls_StopScrubbing);
    // Its argument means paused, so true pauses and false resumes. The reset entry below has the
    // same prefix but takes no argument.
    type.Operation("ToggleEvt_TimelineControls_PausePlay", &MobileApp::ToggleEvt_TimelineControls_PausePlay);
    type.Operation("ToggleEvt_TimelineControls_Reset", &MobileApp::ToggleEvt_TimelineControls_Reset);
    type.Operation("TonvoEvt_Input", &MobileApp::TonvoEvt_Input);
    type.Operation("TrakvaneEvt_InitError", &MobileApp::TrakvaneEvt_InitError);
    type.Operation("TrakvaneEvt_PlaneFound", &MobileApp::TrakvaneEvt_PlaneFound);
}
// Stands inside `Pelmar`, where the unqualified type name resolves.
VANTEL_TYPE(MobileApp);

} // namespace Pelmar
