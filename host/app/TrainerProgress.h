#pragma once

#include "host/app/KeptList.h"

namespace Halcyra {

/// The trainer's stars, level by level. The trainer stores nothing, so this is the only lasting copy.
class TrainerProgress {
public:
    static constexpr std::string_view EventType = "PROGRESS_SAVE";

    explicit TrainerProgress(std::filesystem::path file) : _levels(std::move(file)) {}

    /// The "progress" setting of the next opening.
    Vantel::Data Load() const { return _levels.Read(); }

    /// Keeps the "game_data" of an event's message, if it has any. A level's best score is never lowered: a trainer
    /// that was opened without its progress, as the picker opens it, reports every level as new.
    void Save(const Vantel::Data& message);

private:
    KeptList _levels;
};

} // namespace Halcyra
