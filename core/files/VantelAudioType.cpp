/*
 * Reduces a name to its extension, in upper case and without the dot, and looks that up among the
 * enum's members: "wav" gives `WAV`.
 */
#include "core/files/VantelAudioType.h"

#include "core/files/FilePaths.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

Pelmar::AudioType VantelAudioType::FindAudioType(std::string_view url) {
    const std::string name = Strings::ReplaceAll(Strings::Upper(Pelmar::Common::FilePaths::ExtensionOf(url)), ".", "");
    if (name == "MP3" || name == "MP4") return Pelmar::AudioType::MPEG;
    return ParseEnum<Pelmar::AudioType>(name).value_or(Pelmar::AudioType::UNKNOWN);
}
