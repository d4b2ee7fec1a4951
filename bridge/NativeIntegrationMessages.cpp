/*
 * Carries messages between the host and the modules. Calls from the host are posted to the main
 * thread, where `CallFromHost` picks the bridge method by name. Native events then wait once more,
 * in `_mainThread`, until `OnStep` empties it and `Deliver` raises `OnNativeMessage`. The other
 * direction has no queue: those methods call the host's Java class directly.
 */
#include <fmt/core.h>

#include "bridge/NativeIntegration.h"
#include "engine/input/Input.h"
#include "engine/java/Java.h"
#include "engine/reflect/Records.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scenes.h"

using namespace Vantel;

namespace VantelWrapper {

Event<std::string, std::string> NativeIntegration::OnNativeMessage;

void NativeIntegration::NativeMessage::Describe(Type<NativeMessage>& description) {
    description.Field("type", &NativeMessage::type);
}

void NativeIntegration::CallFromHost(std::string method, std::string text) {
    // The closure owns both texts, as it runs after this call may have returned.
    Workers::PostToMainThread([method = std::move(method), text = std::move(text)] {
        // `_instance` is empty until `OnStart` has run, so an earlier call looks for the bridge in
        // the scenes.
        const Handle<NativeIntegration> bridge = Active() ? _instance : Scenes::Find<NativeIntegration>();
        if (!bridge) return Log::Error("The host called [{}] before the bridge was loaded.", method);

        if (method == "Open") return bridge->Open(text);
        if (method == "Close") return bridge->Close();
        if (method == "OnNativeEvent") return bridge->OnNativeEvent(text);
        if (method == "OpenSelection") return bridge->OpenSelection();
        Log::Error("The host called [{}], which the bridge does not have.", method);
    });
}

void NativeIntegration::OnNativeEvent(const std::string& json) {
    if (OnNativeMessage.HasListeners()) _mainThread.push([json] { Deliver(json); });
}

void NativeIntegration::OnStep() {
    // What was on the screen is gone, and the module is not there yet: the back key can only leave.
    if (_opening.IsRunning() && !_closing && Input::KeyReleased(Key::Escape)) Close();
    while (!_mainThread.empty()) {
        const std::function<void()> action = std::move(_mainThread.front());
        // Removed before it runs, so that an action that throws is not repeated in the next step.
        // Whatever an action queues itself still runs in this loop.
        _mainThread.pop();
        action();
    }
}

void NativeIntegration::Deliver(const std::string& json) {
    // Asked again, because the last listener may have left since the message was queued.
    if (!OnNativeMessage.HasListeners()) return;
    // An exception carries no stack trace. In its place the log names the exception's type and the step that threw.
    std::string step = "while decoding the message";
    try {
        const std::string type = Records::FromJson<NativeMessage>(json).type;
        // From here on an exception is a handler's. For a message of type "pause" the log then
        // ends in "by a handler of the message [pause]". Either way the catch lets the messages
        // queued behind this one go on.
        step = fmt::format("by a handler of the message [{}]", type);
        OnNativeMessage.Raise(type, json);
    } catch (const std::exception& error) {
        Log::Error("Attempting to decode incoming native JSON data but unable to deserialize.");
        Log::Error("{}\n{} thrown {}", error.what(), TypeName(typeid(error)), step);
    }
}

void NativeIntegration::SendEvent(const std::string& type, const std::string& message) {
    OnModuleEvent(type, message);
}

void NativeIntegration::OnModuleReady() {
    JavaClass(ClassName).Call("onModuleReady");
}

void NativeIntegration::OnModuleOpened() {
    JavaClass(ClassName).Call("onModuleOpened");
}

void NativeIntegration::OnModuleClosed() {
    JavaClass(ClassName).Call("onModuleClosed");
}

void NativeIntegration::OnModuleEvent(const std::string& type, const std::string& message) {
    JavaClass(ClassName).Call("onModuleEvent", type, message);
}

} // namespace VantelWrapper
