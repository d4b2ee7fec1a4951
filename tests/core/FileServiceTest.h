/*
 * Starts an engine that has both file services, with a recorded Java side and a package path below
 * the test's folder, and lets tests run an operation to its end and look at its single report.
 * Boot may be called again after a restart, which renews the handles and the root paths. Files are
 * placed and read directly through the engine's file functions, so a check does not depend on the
 * service under test.
 */
#pragma once

#include "core/twins/FileService.h"
#include "engine/device/DeviceState.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"

namespace Testing {

/// Both copies of the file service, on a phone with room to spare and a package in the test's folder.
struct FileServiceTest : EngineTest {
    static constexpr const char* SpaceQuery = "com.pelmarwerk.core.NativeShare.isSpaceAvailable";

    FileServiceTest() {
        // Answered once here and not in Boot, so a test that changes the answer keeps its change
        // when it boots again.
        java.Answer(SpaceQuery, true);
        Boot();
    }
    // The engine is stopped while `java` still exists: members of this class are destroyed before
    // the base class gets its turn.
    ~FileServiceTest() override { StopEngine(); }

    void Boot() {
        engine->Attach<Vantel::JavaRuntime>(java);
        Vantel::DeviceState::Current().packageFile = folder / "app/package";
        Make("{Pelmar.Services.FileService: {}, Pelmar.Venturis.FileService: {}}");
        files = Find<Pelmar::Services::FileService>();
        twin = Find<Pelmar::Venturis::FileService>();
        persistent = Vantel::Storage::PersistentFolder() + '/';
        cache = Vantel::Storage::CacheFolder() + '/';
        streaming = Vantel::Storage::StreamingFolder() + '/';
    }

    static void Put(const std::string& path, std::string_view content) {
        Vantel::Files::WriteAtomically(path, Vantel::AsBytes(content));
    }
    void PutInPackage(const std::string& subPath, std::string_view content) {
        Put(folder / "app/streaming" / subPath, content);
    }
    static std::string ContentOf(const std::string& path) {
        return std::string(Vantel::AsText(Vantel::Files::Read(path)));
    }

    /// Runs until `start`'s operation has ended, and gives what it reported, which it must have done once.
    template <class T = std::string, class Copy = Pelmar::HostCopy, class Starter>
    Pelmar::Common::Operation<Copy, T> Outcome(Starter start) {
        // The callback refers to this local list. Waiting until the routine has ended, and not
        // just until the first report, also reveals a second report.
        std::vector<Pelmar::Common::Operation<Copy, T>> reports;
        const Vantel::RoutineHandle run = start([&](const auto& report) { reports.push_back(report); });
        EXPECT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
        EXPECT_EQ(reports.size(), 1u);
        // Throws if nothing was reported, which fails the test instead of giving back an empty
        // outcome.
        return reports.at(0);
    }

    template <class T>
    auto Read(const std::string& path) {
        return Outcome<T>([&](auto report) { return files->Read<T>(path, report); });
    }
    template <class T>
    auto Write(const std::string& path, T value, bool overwrite = true) {
        return Outcome([&](auto report) { return files->Write(path, value, overwrite, report); });
    }

    RecordingJava java;
    Vantel::Handle<Pelmar::Services::FileService> files;
    Vantel::Handle<Pelmar::Venturis::FileService> twin;
    /// Each with its closing slash.
    std::string persistent, cache, streaming;
};

} // namespace Testing
