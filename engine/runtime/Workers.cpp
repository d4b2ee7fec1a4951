#include "engine/runtime/Workers.h"

#include <mutex>
#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/WorkerSet.h"

namespace Vantel {
namespace {

// The mailbox stands outside the engine, because a host's thread may post at any moment of the engine's life.
constinit std::mutex mailboxMutex;
constinit std::vector<std::function<void()>> mailbox;
constinit bool mailboxOpen = false;
constinit thread_local bool isMainThread = false;

std::vector<std::function<void()>> TakeMail(bool stayOpen) {
    const std::scoped_lock lock{mailboxMutex};
    mailboxOpen = stayOpen;
    return std::exchange(mailbox, {});
}

} // namespace

WorkerSet::WorkerSet() {
    isMainThread = true;
    TakeMail(true);
}

WorkerSet::~WorkerSet() {
    Close();
    isMainThread = false;
}

void WorkerSet::Run(Phase phase) {
    if (phase != Phase::Background) return;
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    for (const auto& action : TakeMail(true)) Contain(action);
}

void WorkerSet::Start(std::function<void()> work) {
    _workers.push_back(std::async(std::launch::async, [work = std::move(work)] { Contain(work); }));
}

// The future of an asynchronous call joins its thread as it is destroyed.
void WorkerSet::WaitUntilIdle() {
    _workers.clear();
}

void WorkerSet::Close() {
    WaitUntilIdle();
    TakeMail(false);
}

namespace Workers {

void Start(std::function<void()> work) {
    Engine::Get<WorkerSet>().Start(std::move(work));
}

void PostToMainThread(std::function<void()> action) {
    const std::scoped_lock lock{mailboxMutex};
    if (mailboxOpen) mailbox.push_back(std::move(action));
}

void WaitUntilIdle() {
    Engine::Get<WorkerSet>().WaitUntilIdle();
}

bool OnMainThread() {
    return isMainThread;
}

} // namespace Workers
} // namespace Vantel
