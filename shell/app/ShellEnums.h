#pragma once

// The hub's state graph holds these as integers, so their values stay as they are.
namespace Pelmar {

enum class MobileAppState {
    None,
    Transition,
    Load,
    Failure,
    Home,
    Timeline,
    Preview3DoF,
    Preview6DoF,
    Experience3DoF,
    ScanningFloor,
    Experience6DoF,
};

enum class TransitionStyle { None, Hidden, FadeLeft, FadeRight, FadeOver, FadeUnder, FadeBlack };

enum class Background { None, Splash, Scanning, Gradient, Experience, Black };

/// What the overlay that covers the whole screen shows.
enum class Foreground { None, Splash, TrakvaneLoad };

enum class AspectRatio { Standard, Tall, Wide };

enum class PopupContent {
    None,
    CameraRequest,
    CameraDisabled,
    LocationRequest,
    LocationDisabled,
    Instructions3DoF,
    Instructions6DoF,
    TrakvaneInitError,
    TrakvaneScanError,
    TonvoConnectionFailed,
    EndExperience,
};

enum class BannerContent { None, ContentLocked, ContentUnlocked, SelectedCharacter, CollectedAllBts = 5, NoInternet };

enum class HeaderContent { None, Back, Exit, BackHamnav };

/// Which entries the hamburger menu has.
enum class HamnavContent { None, ThreeDoF, SixDoF };

/// The model of the connected wearable.
enum class TonvoDevice { Unknown, Orvik, Sendra, Mirak };

} // namespace Pelmar
