#pragma once

#include <set>

#include "backends/sdl/SdlWindow.h"

namespace Halcyra {

class PhonePose;

/// Turns the desktop's mouse and keyboard into a finger, the back key and the hands that hold the phone.
class WindowControls : public Vantel::WindowListener {
public:
    explicit WindowControls(PhonePose& pose) : _pose(pose) {}

    /// Moves the phone by the keys that are held.
    void Advance(float seconds);

    void OnButton(Vantel::MouseButton button, bool down, Vantel::Vec2 position) override;
    void OnMouseMove(Vantel::Vec2 position) override;
    void OnKey(Vantel::WindowKey key, bool down, bool repeated) override;
    void OnText(const std::string& text) override;
    void OnMinimised(bool minimised) override;
    void OnClose() override;

    /// Whether the user has closed the window.
    bool Closed() const { return _closed; }

private:
    /// -1, 0 or 1.
    float Steer(Vantel::WindowKey negative, Vantel::WindowKey positive) const;

    PhonePose& _pose;
    std::set<Vantel::WindowKey> _held;
    Vantel::Vec2 _mouse;
    bool _turning = false;
    bool _closed = false;
    float _roll = 0; ///< How far the keys have rolled the phone.
};

} // namespace Halcyra
