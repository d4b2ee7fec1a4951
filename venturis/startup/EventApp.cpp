/*
 * Applies the log switch on creation and the screen and input settings on start, the latter from
 * fields registered in Describe.
 */
#include "venturis/startup/EventApp.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void EventApp::Describe(Type<EventApp>& type) {
    type.Field("_multiTouch", &EventApp::_multiTouch);
    type.Field("_screenSleep", &EventApp::_screenSleep);
    type.Field("_targetFrameRate", &EventApp::_targetFrameRate);
}

void EventApp::OnCreate() {
    Log::SetEnabled(Device::IsDebugBuild());
}

void EventApp::OnStart() {
    Screen::SetTargetFrameRate(_targetFrameRate);
    // The field permits sleep while the call forbids it, hence the negation: the default false
    // keeps the screen awake.
    Screen::SetKeepAwake(!_screenSleep);
    Input::SetMultiTouch(_multiTouch);
}

VANTEL_TYPE(EventApp);

} // namespace Pelmar::Venturis
