/*
 * Covers the replacement of keys in a text, the choice of the current language, and the loading of
 * language files from the content host or a bundle. The fixture sets the device's language and
 * adds a localization service with a chosen load method. Current languages are kept per family and
 * outside the services, so a test that depends on one sets it before it adds the service.
 */
#include "content/twins/AssetBundleService.h"
#include "content/twins/LocalizationService.h"
#include "engine/runtime/StoredSettings.h"
#include "tests/content/FetchTest.h"

namespace {
using namespace Pelmar;
using namespace Pelmar::Services;
using namespace Vantel;

class Localization : public Testing::FetchTest {
public:
    // Both families are initialised again because each works out its language from the device for
    // itself.
    void SetDeviceLanguage(const std::string& tag) {
        java.Answer("com.pelmarwerk.core.NativeSystem.getDeviceLanguage", tag);
        Language::InitLanguageAndCulture();
        Venturis::Language::InitLanguageAndCulture();
    }

    template <class T = LocalizationService>
    Handle<T> Loaded(const std::string& loadMethod) {
        const Handle<T> service = Add<T>("loadMethod: " + loadMethod);
        // A service also becomes active when its load failed, so tests that care look at Status as
        // well.
        EXPECT_TRUE(Await([&] { return service->Active(); }));
        return service;
    }
};

TEST_F(Localization, KeysAreFollowedAndTokensReplaced) {
    Common::LocalizationTable table{"en-us"};
    // The last three entries are loops: ping and pong name each other, and echo names itself. Each
    // must end with one warning and not run on.
    const std::pair<const char*, const char*> texts[] = {
        {"alias", "greeting"}, {"greeting", "Hello, <name>"}, {"name", "Ada"}, {"open", "<"}, {"ping", "pong"},
        {"pong", "ping"},      {"echo", "a <echo>"}};
    for (const auto& [key, text] : texts) table.Set(key, text);

    const struct {
        const char* input;
        const char* text;
        int warnings = 0;
    } cases[] = {
        {"alias", "Hello, Ada"},
        {"<b><name></b> & <color=#fff><name></color>", "<b>Ada</b> & <color=#fff>Ada</color>"},
        {"<open>name>", "<name>"},
        {"1 < 2\n<name> > 0", "1 < 2\nAda > 0"},
        {"1 < 2 > 0", "1  2  0", 1},
        {"ping", "ping", 1},
        {"echo", "a echo", 1},
    };
    // The log is emptied for each case, so warnings do not carry over. Formatting tags pass
    // through without a warning, an unknown token loses its brackets with one, and the "<" that
    // <open> yields does not form a new token with the text after it.
    for (const auto& [input, text, warnings] : cases) {
        EXPECT_EQ(table.Localize(input), text);
        EXPECT_EQ(TakeLogged(LogLevel::Warning, ""), warnings) << input;
    }
}

TEST_F(Localization, TextsThatMultiplyAreCutShort) {
    Common::LocalizationTable table{"en-us"};
    // Each text names the next key twice, so a full expansion of k0 would hold 2 to the power of
    // 60 copies of k60's text.
    for (int i = 0; i < 60; ++i) table.Set(fmt::format("k{}", i), fmt::format("<k{0}><k{0}>", i + 1));
    table.Set("k60", "x");
    EXPECT_LT(table.Localize("k0").size(), 10'000u);
    EXPECT_EQ(TakeLogged("Too many localisation keys"), 1);
}

TEST_F(Localization, TheLanguageComesFromTheDeviceAndEachCopyHasItsOwn) {
    // This is what the unusable tag "x" falls back to below, where it gives nb.
    DeviceState::Current().language = "no-NO";
    const std::array<const char*, 3> cases[] = {
        {"pt_PT", "pt-PT", "pt-PT"}, {"de_", "de", "de-DE"}, {"x", "nb", "nb-NO"}};
    for (const auto& [tag, code, culture] : cases) {
        SetDeviceLanguage(tag);
        EXPECT_EQ(Language::Current(), code);
        EXPECT_EQ(Language::Culture()->Name(), culture);
    }
    DeviceState::Current().language = "sl-SI";
    EXPECT_EQ(Language::System(), "en-us");

    Language::SetCurrent("not a code");
    EXPECT_EQ(Language::Culture()->Name(), "en-US");
    EXPECT_EQ(TakeLogged("could not create Culture from [not a code]"), 1);
    // The other family still has the language of the last case, untouched by SetCurrent above.
    EXPECT_EQ(Venturis::Language::Current(), "nb");
}

TEST_F(Localization, ALookUpFallsBackToTheSameLanguageAndThenToTheDefault) {
    SetDeviceLanguage("fr_CA");
    const auto service = Loaded("None");
    EXPECT_EQ(service->Status(), Status::Complete);
    // A text that no table knows comes back as it was given.
    EXPECT_EQ(service->Get("yes"), "yes");
    EXPECT_EQ(TakeLogged("Could not localize [yes]"), 1);

    service->Add("en-us", "yes", "Yes");
    service->Add("fr-fr", "yes", "Oui");
    service->Add("brand", "Halcyra");
    EXPECT_EQ(service->Get("<yes>, <brand>"), "Oui, Halcyra");
    // The current language is now the one whose table had the text, no longer the device's fr-CA.
    EXPECT_EQ(Language::Current(), "fr-fr");

    Language::SetCurrent("de");
    EXPECT_EQ(service->Get("yes"), "Yes");
    EXPECT_EQ(TakeLogged("[de] Language Dictionary not found"), 1);
}

TEST_F(Localization, ALanguageThatTheHostLacksLoadsTheDefault) {
    SetDeviceLanguage("de_DE");
    // Only the default's file is served, so the request for de-de.json gets a 404. The number 3
    // must come out as text.
    server.Serve("/Data/Localization/en-us.json", {R"({"yes": "Yes", "count": 3})"});
    const auto service = Loaded("AssetService");
    EXPECT_EQ(service->Status(), Status::Complete);
    EXPECT_EQ(service->Get("<yes> <count>"), "Yes 3");
    EXPECT_EQ(TakeLogged("Language: de-DE WebRequestFailed [404] at " + server.Url("/Data/Localization/de-de.json")),
              1);
    EXPECT_EQ(TakeLogged("Switching to Default language: en-us as current language failed to exist: de-DE"), 1);
}

TEST_F(Localization, TheStoredLanguageIsLoadedFromABundleInEitherCopy) {
    // The setting is written as fr-FR while the file name is in lower case. It must be there
    // before the services are added.
    StoredSettings::SetString("Language", "fr-FR");
    AddAsset("Assets/Data/Localization/fr-fr.json", R"({"yes": "Oui"})", "texts");
    Add<AssetBundleService>();
    Add<Venturis::AssetBundleService>();
    EXPECT_EQ(Loaded("AssetBundle")->Get("yes"), "Oui");
    EXPECT_EQ(Loaded<Venturis::LocalizationService>("AssetBundle")->Get("yes"), "Oui");
}

TEST_F(Localization, AMissingServiceIsAnErrorThatARetryCanMend) {
    SetDeviceLanguage("en_GB");
    const auto service = Loaded("AssetBundle");
    EXPECT_EQ(service->Status(), Status::Error);
    // Two failures fit the two attempts: the device's language, then the default that the service
    // switches to.
    EXPECT_EQ(TakeLogged("MissingDependency"), 2);
    EXPECT_EQ(TakeLogged("Switching to Default"), 1);
    EXPECT_EQ(TakeLogged("en-us [AssetBundle] via path format: Data/Localization/en-us.json"), 1);

    // Supplies both things that were lacking, the file and a bundle service; Retry then starts the
    // load anew.
    AddAsset("Assets/Data/Localization/en-us.json", R"({"yes": "Yes"})", "texts");
    Add<AssetBundleService>();
    service->Retry();
    EXPECT_TRUE(RunUntil([&] { return service->Status() == Status::Complete; }));
}

} // namespace
