/*
 * Pins down how services are registered, found, awaited and checked, and how the host's and the
 * Venturis copies of the error and operation types report failures. A probe service whose loading
 * can be held back is put on fresh scene objects, and the tests step the engine between an action
 * and the state they expect. Expected log lines are taken by count, so a line too many or too few
 * fails a test as well.
 */
#include "core/jobs/JobService.h"
#include "core/twins/CoroutineService.h"
#include "core/twins/Operation.h"
#include "core/twins/Service.h"
#include "engine/reflect/Type.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;
using Services::Service;
using testing::ElementsAre;

namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Called() const = 0;
};

struct Probe : Service, INamed {
    std::string Called() const override { return Name(); }
    // Looked up during setup itself, so it records whether the service is already registered at
    // that point.
    void Setup() override { foundInSetup = Has<Probe>(); }
    void Cleanup() override {}
    Routine Load() override {
        co_await Service::Load();
        // Keeps the service loading for as long as mayLoad is false, which lets a test choose when
        // it is ready.
        co_await Until{[this] { return mayLoad; }};
    }
    std::vector<Services::Editor::RequireService> Requirements() const override {
        return {Services::Editor::RequireService::Of<Services::JobService>()};
    }

    bool foundInSetup = false;
    bool mayLoad = true;
};

struct ServiceTest : Testing::EngineTest {
    Handle<Probe> Add(std::string name) { return SceneObject::Create(std::move(name))->AddComponent<Probe>(); }

    std::vector<std::string> visited;
    std::function<void(INamed&)> visit = [this](INamed& service) { visited.push_back(service.Called()); };
};

TEST_F(ServiceTest, AServiceIsFoundFromCreationToDestructionAndTheOldestFirst) {
    EXPECT_FALSE(Service::Has<INamed>());
    const auto first = Add("first");
    const auto second = Add("second");
    EXPECT_TRUE(first->foundInSetup);
    EXPECT_EQ(Service::Get<INamed>()->Called(), "first");
    EXPECT_EQ(Service::GetAll<Services::IService>().size(), 2u);

    // The destruction is carried out by the next step; after it the lookup moves on to the next
    // oldest service, second.
    first->Object().Destroy();
    Step();
    EXPECT_EQ(Service::Get<Probe>(), second);
}

TEST_F(ServiceTest, TheCopiesHaveSeparateRegistries) {
    Add("host");
    Make("Pelmar.Venturis.CoroutineService: {}");
    // Each copy finds only what was registered with it: the probe belongs to the host's registry
    // and the coroutine service to that of Venturis.
    EXPECT_FALSE(Venturis::Service::Has<INamed>());
    EXPECT_FALSE(Service::Has<Venturis::CoroutineService>());
    EXPECT_TRUE(Venturis::Service::Has<Venturis::CoroutineService>());
}

TEST_F(ServiceTest, AServiceIsActiveOneFrameAfterItsStart) {
    const auto probe = Add("probe");
    Step();
    EXPECT_FALSE(probe->Active());
    Step();
    EXPECT_TRUE(probe->Active());
}

TEST_F(ServiceTest, InvokeDoesNotWaitButLazyInvokeDoesAndPassesOverWhatIsGone) {
    const auto slow = Add("slow");
    const auto doomed = Add("doomed");
    Add("quick");
    slow->mayLoad = doomed->mayLoad = false;
    Service::Invoke<INamed>(visit);
    EXPECT_THAT(std::exchange(visited, {}), ElementsAre("slow", "doomed", "quick"));

    // The walk is held up by slow, then by doomed, whose destruction lets it go on to quick. The
    // service added as "late" after the walk began is not visited.
    const RoutineHandle walk = Start(Service::LazyInvoke<INamed>(visit));
    Step(5);
    EXPECT_TRUE(visited.empty());
    slow->mayLoad = true;
    Add("late");
    Step(5);
    doomed->Object().Destroy();
    Step(2);
    EXPECT_THAT(visited, ElementsAre("slow", "quick"));
    EXPECT_FALSE(walk.IsRunning());
}

TEST_F(ServiceTest, TheCheckNamesAMissingRequirement) {
    const auto probe = Add("probe");
    EXPECT_THAT([&] { probe->Check(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("needs a Pelmar.Services.JobService")));
    Make("Pelmar.Services.JobService: {}");
    EXPECT_NO_THROW(probe->Check());
}

using ErrorTest = Testing::EngineTest;

TEST_F(ErrorTest, TheHostFramesTheStandardText) {
    EXPECT_EQ(Error(ErrorType::BadFile, "P", "S").AddInfo("Q").ErrorMsg(), "Q P Couldn't Open File S");
    // BadGIF has no standard text, but the separator after the prefix stays.
    EXPECT_EQ(Error(ErrorType::BadGIF, "P").ErrorMsg(), "P ");
    EXPECT_EQ(Error(ErrorType::None, "P").Log(), "");
    EXPECT_EQ(Error(ErrorType::DoesNotExist).Log("P"), "P DoesNotExist The value expected does not exist");
    // An undeclared value is written as its number, and its missing text leaves two spaces in a
    // row.
    EXPECT_EQ(Error(static_cast<ErrorType>(-3)).Log("P", "S"), "P -3  S");
    // The two lines come from the last two Log calls; ErrorMsg only builds text, and
    // ErrorType::None logs nothing.
    EXPECT_EQ(TakeLogged(LogLevel::Error, "P "), 2);
}

TEST_F(ErrorTest, VenturisAppendsToIt) {
    using Kind = Venturis::ErrorType;
    // Venturis puts its info after the standard text, where the host puts it before, and adds no
    // separator when there is no text.
    EXPECT_EQ(Venturis::Operation<>(Kind::BadFile, "I").Error().ErrorMsg(), "Couldn't Open File I");
    EXPECT_EQ(Venturis::Error(Kind::BadGIF, "I").ErrorMsg(), "I");
    EXPECT_EQ(Venturis::Error(static_cast<Kind>(18)).Log(), "Canceled The operation was canceled ");
    EXPECT_EQ(Venturis::Error(static_cast<Kind>(19)).Log("Canceled"), "Canceled 19  ");
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Canceled"), 2);
}

TEST_F(ErrorTest, AnOperationSucceedsOnlyWithItsObject) {
    // An operation with a result type fails when it holds no object, while one without a type has
    // none to miss. A zero counts as an object, so presence decides and not the value.
    EXPECT_TRUE(Utils::Operation<int>().Failed());
    EXPECT_FALSE(Utils::Operation<>().Failed());
    EXPECT_TRUE(Utils::Operation<std::int64_t>(0).Success());
    EXPECT_TRUE(Utils::Operation<std::string>("").Success());

    const Utils::Operation<Shared<int>> host(nullptr);
    EXPECT_TRUE(host.Resolved() && host.Failed());
    EXPECT_EQ(host.Error().ErrorMsg(),
              "Object is null but Error is None  The result is in an invalid state (e.g. null)");

    const Venturis::Operation<Shared<int>> twin(nullptr);
    EXPECT_EQ(twin.Error().ErrorType, Venturis::ErrorType::InvalidState);
    EXPECT_EQ(twin.Error().ErrorMsg(), "");
}

} // namespace
