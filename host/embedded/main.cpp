// The native methods of com.ambrel.halcyra.runtime.Halcyra: the whole system as a library for a Java app.

#include <optional>

#include "backends/curl/CurlHttpClient.h"
#include "backends/curl/CurlMailClient.h"
#include "backends/jni/JniRuntime.h"
#include "backends/jni/JniScope.h"
#include "bridge/NativeIntegration.h"
#include "engine/java/Java.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scenes.h"

using namespace Vantel;
using VantelWrapper::NativeIntegration;

namespace {

// The services and the engine that uses them, as one object. The engine is declared last because
// members are destroyed in reverse order: it goes first, while the Java, web and mail services
// attached to it still exist.
class Runtime {
public:
    Runtime(JavaVM& machine, const std::filesystem::path& package, const std::filesystem::path& data)
        : _java(machine),
          _engine({.package = package, .settings = data / "settings.json", .onFault = [](std::string_view text) {
                       JavaClass("com.ambrel.halcyra.runtime.Halcyra").Call("onFault", text);
                   }}) {
        _engine.Attach<JavaRuntime>(_java);
        _engine.Attach<HttpClient>(_http);
        _engine.Attach<MailClient>(_mail);
        // The scene is asked for only once all three services are attached, so that its objects
        // can use them from their first frame.
        Scenes::Load(NativeIntegration::IntegrationScene);
    }

    void Step(float seconds) { _engine.Step(seconds); }

private:
    JniRuntime _java;
    CurlHttpClient _http;
    CurlMailClient _mail;
    Engine _engine;
};

/// Never destroyed by the process's exit, when the virtual machine may be gone already.
std::optional<Runtime>& TheRuntime() {
    [[clang::no_destroy]] static std::optional<Runtime> runtime;
    return runtime;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_ambrel_halcyra_runtime_Halcyra_start(JNIEnv* env, jclass, jstring package,
                                                                     jstring data) {
    CalledFromJava(env, [&](JavaVM& machine) {
        // One runtime at a time. A new one may start after a step has seen the request to quit and
        // emptied the optional.
        if (TheRuntime()) throw std::logic_error("The runtime is running already");
        const JniScope java{machine};
        TheRuntime().emplace(machine, java.ToText(package), java.ToText(data));
    });
}

JNIEXPORT jboolean JNICALL Java_com_ambrel_halcyra_runtime_Halcyra_step(JNIEnv* env, jclass, jfloat seconds) {
    return CalledFromJava(env, [&](JavaVM&) {
        // This must refuse before the next line, because reaching into an empty optional is
        // undefined behaviour.
        if (!Workers::OnMainThread())
            throw std::logic_error("The runtime was not started on this thread, or has ended");
        TheRuntime()->Step(seconds);
        // The runtime is destroyed here, after Step has returned, since the engine cannot go while
        // its own frame is running. The answer of this same call is then false, which tells the
        // Java side that there is nothing left to step.
        if (Engine::QuitRequested()) TheRuntime().reset();
        return TheRuntime().has_value();
    });
}

JNIEXPORT void JNICALL Java_com_ambrel_halcyra_runtime_Halcyra_send(JNIEnv* env, jclass, jstring method, jstring text) {
    // The method is a name that the bridge takes from its host, such as "Open" or "OnNativeEvent",
    // and the text is its one argument.
    CalledFromJava(env, [&](JavaVM& machine) {
        const JniScope java{machine};
        NativeIntegration::CallFromHost(java.ToText(method), java.ToText(text));
    });
}

} // extern "C"
