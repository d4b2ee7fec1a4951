/*
 * Shows permission checks and requests as lines of text. A check appends its result at once, while
 * a request's answer may come on another thread, so it goes through the shared queue, and `OnStep`
 * moves it to the label.
 */
#include "core/native/PermissionServiceExample.h"

#include <fmt/core.h>

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"

using namespace Vantel;
using Pelmar::Native::NativePermission;
using Pelmar::Native::PermissionStatus;

namespace {

std::string_view WordFor(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Granted: return "YES";
        case PermissionStatus::Denied: return "NO";
        case PermissionStatus::Suppressed: return "NEVER ASK AGAIN";
        default: return "UNKOWN";
    }
}

} // namespace

void PermissionServiceExample::Describe(Type<PermissionServiceExample>& type) {
    type.Field("Text", &PermissionServiceExample::Text);
    type.Operation("CheckStorage", &PermissionServiceExample::CheckStorage);
    type.Operation("CheckCamera", &PermissionServiceExample::CheckCamera);
    type.Operation("CheckMicrophone", &PermissionServiceExample::CheckMicrophone);
    type.Operation("GrantStorage", &PermissionServiceExample::GrantStorage);
    type.Operation("GrantCamera", &PermissionServiceExample::GrantCamera);
    type.Operation("GrantMicrophone", &PermissionServiceExample::GrantMicrophone);
}
VANTEL_TYPE(PermissionServiceExample);

void PermissionServiceExample::CheckAndShow(Types type) {
    Append(fmt::format("Check permission: {}: {}", EnumName(type),
                       NativePermission::CheckPermission(type) ? "YES" : "NO"));
}

void PermissionServiceExample::Grant(Types type) {
    // The lambda copies the shared pointer and not `this`, so the queue lives as long as a pending
    // request even if the component is destroyed first.
    NativePermission::RequestPermission(type, [lines = _callbacks](Types answered, PermissionStatus status) {
        PermissionGrantedCallback(*lines, answered, status);
    });
}

// The type comes from the answer, not from the request, so on Android an unreadable reply is shown
// as unknown.
void PermissionServiceExample::PermissionGrantedCallback(Lines& lines, Types type, PermissionStatus status) {
    lines.Enqueue(fmt::format("Permission granted: {}: {}", EnumName(type), WordFor(status)));
}

// Answers reach the label only here, which keeps the text component off the plug-in's thread.
void PermissionServiceExample::OnStep() {
    for (const std::string& line : _callbacks->Messages()) Append(line);
}

void PermissionServiceExample::Append(const std::string& line) {
    // The line break goes in front, so the label's existing text stays above and the newest line
    // is last.
    Text->SetText(Text->GetText() + '\n' + line);
}
