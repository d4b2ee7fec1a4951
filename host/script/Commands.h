#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/Host.h"
#include "host/script/Arguments.h"

namespace Halcyra {

/// Takes its arguments, and runs the frames that it needs. It fails by throwing.
using Command = std::function<void(Host&, Arguments&)>;
using Commands = std::map<std::string, Command>;

/// How long a command waits, in seconds of game time, for the object that it names.
inline constexpr double ObjectWaitLimit = 30;

/// The commands of a script, a source file each.
void AddAppCommands(Commands& commands);
void AddFingerCommands(Commands& commands);
void AddPhoneCommands(Commands& commands);
void AddPictureCommands(Commands& commands);
void AddRunCommands(Commands& commands);

} // namespace Halcyra
