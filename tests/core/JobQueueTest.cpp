#include <thread>

#include "core/jobs/JobQueue.h"
#include "core/jobs/JobService.h"
#include "core/jobs/ThreadsafeQueue.h"
#include "core/twins/CoroutineService.h"
#include "core/twins/JobQueue.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;
using Utils::JobQueue;

namespace {

struct JobQueueTest : Testing::EngineTest {
    std::function<void()> Mark(char letter) {
        return [this, letter] { trace += letter; };
    }
    Routine Marking(char letter) {
        co_await NextFrame{};
        trace += letter;
    }

    std::string trace;
    Handle<SceneObject> services = Make("{Pelmar.Services.JobService: {}, Pelmar.Venturis.CoroutineService: {}}");
    Handle<Venturis::CoroutineService> routines = Find<Venturis::CoroutineService>();
};

TEST_F(JobQueueTest, JobsRunInOrderAndOutliveTheQueueThatWasRun) {
    const RoutineHandle run = JobQueue(Mark('a'), Seconds{0.5f}, Marking('b'), Mark('c')).RunJobs(Marking('!'));
    RunFor(0.45f);
    EXPECT_EQ(trace, "a");
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 0.15f));
    EXPECT_EQ(trace, "abc");
    Step();
    EXPECT_EQ(trace, "abc!");
}

TEST_F(JobQueueTest, ASecondRunJoinsTheFirst) {
    const JobQueue queue;
    queue.AddJobs(Marking('a'), [&] { queue.AddJobs(Mark('c')); });
    queue.RunJobs(Mark('1'));
    queue.AddJobs(Marking('b'));
    queue.RunJobs(Mark('2'));
    Step(4);
    EXPECT_EQ(trace, "abc12");
    EXPECT_FALSE(queue.IsRunning());
}

TEST_F(JobQueueTest, StoppingAbandonsTheJobAndTheCompletionButKeepsTheRest) {
    const JobQueue queue(Marking('x'));
    queue.AddJobs(
        Mark('a'), [&] { queue.Stop(); }, Mark('b'));
    queue.RunJobs(Mark('x'));
    queue.Stop();
    Step(3);
    EXPECT_EQ(trace, "");

    queue.RunJobs(Mark('x'));
    Step(3);
    EXPECT_EQ(trace, "a");
    queue.RunJobs(Mark('!'));
    EXPECT_EQ(trace, "ab!");
}

TEST_F(JobQueueTest, ARunThatACompletionStartsCanBeStopped) {
    const JobQueue queue;
    queue.RunJobs([&] {
        queue.AddJobs(Marking('x'));
        queue.RunJobs();
    });
    EXPECT_TRUE(queue.IsRunning());
    queue.Stop();
    Step(3);
    EXPECT_EQ(trace, "");
}

TEST_F(JobQueueTest, AFailingJobIsLoggedAndTheRestAreKept) {
    const JobQueue queue([] { throw std::runtime_error("broken job"); }, Mark('a'));
    queue.RunJobs(Mark('x'));
    EXPECT_EQ(TakeLogged("broken job"), 1);
    EXPECT_FALSE(queue.IsRunning());
    queue.RunJobs();
    EXPECT_EQ(trace, "a");
}

TEST_F(JobQueueTest, SafeRunWaitsForTheNextFrameAndClearDropsJobs) {
    const JobQueue queue(Mark('x'));
    queue.Clear();
    queue.RunJobs();
    JobQueue::SafeRun(Mark('a'));
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(RoutineCount(), 2) << "only the two services are loading";
}

TEST_F(JobQueueTest, WithoutItsServiceAQueueComplainsAndCannotRun) {
    const JobQueue running;
    running.RunContinuous();
    services->Destroy();
    Step();
    EXPECT_FALSE(running.IsRunning());

    EXPECT_THROW(JobQueue().RunJobs(), EmptyReference);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "No Job Service found, is it in the scene, and is it active?"), 1);
}

TEST_F(JobQueueTest, OtherThreadsMayFillAContinuousRun) {
    constexpr size_t Threads = 4;
    constexpr size_t Each = 200;
    const JobQueue queue;
    Utils::ThreadsafeQueue<int> messages;
    queue.RunContinuous();
    queue.RunContinuous();

    std::vector<std::jthread> threads;
    for (size_t i = 0; i < Threads; ++i) {
        threads.emplace_back([&] {
            for (size_t n = 0; n < Each; ++n) {
                queue.AddJobs(Mark('a'));
                messages.Enqueue(1);
            }
        });
    }
    size_t received = 0;
    for (; trace.size() < Threads * Each; Step()) received += messages.Messages().size();
    threads.clear();
    EXPECT_EQ(received + messages.Messages().size(), Threads * Each);
    EXPECT_TRUE(queue.IsRunning());
}

TEST_F(JobQueueTest, TheVenturisQueueRunsWhatIsAddedMeanwhileAndThenIsEmpty) {
    Venturis::JobQueue queue;
    queue.AddJob([&] { queue.AddJob(Mark('b')); });
    queue.AddJob(Marking('a'));
    queue.AddJob(NextFrame{});
    queue.RubJobs_WithIEnumeratorCallback(Marking('!'));
    Step(3);
    queue.RunJobs(Mark('?'));
    EXPECT_EQ(trace, "ab!?");
}

TEST_F(JobQueueTest, AnActionChainPausesForWhatItsActionsLeave) {
    const auto frame = Venturis::YieldInstructionExtensions::ToAction(NextFrame{});
    routines->RunActionSequence(
        {Mark('a'), nullptr, Mark('b'), frame, frame, Mark('c'), Venturis::WaitFor{1}, Mark('d')});
    for (const char* expected : {"a", "ab", "ab", "abc"}) {
        EXPECT_EQ(trace, expected);
        Step();
    }
    RunFor(0.9f);
    EXPECT_EQ(trace, "abc");
    RunFor(0.2f);
    EXPECT_EQ(trace, "abcd");
}

TEST_F(JobQueueTest, AYieldActionChainWaitsForWhatItsActionsReturn) {
    const Venturis::CoroutineService::YieldAction pause = [] { return Seconds{1}; };
    const Venturis::CoroutineService::YieldAction mark = [this] {
        trace += 'a';
        return std::nullopt;
    };
    routines->RunActionSequence(std::vector{mark, mark, pause, mark});
    EXPECT_EQ(trace, "a");
    RunFor(0.9f);
    EXPECT_EQ(trace, "aa");
    RunFor(0.2f);
    EXPECT_EQ(trace, "aaa");
}

TEST_F(JobQueueTest, ConcurrentActionsCompleteWithTheSlowest) {
    routines->RunActionsConcurrently(Mark('!'), {Venturis::WaitFor{1}, Mark('a')});
    RunFor(0.9f);
    EXPECT_EQ(trace, "a");
    RunFor(0.2f);
    EXPECT_EQ(trace, "a!");
}

TEST_F(JobQueueTest, AnAnimatedValueGoesFromZeroToExactlyOne) {
    std::vector<float> values;
    const auto record = [&](float value) { values.push_back(value); };
    routines->AnimateValue(record, Mark('!'), 2.5f * FrameTime);
    Step(5);
    EXPECT_THAT(values, testing::ElementsAre(0, testing::FloatEq(0.4f), testing::FloatEq(0.8f), 1));

    values.clear();
    routines->AnimateValue(record, Mark('!'), -1);
    EXPECT_THAT(values, testing::ElementsAre(0, 1));
    EXPECT_EQ(trace, "!!");
}

} // namespace
