#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Data.h"
#include "engine/reflect/Described.h"

namespace KavrenTrainer {

/// The player's best score in one level.
struct LevelProgress {
    static constexpr int MaxStars = 5;
    /// The stars that pass a level and open the next.
    static constexpr int PassMark = 3;

    static void Describe(Vantel::Type<LevelProgress>& type);
    /// The form in which the host keeps them.
    static Vantel::Data ToData(const std::vector<LevelProgress>& records);
    /// Reads that form back. Throws a `DataError` for text of another form.
    static std::vector<LevelProgress> FromJson(std::string_view text);

    int phase = 0;
    int level = 0;
    int starScore = 0;

    bool IsPassed() const { return starScore >= PassMark; }
    bool operator==(const LevelProgress&) const = default;
};

} // namespace KavrenTrainer
