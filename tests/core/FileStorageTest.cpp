/*
 * Checks how the file services look up, classify, move, copy and delete files, without the
 * transfers of larger content. Real files are laid out in the persistent, cache and streaming
 * roots, an operation is run, and both its outcome and the disk are examined. Several tests put
 * the same question to the host's service and to its Venturis twin, because the two differ on
 * purpose in these expectations and neither answer may drift towards the other.
 */
#include "engine/runtime/Clock.h"
#include "tests/core/FileServiceTest.h"

using namespace Vantel;
using namespace Pelmar;
using Services::FileLocation;
using testing::ElementsAre;
using Testing::FileServiceTest;
namespace fs = std::filesystem;

namespace {

TEST_F(FileServiceTest, ALookUpGoesThroughTheRootsInOrder) {
    const auto find = [this](const char* sub) {
        return Outcome([&](auto done) { return files->FindFile(sub, done); });
    };
    EXPECT_EQ(find("a/b/c").Error().ErrorMsg(), "when FindingFile at a/b/c The value expected does not exist");
    PutInPackage("a/b/c", "");
    EXPECT_EQ(find("a\\b//c").Obj(), streaming + "a/b/c");
    Put(cache + "a/b/c", "");
    EXPECT_EQ(find("/a/b/c").Obj(), cache + "a/b/c");
    Put(persistent + "a/b/c", "");
    EXPECT_EQ(find("a/b/c").Obj(), persistent + "a/b/c");
}

TEST_F(FileServiceTest, ASubPathMayNotLeaveItsRoot) {
    const std::string secret = folder / "secret";
    Put(secret, "old");
    const auto write = [this](const std::string& sub) {
        return Outcome([&](auto done) { return files->WriteWithLocalPath(sub, false, true, "new", done); });
    };
    for (const std::string& sub : {std::string("../secret"), std::string("a/../../secret"), std::string("..\\secret"),
                                   std::string("/../secret"), std::string("..\0/x", 5)}) {
        const auto found = Outcome([&](auto done) { return files->FindFile(sub, done); });
        EXPECT_EQ(found.Error().ErrorType, ErrorType::InvalidAccess) << sub;
        EXPECT_EQ(write(sub).Error().ErrorType, ErrorType::InvalidAccess) << sub;
    }
    EXPECT_EQ(write(secret).Error().ErrorType, ErrorType::InvalidAccess);
    EXPECT_EQ(write(persistent + "../secret").Error().ErrorType, ErrorType::InvalidAccess);
    EXPECT_THROW(files->GenerateFilePath("../secret", true), std::invalid_argument);
    EXPECT_EQ(ContentOf(secret), "old");
    EXPECT_TRUE(write("a..b/..c").Success());
}

TEST_F(FileServiceTest, PathsAreClassifiedListedAndMeasured) {
    EXPECT_EQ(files->GetLocation(streaming), FileLocation::Compressed);
    EXPECT_EQ(files->GetLocation(Storage::PackageFile()), FileLocation::ReadOnly);
    EXPECT_EQ(files->GetLocation("file://" + cache + "a"), FileLocation::Temporary);
    EXPECT_EQ(files->GetLocation("/elsewhere"), FileLocation::General);
    EXPECT_EQ(files->GetLocationType(cache + "none"), Services::LocationType::Directory);
    EXPECT_THROW(twin->GetLocationType(cache + "none"), fs::filesystem_error);

    Put(cache + "d/e", "");
    Put(cache + "f", "four");
    EXPECT_THAT(files->GetFilesAtPath(cache, false), ElementsAre("f"));
    EXPECT_THAT(files->GetDirectoriesAtPath(cache, true), ElementsAre(cache + "d"));
    EXPECT_TRUE(files->GetFilesAtPath(cache + "none", true).empty());
    EXPECT_EQ(files->GetFileSize(cache + "f").Obj(), 4);
    EXPECT_EQ(files->GetFileSize(cache + "d").Error().ErrorType, ErrorType::DoesNotExist);

    const auto quick = Outcome([&](auto done) { return files->QuickWrite("jpg", false, {1}, done); });
    EXPECT_THAT(quick.Obj().substr(persistent.size()), testing::MatchesRegex("[-0-9a-f]{36}\\.jpg"));
    EXPECT_THAT(files->GenerateFileName("tar.gz"), testing::MatchesRegex("[-0-9a-f]{36}tar\\.gz"));
}

TEST_F(FileServiceTest, OnlyAFileInThePackageIsCopiedToMakeItReadable) {
    const auto ensure = [this](const std::string& path) {
        return Outcome([&](auto done) { return files->EnsureReadableFile(path, done); });
    };
    PutInPackage("Content/a.png", "packed");
    Put(persistent + "b", "");
    EXPECT_EQ(ensure("Content/a.png").Obj(), cache + "a.png");
    EXPECT_EQ(ContentOf(cache + "a.png"), "packed");
    EXPECT_EQ(ensure(persistent + "b").Obj(), persistent + "b");
    EXPECT_THAT(ensure("none").Error().ErrorMsg(), testing::StartsWith("when FindingFile at none"));

    const auto bare =
        Outcome<std::string, Venturis::VenturisCopy>([&](auto done) { return twin->EnsureReadableFile("none", done); });
    EXPECT_EQ(bare.Error().ErrorMsg(), "The value expected does not exist");
    const auto copied = Outcome([&](auto done) { return files->Copy(streaming + "none", true, done); });
    EXPECT_THAT(copied.Error().ErrorMsg(), testing::StartsWith("when CopyingCompressed from jar:"));
}

TEST_F(FileServiceTest, MovingOrCopyingOntoItselfOrFromNowhereLosesNothing) {
    const std::string kept = cache + "kept";
    Put(kept, "kept");
    files->Move(kept, kept);
    twin->Move(kept, kept);
    files->Move(cache + "none", kept);
    EXPECT_THROW(twin->Move(cache + "none", kept), fs::filesystem_error);
    EXPECT_EQ(Outcome([&](auto done) { return files->Copy(kept, true, done); }).Obj(), kept);
    EXPECT_EQ(ContentOf(kept), "kept");

    Put(cache + "other", "other");
    files->Move(cache + "other", kept);
    EXPECT_EQ(ContentOf(kept), "other");
    EXPECT_THROW(files->Move(kept, cache + "none/a"), fs::filesystem_error);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Failed to move File from " + kept), 1);
}

TEST_F(FileServiceTest, AFolderReplacesOnlyAnEmptyOne) {
    Put(cache + "from/a", "a");
    Put(cache + "full/b", "b");
    fs::create_directory(cache + "empty");
    EXPECT_THROW(files->Move(cache + "from", cache + "full"), fs::filesystem_error);
    EXPECT_THROW(twin->Move(cache + "from", cache + "empty"), fs::filesystem_error);
    files->Move(cache + "from", cache + "empty");
    EXPECT_EQ(ContentOf(cache + "empty/a"), "a");
}

TEST_F(FileServiceTest, DeleteSparesThePackage) {
    Put(Storage::PackageFile(), "");
    Put(folder / "loose/a", "");
    EXPECT_FALSE(files->Delete(Storage::PackageFile()));
    EXPECT_FALSE(files->Delete(streaming + "a"));
    EXPECT_TRUE(files->Delete(folder / "loose"));
    EXPECT_THROW(files->Delete(folder / "loose"), fs::filesystem_error);
}

TEST_F(FileServiceTest, AWipeTakesAFrameAnEntryAndFollowsNoLink) {
    Put(folder / "outside/precious", "precious");
    Put(persistent + "a/b/c", "");
    Put(cache + "d", "");
    fs::create_directory_symlink(folder / "outside", persistent + "link");
    fs::create_directory_symlink(folder / "outside", persistent + "a/link");
    fs::create_symlink(folder / "nowhere", cache + "dangling");

    EXPECT_FALSE(Outcome<void>([&](auto done) { return files->ClearLocalData(done); }).Failed());
    EXPECT_EQ(Clock::Frame(), 2 + 4);
    EXPECT_TRUE(fs::is_empty(persistent) && fs::is_empty(cache));
    EXPECT_EQ(ContentOf(folder / "outside/precious"), "precious");
}

} // namespace
