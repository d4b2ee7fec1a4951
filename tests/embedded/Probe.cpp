/*
 * Acts as a native module inside a Java host and reports what it sees as "PROBE" events. Java
 * calls the exported function, which subscribes to the host's messages, asks for a permission and
 * provokes two Java exceptions on the calling thread. The permission's answer and the worker's
 * report come from other threads, so their place among the events is not fixed.
 */
#include "backends/jni/JniRuntime.h"
#include "bridge/NativeIntegration.h"
#include "core/native/NativePermission.h"
#include "engine/java/Java.h"
#include "engine/runtime/Workers.h"

using namespace Vantel;
using namespace Pelmar::Native;
using VantelWrapper::NativeIntegration;

namespace {

void Report(const std::string& text) {
    NativeIntegration::SendEvent("PROBE", text);
}

void AskForTheCamera() {
    NativePermission::RequestPermission(PermissionTypes::Camera, [](PermissionTypes type, PermissionStatus status) {
        // The answer is expected off the main thread. The second check is posted to the main
        // thread with copies of the values, because this callback has returned by then.
        const bool asExpected = !Workers::OnMainThread() && status == PermissionStatus::Granted;
        Workers::PostToMainThread(
            [=] { Report(asExpected && NativePermission::CheckPermission(type) ? "granted" : "refused"); });
    });
}

void CallWhatFails(const char* method) {
    try {
        // Only a thrown exception leads to a report; a call that succeeds stays silent.
        JavaClass("EmbeddingTest").Call<int>(method, std::vector<std::string>(100, "é"), true);
    } catch (const JavaException& error) {
        Report(error.what());
    }
}

} // namespace

/// Does what a module might: echoes the host's messages, asks for a permission, and calls Java that throws.
extern "C" JNIEXPORT void JNICALL Java_EmbeddingTest_probe(JNIEnv* env, jclass) {
    CalledFromJava(env, [](JavaVM&) {
        NativeIntegration::OnNativeMessage.Add([](const std::string&, const std::string& json) { Report(json); });
        AskForTheCamera();
        CallWhatFails("refuse");
        CallWhatFails("missing");
        Workers::Start([] { Report("from a worker"); });
    });
}
