#include "host/window/WindowControls.h"

#include <map>

#include "engine/device/DeviceState.h"
#include "engine/device/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "host/phone/PhonePose.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr const char* HelpScene = "HostHelp";

constexpr float TurnSpeed = 70;      // Degrees a second.
constexpr float RollLimit = 50;      // Degrees, while Q or E is held.
constexpr float RollSpeed = 360;     // Degrees a second: quick enough to meet a laser.
constexpr float WalkSpeed = 1.2f;    // Metres a second.
constexpr float TurnPerHeight = 120; // Degrees, for a drag as long as the window is high.

/// The keys that reach the app. The others belong to the hands that hold the phone.
/// D walks, so F2 stands in for it as the key that opens the debug panel.
const std::map<WindowKey, Key> PhoneKeys{{WindowKey::Escape, Key::Escape},
                                         {WindowKey::Backspace, Key::Backspace},
                                         {WindowKey::Enter, Key::Enter},
                                         {WindowKey::F2, Key::D}};

void ToggleHelp() {
    if (!Scenes::IsLoaded(HelpScene) && !Scenes::IsLoading(HelpScene)) {
        Scenes::Load(HelpScene);
    } else {
        Scenes::Unload(HelpScene);
    }
}

} // namespace

void WindowControls::Advance(float seconds) {
    // The phone rolls only while a key is held, and then comes upright again, as a wrist would.
    const float toRoll = Steer(WindowKey::E, WindowKey::Q) * RollLimit - _roll;
    const float roll = Clamp(toRoll, -RollSpeed * seconds, RollSpeed * seconds);
    _roll += roll;

    _pose.Turn({.yaw = Steer(WindowKey::Left, WindowKey::Right) * TurnSpeed * seconds,
                .pitch = Steer(WindowKey::Down, WindowKey::Up) * TurnSpeed * seconds,
                .roll = roll});
    _pose.Walk(Vec2{Steer(WindowKey::A, WindowKey::D), Steer(WindowKey::S, WindowKey::W)} * WalkSpeed * seconds);
}

float WindowControls::Steer(WindowKey negative, WindowKey positive) const {
    if (Input::KeyboardOpen()) return 0;
    return static_cast<float>(_held.contains(positive)) - static_cast<float>(_held.contains(negative));
}

void WindowControls::OnButton(MouseButton button, bool down, Vec2 position) {
    _mouse = position;
    if (button == MouseButton::Right) {
        _turning = down;
    } else if (down) {
        InputFeed::Press(position * Screen::Size());
    } else {
        InputFeed::Release();
    }
}

void WindowControls::OnMouseMove(Vec2 position) {
    if (_turning) {
        const Vec2 degrees = (position - _mouse) * Screen::Size() / Screen::Size().y * TurnPerHeight;
        _pose.Turn({.yaw = degrees.x, .pitch = degrees.y});
    }
    _mouse = position;
    InputFeed::Move(position * Screen::Size());
}

void WindowControls::OnKey(WindowKey key, bool down, bool repeated) {
    if (down) {
        _held.insert(key);
    } else {
        _held.erase(key);
    }
    if (key == WindowKey::F1 && down && !repeated) ToggleHelp();

    const auto phoneKey = PhoneKeys.find(key);
    if (phoneKey == PhoneKeys.end()) return;
    if (!down || (repeated && key == WindowKey::Backspace)) InputFeed::ReleaseKey(phoneKey->second);
    if (down) InputFeed::PressKey(phoneKey->second);
}

void WindowControls::OnText(const std::string& text) {
    InputFeed::Type(text);
}

void WindowControls::OnMinimised(bool minimised) {
    DeviceState::Current().SetFocus(!minimised);
}

void WindowControls::OnClose() {
    _closed = true;
    Engine::Quit();
}

} // namespace Halcyra
