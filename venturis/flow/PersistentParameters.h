#pragma once

#include <vector>

#include "venturis/flow/Command.h"

namespace Pelmar::Venturis {

/// Keeps parameters in the stored settings, each under its own name and a bool as "True" or "False". The first call in
/// the command's life loads them, and every later one saves them. A trigger cannot be kept, and throws.
class PersistentParameters final : public StateCommand {
public:
    static void Describe(Vantel::Type<PersistentParameters>& type);

private:
    void OnEnter() override { Sync(); }
    void OnUpdate() override { Sync(); }
    void OnExit() override { Sync(); }

    void Sync();
    void Load(const Vantel::Parameter& parameter);
    void Save(const Vantel::Parameter& parameter);

    std::vector<std::string> _parameters;
    bool _hasLoaded = false;
};

} // namespace Pelmar::Venturis
