/*
 * Loads typed assets through a data service from the place that a type's static StoredAt names: a
 * bundle, a resource folder or an editor path. The DataAssets fixture adds a bundle service and a
 * data service, and its LoadAll runs one load to its end and returns the outcome. The tests change
 * what is stored between loads to tell kept results from fresh ones.
 */
#include "content/twins/AssetBundleService.h"
#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "tests/content/ContentTest.h"

namespace Sample {
using namespace Pelmar::Venturis;

struct Droid : Vantel::Asset {
    static inline const BundleData StoredAt{"Assets/Droids", "Data"};
    static inline const Pelmar::Marks Authoring{{"Height", DisplayName{"Height in cm"}}, {"Height", RenderOrder{2}}};
    static void Describe(Vantel::Type<Droid>& type) { type.Field("Height", &Droid::Height); }

    int Height = 0;
};
VANTEL_TYPE(Droid);

// Has no StoredAt of its own but inherits Droid's, so a load of this type reads the same bundle
// path.
struct TallDroid : Droid {};

struct Level : Vantel::Asset {
    static inline const ResourceData StoredAt{"Levels"};
};
VANTEL_TYPE(Level);

struct Draft : Vantel::Asset {
    static inline const EditorData StoredAt;
};

} // namespace Sample

namespace {
using namespace Pelmar::Venturis;
using namespace Sample;
using namespace testing;
using Vantel::Handle, Vantel::Shared;

class DataAssets : public Testing::ContentTest {
public:
    template <class T>
    Operation<std::vector<Shared<T>>> LoadAll() {
        // The callback writes to this local, so the load must be over before the return; Await
        // waits for that. If the callback does not run, the outcome stays unresolved, as the Draft
        // test expects.
        Operation<std::vector<Shared<T>>> outcome;
        Await(data->LoadAll<T>([&](const auto& result) { outcome = result; }));
        return outcome;
    }

    Handle<AssetBundleService> bundles = Add<AssetBundleService>();
    Handle<Pelmar::Venturis::DataService> data = Add<Pelmar::Venturis::DataService>();
};

TEST_F(DataAssets, ATypesAssetsAreLoadedFromItsBundleOnceAndKept) {
    EXPECT_EQ(LoadAll<Droid>().Error().ErrorType, ErrorType::BadFile);
    EXPECT_EQ(TakeLogged("Unable to find a loaded Asset Bundle"), 1);

    AddAsset("Assets/Droids/Ax.yaml", "{type: Sample.Droid, Height: 90}", "data");
    AddAsset("Assets/Droids/Bo.yaml", "{type: Sample.Droid, Height: 120}", "data");
    EXPECT_EQ(DataExtensions::ToJson(LoadAll<Droid>().Obj()),
              R"([{"name":"Ax","Height":90},{"name":"Bo","Height":120}])");
    EXPECT_TRUE(LoadAll<TallDroid>().Success());

    // From here the bundles are unloaded, so the droids heard below must come from what the
    // service kept.
    bundles->UnloadAllBundles(false);
    std::string heard;
    const auto name = [&](const Shared<Droid>& droid) { heard += droid->Name() + " "; };
    data->ProcessAll<Droid>(name);
    data->Process<Droid>("Assets/Droids/Bo.asset", name);
    data->Process<Droid>("Bo.asset", name, [&](const Error& error) { heard += error.ErrorMsg(); });
    EXPECT_EQ(heard,
              "Ax Bo Bo The value expected does not exist Unable to find a data instance that matches name: Bo.asset");

    data->UnloadAll<Droid>();
    EXPECT_TRUE(LoadAll<Droid>().Failed());
    TakeLogged("Unable to find a loaded Asset Bundle");
}

// A load that finds nothing must not be kept as the answer, or the asset added afterwards would
// stay hidden.
TEST_F(DataAssets, AnEmptyResourceFolderIsTriedAgain) {
    EXPECT_EQ(LoadAll<Level>().Error().ErrorType, ErrorType::DoesNotExist);
    AddAsset("Resources/Levels/One.yaml", "{type: Sample.Level}");
    EXPECT_EQ(DataExtensions::ToJson(LoadAll<Level>().Obj()), R"([{"name":"One"}])");
}

TEST_F(DataAssets, OnlyBundleAndResourcePathsOfTheCopysOwnFamilyAreRead) {
    EXPECT_EQ(LoadAll<Vantel::TextAsset>().Error().ErrorType, ErrorType::MissingDependency);
    EXPECT_FALSE(LoadAll<Draft>().Resolved());
    EXPECT_EQ(TakeLogged("a method that is undefined: Pelmar.Venturis.EditorData"), 1);

    const auto host = Add<::DataService>();
    Pelmar::Error error;
    // The error is read without a step of the engine in between, so the callback has to run within
    // this call.
    host->LoadAll<Droid>([&](const auto& result) { error = result.Error(); });
    EXPECT_THAT(error.ErrorMsg(), StartsWith("DataService requires a DataPath attribute"));

    // The fixture's bundle service is of the other family, so this host reports one missing, yet
    // still becomes active.
    Step(2);
    EXPECT_TRUE(host->Active());
    EXPECT_EQ(TakeLogged("DataService requires an AssetBundleService."), 1);
}

TEST(DataAnnotations, SayWhereAndHowARecordIsAuthored) {
    EXPECT_EQ(Pelmar::ResourceData("Modules", "Assets/Resources").Path, "Assets/Resources/Modules");
    EXPECT_EQ(Pelmar::ResourceData("/Modules", "Assets/Resources").Path, "/Modules");
    EXPECT_EQ(Droid::Authoring.Find<RenderOrder>("Height")->Order, 2);
    EXPECT_EQ(Droid::Authoring.Find<RenderOrder>("Width"), nullptr);
}

} // namespace
