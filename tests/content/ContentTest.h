#pragma once

#include <thread>

#include "backends/curl/CurlHttpClient.h"
#include "core/twins/VenturisCopy.h"
#include "engine/assets/BundleFile.h"
#include "engine/device/DeviceState.h"
#include "engine/device/Storage.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingJava.h"

namespace Testing {

/// An engine on libcurl, and a content host on loopback.
class ContentTest : public EngineTest {
public:
    ContentTest() {
        java.Answer("com.pelmarwerk.core.NativeShare.isSpaceAvailable", true);
        AttachBackends();
    }
    ~ContentTest() override { StopEngine(); }

    void Restart() {
        RestartEngine();
        AttachBackends();
    }

    /// Makes an object with one component, given as the inside of its YAML map, and returns that component.
    template <class T>
    Vantel::Handle<T> Add(const std::string& fields = {}) {
        const std::string type = Vantel::TypeName(typeid(T));
        return Make("{name: Service, " + type + ": {" + fields + "}}")->template GetComponent<T>();
    }

    /// As `RunUntil`, but gives the server real time to answer in.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        const auto paced = [&] {
            if (Vantel::WebRequest::OpenNetworkTransfers() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            return condition();
        };
        return RunUntil(paced, 120);
    }
    void Await(const Vantel::RoutineHandle& routine) {
        ASSERT_TRUE(Await([&] { return !routine.IsRunning(); }));
    }
    void Await(Vantel::Routine routine) { Await(Start(std::move(routine))); }

    static std::filesystem::path Stored(const std::string& path = {}) {
        return std::filesystem::path{Vantel::Storage::PersistentFolder()} / path;
    }
    static std::string StoredText(const std::string& path) {
        return std::string{Vantel::AsText(Vantel::Files::Read(Stored(path)))};
    }
    static void Store(const std::string& path, std::string_view content) {
        Vantel::Files::WriteAtomically(Stored(path), Vantel::AsBytes(content));
    }
    static void SetOnline(bool online) { Vantel::DeviceState::Current().online = online; }

    /// The file of a bundle that holds "Assets/Note.txt".
    static std::string BundleWith(std::string_view name, std::string_view note) {
        const auto file =
            Vantel::BundleFile::Write(name, {{"Assets/Note.txt", {"TextAsset", {}, Vantel::ToBytes(note)}}});
        return {file.begin(), file.end()};
    }

    Vantel::CurlHttpClient curl;
    RecordingJava java;
    LoopbackServer server;

private:
    void AttachBackends() {
        engine->Attach<Vantel::HttpClient>(curl);
        engine->Attach<Vantel::JavaRuntime>(java);
    }
};

/// Keeps what a callback of the form (result, error) receives.
template <class Result, class Error>
struct Received {
    auto Callback() {
        return [this](const Result& newResult, const Error& newError) {
            result = newResult;
            error = newError;
            ++calls;
        };
    }

    Result result{};
    Error error;
    int calls = 0;
};

} // namespace Testing
