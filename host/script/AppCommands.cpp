#include "host/script/Commands.h"

namespace Halcyra {
namespace {

void Open(Host& host, Arguments& arguments) {
    const std::string text = arguments.Rest();
    if (text.starts_with('{')) {
        host.App().Open(text);
    } else {
        host.App().OpenSample(text);
    }
    host.Step();
}

void Close(Host& host, Arguments&) {
    host.App().Close();
    host.Step();
}

void Send(Host& host, Arguments& arguments) {
    host.App().Send(arguments.Rest());
    host.Step();
}

void Picker(Host& host, Arguments&) {
    host.App().ShowPicker();
    host.Step();
}

} // namespace

void AddAppCommands(Commands& commands) {
    commands.insert({{"open", Open}, {"close", Close}, {"send", Send}, {"picker", Picker}});
}

} // namespace Halcyra
