/*
 * Turns a caught exception into text, logs it on the calling thread and passes it to the host's
 * fault callback, which is called on the main thread.
 */
#include "engine/runtime/Fault.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Workers.h"

namespace Vantel {
namespace {

std::string TextOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of unknown type.";
    }
}

void TellHost(const std::string& text) {
    if (Engine::Options().onFault) Engine::Options().onFault(text);
}

} // namespace

void ReportFault(const std::exception_ptr& exception) {
    const std::string text = TextOf(exception);
    Log::Error(text);
    if (Workers::OnMainThread()) {
        TellHost(text);
    } else {
        // The text is copied into the action, which may run long after this call's own string is
        // gone.
        Workers::PostToMainThread([text] { TellHost(text); });
    }
}

} // namespace Vantel
