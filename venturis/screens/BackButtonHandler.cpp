/*
 * Lets several handlers compete for one release of the back key. Each enters itself in the shared
 * list `Invoking` and waits for the end of the frame, when all entries are in and each can work
 * out the same winner.
 */
#include "venturis/screens/BackButtonHandler.h"

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void BackButtonHandler::Describe(Type<BackButtonHandler>& type) {
    type.Event("_onBack", &BackButtonHandler::_onBack);
    type.Field("_priority", &BackButtonHandler::_priority);
}

void BackButtonHandler::OnStep() {
    if (Input::KeyReleased(Key::Escape) && Clock::Now() - _lastInvoke > TimeGate) StartRoutine(Arbitrating());
}

void BackButtonHandler::OnDisable() {
    std::erase(Invoking, Handle{this});
}

Routine BackButtonHandler::Arbitrating() {
    _lastInvoke = Clock::Now();
    Invoking.emplace_back(this);
    co_await EndOfFrame{};

    // `max_element` keeps the first of equals, so the reversed walk finds the last: priorities 1,
    // 3, 3 give the third handler.
    const auto winner = std::max_element(Invoking.rbegin(), Invoking.rend(),
                                         [](const auto& a, const auto& b) { return a->_priority < b->_priority; });
    if (winner == Invoking.rend() || winner->Get() != this) co_return;
    // Emptied by the winner alone, so handlers that resume later find no entry and stop.
    Invoking.clear();
    _onBack.Raise();
}

VANTEL_TYPE(BackButtonHandler);

} // namespace Pelmar::Venturis
