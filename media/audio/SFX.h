#pragma once

namespace Pelmar {

/// Names a row of the hub's sound table. Scenes may hold the values, so the gap stays.
enum class SFX {
    None,
    RuntimeClip,
    Instructions3DoFp0,
    Instructions3DoFp1,
    Instructions3DoFp2Orvik,
    Instructions3DoFp3,
    Instructions6DoFp0 = 7,
    Instructions6DoFp1,
    Instructions6DoFp2,
    Instructions6DoFp3,
    Instructions3DoFp2Sendra,
    Instructions3DoFp2Mirak,
    UI_Tap_A,
    UI_Tap_B,
    UI_CollectionTray,
    UI_Banner_Positive,
    POV_Switch,
    UI_Timeline,
    Instructions6DoFp0Turn,
    Instructions6DoFp1Turn,
};

/// The kind of a sound, which decides whether it loops and how it fades.
enum class SFXType { SoundEffect, Looping };

/// A group of sounds that can be stopped or paused together.
enum class SFXChannel { App, Instructions, Cinematic };

} // namespace Pelmar
