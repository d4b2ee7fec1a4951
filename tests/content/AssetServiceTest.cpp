/*
 * Checks how the asset service turns a path into bytes, textures, JSON or data sets: it looks in
 * the store, downloads from the host if the file is not there, stores what came and calls back. A
 * test serves files or failures, awaits the fetch and compares the result or error with the
 * server's request log and the store. That log runs on through a test, so its counts include
 * earlier fetches. Fetches of one path share a running download, and the last test checks that
 * bookkeeping on the download manager alone.
 */
#include "content/bundles/AssetBundleService.h"
#include "content/fetch/PelmarDataSet.h"
#include "content/twins/LoadSprite.h"
#include "core/json/Json.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/image/ImageCodec.h"
#include "tests/content/FetchTest.h"

namespace {
using namespace Pelmar;
using namespace Pelmar::Services;
using namespace Vantel;
using namespace testing;
using namespace std::string_literals;

class Fetch : public Testing::FetchTest {
public:
    // Insists on a single callback per fetch, be it a result or an error. The flags gather in
    // announced over the whole test: false when the store has the file, true when a download is
    // needed.
    Got<Bytes> GetBytes(const std::string& path) {
        Got<Bytes> got;
        Await(assets->GetBytes_Co(path, got.Callback(), [this](bool downloads) { announced.push_back(downloads); }));
        EXPECT_EQ(got.calls, 1);
        return got;
    }

    std::vector<bool> announced;
    // The sides differ so that swapped ones would show; pixel (2, 4), read by later tests, is the
    // far corner.
    const Bytes picture = EncodePng(Pixmap(3, 5, Color32{1, 2, 3, 255}));
};

TEST_F(Fetch, AServerErrorIsTriedAgainAndTheFileIsThenServedFromTheStore) {
    // The s suffix keeps the zero byte at the front. As a plain C string the body would end before
    // its first character.
    const std::string body = "\0\xFF\r\nbinary"s;
    server.Serve("/sets/a.dat", {.status = 500});
    Got<Bytes> got;
    const RoutineHandle fetch = Start(assets->GetBytes_Co("sets/a.dat", got.Callback()));
    // The answer changes only once the first request has arrived, so that one meets the 500 and
    // the retry gets the body.
    ASSERT_TRUE(Await([&] { return !server.Log().empty(); }));
    server.Serve("/sets/a.dat", {body});
    Await(fetch);
    EXPECT_EQ(got.result, ToBytes(body));
    EXPECT_EQ(StoredText("sets/a.dat"), body);

    // A stored file is served without asking the host, so the newer body goes unnoticed and the
    // log stays at the two requests of the first fetch.
    server.Serve("/sets/a.dat", {"newer"});
    EXPECT_EQ(GetBytes("sets/a.dat").result, ToBytes(body));
    SetOnline(false);
    EXPECT_EQ(GetBytes("sets/a.dat").result, ToBytes(body));
    EXPECT_THAT(server.Log(), ElementsAre("GET /sets/a.dat", "GET /sets/a.dat"));
    EXPECT_THAT(announced, ElementsAre(false, false));
}

TEST_F(Fetch, ANameWithABlankOrAnEscapeIsDownloadedAndThenServedFromTheStore) {
    // The first text is what the caller passes, the second the path as the server logs it, so
    // c%20d.png must arrive as /c d.png. The second round has to find the file under the name the
    // first one stored, which the single GET proves.
    for (const auto& [path, asked] : {std::pair{"a b.png", "/a b.png"}, {"c%20d.png", "/c d.png"}}) {
        SCOPED_TRACE(path);
        Serve(asked, picture);
        for (const char* source : {"the host", "the store"}) {
            Got<Texture> got;
            Await(assets->GetTexture2D_Co(path, got.Callback()));
            EXPECT_EQ(got.error.ErrorType, ErrorType::None) << source << ": " << got.error.ErrorMsg();
        }
        EXPECT_THAT(server.Log(), Contains("GET "s + asked).Times(1));
    }
}

TEST_F(Fetch, ADatasetIsBothItsFilesOrTheFirstError) {
    server.Serve("/ar.xml", {"targets"});
    server.Serve("/ar.dat", {"pictures"});
    Got<PelmarDataSet> got;
    std::vector<float> progress;
    Await(assets->GetPelmarDataset("ar", "ar.xml", "ar.dat", got.Callback(), {},
                                   [&](float p) { progress.push_back(p); }));
    EXPECT_EQ(got.result->DataSetXmlBytes, ToBytes("targets"));
    EXPECT_EQ(got.result->DataSetDatBytes, ToBytes("pictures"));
    // One file of two gives 0.5, both give 1.
    EXPECT_THAT(progress, AllOf(Contains(0.5f), Contains(1.0f)));

    // The files are fetched in turn, so a failed XML file means that other.dat is not requested.
    // The Got still holds the earlier data set, which the failure has to clear.
    Await(assets->GetPelmarDataset("ar", "absent.xml", "other.dat", got.Callback()));
    EXPECT_FALSE(got.result);
    EXPECT_EQ(got.error.ErrorType, ErrorType::WebRequestFailed);
    EXPECT_THAT(server.Log(), Not(Contains("GET /other.dat")));
}

TEST_F(Fetch, AFailedDownloadGivesItsErrorAndStoresNothing) {
    // A redirect to /missing is taken to mean that the file does not exist. That answer is final,
    // so gone is asked for once, where the other failures get a second try.
    server.Redirect("/gone", "/missing");
    server.Serve("/cut", {.body = "0123456789", .breaksOff = true});
    server.Serve("/stalled", {.body = "0123456789", .stalls = true});
    const struct {
        std::string path;
        ErrorType type;
        std::string message;
        int requests;
    } cases[] = {
        {"absent", ErrorType::WebRequestFailed, "[404] at " + server.Url("/absent"), 2},
        {"gone", ErrorType::DoesNotExist, "[gone] The value expected does not exist", 1},
        {"cut", ErrorType::WebRequestFailed, " at " + server.Url("/cut"), 2},
        {"stalled", ErrorType::WebRequestFailed, "Request aborted at " + server.Url("/stalled"), 2},
    };
    for (const auto& [path, type, message, requests] : cases) {
        SCOPED_TRACE(path);
        const Got<Bytes> got = GetBytes(path);
        EXPECT_EQ(got.error.ErrorType, type);
        EXPECT_THAT(got.error.ErrorMsg(), HasSubstr(message));
        EXPECT_THAT(got.result, IsEmpty());
        EXPECT_THAT(server.Log(), Contains("GET /" + path).Times(requests));
    }
    EXPECT_TRUE(is_empty(Stored()));
}

TEST_F(Fetch, TheVenturisCopyTriesOnceAndKnowsTheMissingFilePageToo) {
    server.Redirect("/gone", "/missing");
    Testing::Received<Bytes, Venturis::Error> got;
    Await(venturisAssets->GetBytes_Co("absent", got.Callback()));
    // One GET where the Pelmar service makes two. The message for gone also comes without the path
    // in front.
    EXPECT_THAT(server.Log(), ElementsAre("GET /absent"));
    Await(venturisAssets->GetBytes_Co("gone", got.Callback()));
    EXPECT_EQ(got.error.ErrorMsg(), "The value expected does not exist");
    EXPECT_TRUE(is_empty(Stored()));
}

TEST_F(Fetch, APathNeverLeavesTheStore) {
    server.Serve("/top/a.txt", {"a"});
    // A leading slash stands for the top of the store, not of the disk.
    EXPECT_EQ(GetBytes("/top/a.txt").result, ToBytes("a"));
    EXPECT_EQ(StoredText("top/a.txt"), "a");

    Files::WriteAtomically(folder / "secret", AsBytes("secret"));
    // The second path goes into top, back out and then one level above the store. A backslash
    // separates folders too. The log still holds one request afterwards, so these paths are
    // refused before the server is asked.
    for (const char* path : {"../secret", "top/../../secret", "/../secret", "..\\secret"}) {
        EXPECT_EQ(GetBytes(path).error.ErrorType, ErrorType::InvalidAccess) << path;
    }
    EXPECT_EQ(server.Log().size(), 1u);
    EXPECT_THAT(GetBytes(folder / "secret").result, IsEmpty());
}

TEST_F(Fetch, WhatKeepsADownloadFromStartingIsReportedAtOnce) {
    // An empty path fails before the choice between store and download, so nothing is announced.
    EXPECT_EQ(GetBytes("").error.ErrorMsg(), "at [Empty Path] for Type Bytes Couldn't Open File");
    EXPECT_THAT(announced, IsEmpty());

    // The obstacles pile up, which shows the order of the checks. With the request service gone,
    // losing the connection changes the error to NoInternet, and losing the host path changes it
    // to InvalidAccess. So the host is checked first, then the connection, then the service.
    Service::Get<VantelFileRequestService>()->Destroy();
    Step();
    EXPECT_EQ(GetBytes("a").error.ErrorType, ErrorType::MissingDependency);
    SetOnline(false);
    EXPECT_EQ(GetBytes("a").error.ErrorMsg(), "at " + server.Url() + "a for Type Bytes No Internet");
    assets->SetHostPath({});
    EXPECT_EQ(GetBytes("a").error.ErrorType, ErrorType::InvalidAccess);
    EXPECT_THAT(announced, ElementsAre(true, true, true));
}

TEST_F(Fetch, ADownloadThatCannotBeStoredIsStillDelivered) {
    // The platform answers that there is no room. The failed write is logged, but the caller gets
    // the bytes and no error.
    java.Answer("com.pelmarwerk.core.NativeShare.isSpaceAvailable", false);
    server.Serve("/a", {"a"});
    const Got<Bytes> got = GetBytes("a");
    EXPECT_EQ(got.result, ToBytes("a"));
    EXPECT_FALSE(got.error.WasThrown());
    EXPECT_EQ(TakeLogged("InsufficientDiskSpace"), 1);
}

TEST_F(Fetch, APictureThatJoinsAPlainDownloadOfItsPathIsReadFromTheStoredCopy) {
    Serve("/a.png", picture);
    Got<Bytes> bytes;
    Got<Texture> texture;
    // The start order matters: the plain fetch begins the download and the texture fetch joins it.
    // What they share is bytes, so the picture is then decoded from the stored file.
    const RoutineHandle plain = Start(assets->GetBytes_Co("a.png", bytes.Callback()));
    const RoutineHandle typed = Start(assets->GetTexture2D_Co("a.png", texture.Callback()));
    Await(plain);
    Await(typed);

    EXPECT_THAT(server.Log(), ElementsAre("GET /a.png"));
    EXPECT_EQ(bytes.result, picture);
    ASSERT_EQ(texture.calls, 1);
    EXPECT_FALSE(texture.error.WasThrown()) << texture.error.ErrorMsg();
    EXPECT_EQ(texture.result->Pixels().At(2, 4), (Color32{1, 2, 3, 255}));
}

TEST_F(Fetch, ACallerThatIsStoppedMidDownloadLeavesNothingDangling) {
    server.Serve("/slow", {.body = "0123456789", .stalls = true});
    Got<Bytes> stopped;
    const RoutineHandle fetch = Start(assets->GetBytes_Co("slow", stopped.Callback()));
    ASSERT_TRUE(Await([&] { return !server.Log().empty(); }));
    // Stopping comes after the request is on its way. The caller's callback must then stay silent,
    // and the next fetch of the same path must still come to an end.
    fetch.Stop();
    server.Release();
    EXPECT_EQ(GetBytes("slow").result, ToBytes("0123456789"));
    EXPECT_EQ(stopped.calls, 0);
}

TEST_F(Fetch, ABatchKeepsItsOrderAndAFailedPictureIsThePlaceholder) {
    Serve("/a.png", picture);
    server.Serve("/broken.png", {"no picture"});
    AssetService::Batch<Texture> batch;
    float progress = 0;
    Await(assets->GetAssets<Texture>(
        {"a.png", "broken.png", "a.png"}, [&](const auto& all) { batch = all; }, [&](float p) { progress = p; }));

    // Results stand in the order of the paths, and a path given twice fills both of its places. A
    // failure keeps its place as well, with a black two by two texture instead of null.
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0].Obj()->Pixels().At(2, 4), (Color32{1, 2, 3, 255}));
    EXPECT_TRUE(batch[1].Failed());
    EXPECT_THAT(batch[1].Obj()->Pixels().Pixels(), AllOf(SizeIs(4), Each(Color32{0, 0, 0, 255})));
    EXPECT_TRUE(batch[2].Success());
    // One picture of three is about 0.33, so the last progress reported has to cover at least one.
    EXPECT_GT(progress, 0.3f);
    EXPECT_EQ(Files::Read(Stored("a.png")), picture);
    // Bytes that cannot be decoded are not kept, or later fetches would be served the broken file
    // from the store.
    EXPECT_FALSE(exists(Stored("broken.png")));

    Got<Template> other;
    // Nothing is awaited: a type the service does not handle is refused during the call itself.
    assets->GetAsset<Template>("a.png", other.Callback());
    EXPECT_EQ(other.error.ErrorType, ErrorType::InvalidType);
}

TEST_F(Fetch, JsonMustBeAnObjectWithAField) {
    Store("good.json", R"({"a": 1})");
    Got<Json> got;
    Await(assets->GetJson_Co("good.json", got.Callback()));
    EXPECT_EQ(got.result->ToInt("a"), 1);
    // The error text carries the path even on success, so a message that is not empty does not
    // mean failure.
    EXPECT_EQ(got.error.ErrorMsg(), "good.json ");

    // In turn: an object without fields, an array, text that is no JSON and a bad escape. The
    // result of the good file must be gone after the first of them.
    for (const char* text : {"{}", "[1]", "nonsense", R"({"a": "\uZZZZ"})"}) {
        Await(AssetService::GetJsonFromStr_Co(text, got.Callback()));
        EXPECT_EQ(got.error.ErrorType, ErrorType::BadJSON) << text;
        EXPECT_FALSE(got.result);
    }

    // After a frame as long as the limit, a read begun in it has no time left. Even good text
    // fails at once, with no Await needed.
    engine->Step(AssetService::JsonReadTimeout);
    Start(AssetService::GetJsonFromStr_Co(R"({"a": 1})", got.Callback()));
    EXPECT_EQ(got.error.ErrorType, ErrorType::JSONReadTimeout);
}

TEST_F(Fetch, AFilePathIsThatOfTheStoredDownload) {
    server.Serve("/set.xml", {"<set/>"});
    Testing::Received<std::string, Error> got;
    Await(assets->GetFilePath("set.xml", got.Callback()));
    EXPECT_EQ(got.result, Stored("set.xml"));
    Await(assets->GetFilePath("absent.xml", got.Callback()));
    EXPECT_EQ(got.error.ErrorType, ErrorType::WebRequestFailed);
}

TEST_F(Fetch, AGroupEndsAtItsFirstFailureAndTheRestResolveLater) {
    server.Serve("/slow", {.body = "0123456789", .stalls = true});
    Utils::Operation<AssetService::FileGroup> group;
    const auto keep = [&](const auto& result) { group = result; };
    Await(assets->DownloadFileGroup<Bytes>({server.Url("/slow"), server.Url("/absent")}, keep));
    // The absent file ends the group while the slow one is still open, so a failed group may hold
    // operations that have not resolved.
    EXPECT_THAT(group.Error().ErrorMsg(), EndsWith("[" + server.Url("/absent") + "]"));
    EXPECT_FALSE(group.Obj()->at(0).Resolved());

    server.Release();
    // The result kept in group shares its operations with the running download, so the first one
    // resolves there after the group has ended.
    EXPECT_TRUE(Await([&] { return group.Obj()->at(0).Success(); }));
    Await(assets->DownloadFileGroup<Bytes>({server.Url("/slow")}, keep));
    EXPECT_TRUE(group.Success());
    // A group hands over what it downloads without writing it to the store.
    EXPECT_TRUE(is_empty(Stored()));
}

TEST_F(Fetch, ASpriteLandsOnItsImageUnlessThatIsGone) {
    Serve("/a.png", picture);
    Serve("/b.png", picture);
    Add<AssetBundleService>();
    const auto image = Make("{name: Picture, RectTransform: {size: [50, 50]}, Image: {}}")->GetComponent<Image>();
    std::vector<ErrorType> errors;
    const auto keep = [&](const Error& error) { errors.push_back(error.ErrorType); };

    // The flag gives the image the picture's own size, so 50 by 50 becomes 3 by 5, and the vector
    // sets the borders.
    Await(Extensions::LoadSprite(image, "a.png", keep, true, {1, 1, 1, 1}));
    EXPECT_EQ(image->GetSprite()->Borders(), Vec4(1));
    EXPECT_EQ(image->GetRect().Size(), Vec2(3, 5));
    // By default a failed load shows the two by two placeholder. With the last argument false, as
    // in the next call, the image is left without a sprite.
    Await(Venturis::Extensions::LoadSprite(image, "absent.png"));
    EXPECT_EQ(image->GetSprite()->Size(), Vec2(2, 2));
    Await(Extensions::LoadSprite(image, "absent.png", keep, false, {}, false));
    EXPECT_FALSE(image->GetSprite());
    EXPECT_EQ(TakeLogged(LogLevel::Error, "absent.png"), 3);

    const RoutineHandle loading = Extensions::LoadSprite(image, "b.png", keep);
    // The image goes while its picture is loading. The file is still stored, but the callback is
    // not called, so errors holds just the outcomes of the first and third loads.
    image->Destroy();
    Await(loading);
    EXPECT_TRUE(exists(Stored("b.png")));
    EXPECT_THAT(errors, ElementsAre(ErrorType::None, ErrorType::DoesNotExist));
}

TEST(DownloadManager, TellsItsListenersOnceAndThenForgetsThePath) {
    AssetService::DownloadManager manager;
    std::string heard;
    manager.StartedLoadingFile("a");
    // A path can be started only once until it finishes; later callers are meant to add listeners
    // instead.
    EXPECT_THROW(manager.StartedLoadingFile("a"), std::logic_error);
    // The progress listener may be left empty. Finish listeners run in the order they were added,
    // after which the path is forgotten and further progress for it throws.
    manager.AddFileLoadListeners("a", [&](const auto&) { heard += "first "; }, {});
    manager.AddFileLoadListeners(
        "a", [&](const auto&) { heard += "second"; }, [&](float) { heard += "progress "; });
    manager.OnFileLoadingProgress("a", 0.5f);
    manager.OnFileFinishedLoading("a", {});
    EXPECT_EQ(heard, "progress first second");
    EXPECT_THROW(manager.OnFileLoadingProgress("a", 1), std::logic_error);
}

} // namespace
