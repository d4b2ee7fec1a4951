/*
 * Converts score records to and from the host's JSON, with the keys bound in `Describe` serving
 * both directions.
 */
#include "trainer/levels/LevelProgress.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

void LevelProgress::Describe(Type<LevelProgress>& type) {
    type.Field("phase", &LevelProgress::phase);
    type.Field("level", &LevelProgress::level);
    type.Field("starScore", &LevelProgress::starScore);
}

// Scores are taken as they stand; `PlayerProgression::SetProgress` brings them into range.
std::vector<LevelProgress> LevelProgress::FromJson(std::string_view text) {
    return ReadAs<std::vector<LevelProgress>>(Data::FromJson(text));
}

Data LevelProgress::ToData(const std::vector<LevelProgress>& records) {
    return Codec<std::vector<LevelProgress>>::Write(records);
}

} // namespace KavrenTrainer
