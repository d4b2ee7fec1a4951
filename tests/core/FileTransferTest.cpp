#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "core/files/GZip.h"
#include "core/files/VantelAudioType.h"
#include "core/results/NotSupported.h"
#include "engine/assets/BundleFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Workers.h"
#include "tests/core/FileServiceTest.h"

using namespace Vantel;
using namespace Pelmar;
using testing::ElementsAre;
using Testing::FileServiceTest;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

const Bytes Large(2'500'000, 7);

/// While it lasts, no file of this process grows beyond a megabyte.
class SmallDisk {
public:
    SmallDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit small{1 << 20, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

TEST_F(FileServiceTest, AWriteReportsEachChunkAndThenItsEndOneAFrame) {
    std::vector<float> reports;
    const auto record = [&](float fraction) {
        EXPECT_TRUE(Workers::OnMainThread());
        reports.push_back(fraction);
    };
    files->WriteWithLocalPath(
        "a/b.bin", false, true, Large, [&](const auto&) { record(-1); }, record);
    for (size_t frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_EQ(reports.size(), frame);
    }
    EXPECT_THAT(reports, ElementsAre(1048576 / 2500000.0f, 2097152 / 2500000.0f, 1, -1));
    EXPECT_THAT(java.Log(), ElementsAre("isSpaceAvailable(2500000)"));
    EXPECT_TRUE(Read<Bytes>(persistent + "a/b.bin").Obj() == Large);
}

TEST_F(FileServiceTest, TheHostReportsAReadsLatestProgressAndVenturisEachStep) {
    Put(cache + "large", AsText(Large));
    std::vector<float> host, venturis;
    files->Read<Bytes>(cache + "large", {}, [&](float fraction) { host.push_back(fraction); });
    twin->Read<Bytes>(cache + "large", {}, [&](float fraction) { venturis.push_back(fraction); });
    Step(3);
    EXPECT_THAT(host, ElementsAre(1, 1, 1));
    EXPECT_THAT(venturis, ElementsAre(1048576 / 2500000.0f, 2097152 / 2500000.0f, 1));
}

TEST_F(FileServiceTest, TransfersNeedNoCallbackAndNoContent) {
    Finish(files->WriteBytesToPath(cache + "empty", {}, true));
    Finish(files->ReadBytesFromPath(cache + "empty", {}, [](float) { ADD_FAILURE(); }));
    EXPECT_TRUE(Read<std::string>(cache + "empty").Success());
    EXPECT_EQ(Read<Bytes>(cache + "none").Error().ErrorMsg(),
              "when ReadBytesFromPath at " + cache + "none The value expected does not exist");
}

TEST_F(FileServiceTest, TheCopiesAnswerDifferentlyToAFileThatTheyMayNotOverwrite) {
    const std::string path = cache + "kept";
    Put(path, "old");
    EXPECT_EQ(Write(path, "new", false).Obj(), path);
    const auto refused = Outcome<std::string, Venturis::VenturisCopy>(
        [&](auto report) { return twin->Write(path, "new", false, report); });
    EXPECT_EQ(refused.Error().ErrorType, Venturis::ErrorType::AlreadyExists);
    EXPECT_EQ(ContentOf(path), "old");
}

TEST_F(FileServiceTest, ThePackageIsNotWritten) {
    EXPECT_EQ(Write(streaming + "a", "x").Error().ErrorType, ErrorType::InvalidAccess);
    EXPECT_EQ(Write(Storage::PackageFile(), "x").Error().ErrorType, ErrorType::InvalidAccess);
    EXPECT_TRUE(java.Calls().empty());
}

TEST_F(FileServiceTest, AFullDiskFailsTheWriteAndLeavesTheOldContent) {
    const std::string path = persistent + "save";
    Put(path, "old");
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const SmallDisk disk;
        EXPECT_EQ(Write(path, Large).Error().ErrorType, ErrorType::BadFile);
    }
    java.Answer(SpaceQuery, false);
    EXPECT_EQ(Write(path, Large).Error().ErrorType, ErrorType::InsufficientDiskSpace);
    java.Fail(SpaceQuery);
    EXPECT_EQ(Write(path, Large).Error().ErrorType, ErrorType::BadFile);

    EXPECT_EQ(ContentOf(path), "old");
    EXPECT_THAT(files->GetFilesAtPath(persistent, false), ElementsAre("save"));
}

TEST_F(FileServiceTest, AnUnwritableFolderFailsTheWriteAndLeavesTheOldContent) {
    constexpr uid_t Nobody = 65534;
    const uid_t user = geteuid();
    Put(persistent + "save", "old");
    fs::permissions(persistent, fs::perms::owner_write, fs::perm_options::remove);
    ASSERT_EQ(seteuid(user == 0 ? Nobody : user), 0); // Nothing is unwritable to root.
    const auto written = Write(persistent + "save", "new");
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(persistent, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(written.Error().ErrorType, ErrorType::BadFile);
    EXPECT_EQ(ContentOf(persistent + "save"), "old");
}

TEST_F(FileServiceTest, AKillInMidWriteLeavesNoPartialTarget) {
    const auto dieWriting = [this](const std::string& path) {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        const SmallDisk disk;
        Write(path, Large);
    };
    Put(persistent + "old", "old");
    EXPECT_EXIT(dieWriting(persistent + "old"), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(dieWriting(persistent + "new"), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ContentOf(persistent + "old"), "old");
    EXPECT_FALSE(fs::exists(persistent + "new"));
}

TEST_F(FileServiceTest, TransfersOutliveTheirServiceAndTheEngineButReportNothing) {
    const auto never = [](const auto&) { ADD_FAILURE(); };
    const auto startMany = [&](const std::string& name) {
        for (int i = 0; i < 4; ++i) {
            files->Write(cache + name, Large, true, never, never);
            twin->Read<Bytes>(cache + "source", never, never);
        }
    };
    Put(cache + "source", AsText(Large));
    files->SetEnabled(false);
    twin->SetEnabled(false);
    startMany("destroyed");
    files->Object().Destroy();
    engine->Step(FrameTime);

    Boot();
    startMany("quit");
    RestartEngine();
    Boot();
    for (const char* name : {"destroyed", "quit"}) EXPECT_TRUE(Read<Bytes>(cache + name).Obj() == Large) << name;
}

TEST_F(FileServiceTest, ACallbackThatThrowsStillEndsItsRoutine) {
    Finish(files->WriteBytesToPath(cache + "a", {}, true, [](const auto&) { throw std::runtime_error("rude"); }));
    EXPECT_EQ(TakeLogged("rude"), 1);
}

TEST_F(FileServiceTest, PicturesAreReadBackByUsAndByAnotherDecoder) {
    // Red below and blue above, in blocks large enough for JPEG.
    Pixmap picture(16, 32, {255, 0, 0, 255});
    for (int i = 0; i < 16 * 16; ++i) picture.At(i % 16, 16 + i / 16) = {0, 0, 255, 255};

    for (const char* name : {"a.PNG", "a.jpeg", "a.jpg", "a.exr"}) {
        SCOPED_TRACE(name);
        const std::string path = Write(cache + name, MakeShared<Texture>(picture)).Obj();
        EXPECT_GT(Read<Shared<Texture>>(path).Obj()->Pixels().At(0, 0).r, 240);

        ASSERT_TRUE(Shell(fmt::format("ffmpeg -v error -y -i '{0}' -f rawvideo -pix_fmt rgb24 '{0}.raw'", path)));
        const Bytes topDown = Files::Read(path + ".raw");
        ASSERT_EQ(topDown.size(), 16u * 32 * 3);
        EXPECT_THAT(Bytes(topDown.begin(), topDown.begin() + 3),
                    ElementsAre(testing::Lt(16), testing::Lt(16), testing::Gt(240)));
        EXPECT_THAT(Bytes(topDown.end() - 3, topDown.end()),
                    ElementsAre(testing::Gt(240), testing::Lt(16), testing::Lt(16)));
    }
}

TEST_F(FileServiceTest, TypedReadsDecodeOrSayWhyNot) {
    PutInPackage("note.txt", "héllo");
    EXPECT_EQ(Read<std::string>(streaming + "note.txt").Obj(), "héllo");
    EXPECT_EQ(Read<Shared<TextAsset>>(streaming + "note.txt").Obj()->Text(), "héllo");
    EXPECT_EQ(Read<Shared<Texture>>(streaming + "note.txt").Error().ErrorType, ErrorType::InvalidState);
    EXPECT_THAT(Read<Bytes>(streaming + "none").Error().ErrorMsg(), HasSubstr("when LoadCompressedFile at jar:"));
    EXPECT_THAT(Read<Shared<TextAsset>>(cache + "none").Error().ErrorMsg(),
                HasSubstr("when trying to LoadVantelAsset at file://" + cache + "none"));

    ASSERT_TRUE(Shell(fmt::format("ffmpeg -v error -f lavfi -i sine=duration=0.5 '{}tone.wav'", cache)));
    EXPECT_NEAR(Read<Shared<AudioClip>>(cache + "tone.wav").Obj()->Length(), 0.5f, 0.01f);
}

TEST_F(FileServiceTest, BundlesAreReadFromDiskAndFromThePackage) {
    Put(cache + "bad", "not a bundle");
    EXPECT_EQ(Read<Shared<Bundle>>(cache + "bad").Error().ErrorType, ErrorType::DoesNotExist);
    EXPECT_EQ(Read<Shared<Bundle>>(streaming + "none").Error().ErrorType, ErrorType::DoesNotExist);

    Put(cache + "plain", AsText(BundleFile::Write("plain", {})));
    PutInPackage("packed", AsText(BundleFile::Write("packed", {})));
    EXPECT_EQ(Read<Shared<Bundle>>(cache + "plain").Obj()->Name(), "plain");
    EXPECT_EQ(Read<Shared<Bundle>>(streaming + "packed").Obj()->Name(), "packed");
}

TEST_F(FileServiceTest, UnknownKindsAreRefused) {
    EXPECT_THAT([&] { files->Write(cache + "a.BMP", MakeShared<Texture>(1, 1), true); },
                testing::ThrowsMessage<NotSupported>("Texture with extension .bmp is not supported for write."));
    EXPECT_THROW(files->Write(cache + "a.txt", 5, true), NotSupported);
    files->Read<int>(cache + "a", {});
    EXPECT_EQ(TakeLogged("int is currently a unsupported read from path."), 1);
}

TEST(AudioType, FollowsTheExtension) {
    const std::pair<const char*, AudioType> cases[] = {
        {"a.MP3", AudioType::MPEG},    {"a.mp4", AudioType::MPEG},        {"a.b.wav", AudioType::WAV},
        {"a.ogg", AudioType::UNKNOWN}, {"a.wav?x=1", AudioType::UNKNOWN}, {"a.wav/b", AudioType::UNKNOWN},
        {"a.20", AudioType::UNKNOWN},  {"a.aiff", AudioType::AIFF},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(VantelAudioType(path).AudioType, type) << path;
}

TEST(GZip, ReadsWhatTheGzipProgramWroteAndRefusesDamage) {
    const Testing::TemporaryFolder folder;
    ASSERT_TRUE(Shell(
        fmt::format("cd '{}' && seq 50000 > a && gzip -c a a > both.gz && cat a a > both", folder.Path().string())));
    Bytes packed = Files::Read(folder / "both.gz");
    EXPECT_TRUE(Utils::GZip::Uncompress(packed) == Files::Read(folder / "both"));

    EXPECT_THROW(Utils::GZip::Uncompress(packed, 1000), std::runtime_error);
    EXPECT_THROW(Utils::GZip::Uncompress(ByteView(packed).first(packed.size() - 1)), std::runtime_error);
    EXPECT_THROW(Utils::GZip::Uncompress({}), std::runtime_error);
    packed[packed.size() - 6] ^= 1;
    EXPECT_THROW(Utils::GZip::Uncompress(packed), std::runtime_error);

    std::map<std::string, std::string> headers{{"CONTENT-ENCODING", "gzip"}};
    EXPECT_TRUE(Utils::GZip::IsGZipped(&headers));
    headers.begin()->second = "GZIP";
    EXPECT_FALSE(Utils::GZip::IsGZipped(&headers));
}

} // namespace
