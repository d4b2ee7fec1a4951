#pragma once

#include "core/results/Error.h"
#include "core/services/Service.h"
#include "shell/catalogue/ExperienceData.h"

namespace Pelmar::Services {

class AssetBundleService;
class AssetService;
class LocalizationService;

/// The hub's catalogue: its experiences, the home screen's narrative and the language tables, and which nodes the user
/// has collected. It is empty until `LoadDataFiles` has ended. A collected node is a stored setting under its tag.
class ResourceService final : public Service {
public:
    using Record = Vantel::Shared<ExperienceData>;

    struct NarrativeItems {
        std::vector<std::string> NarrativeAssets;
        std::vector<std::string> NarrativeAudio;
    };

    /// Finds the services that loading needs.
    void Initialize();
    /// Has succeeded if it ends without calling `onError`. It reports no progress.
    Vantel::Routine LoadDataFiles(std::function<void(float)> onProgress, std::function<void(const Error&)> onError);
    /// The configuration has to parse, but sets nothing.
    void LoadConfig(const Json&) {}

    const std::vector<Record>& GetExperiences() const { return _experiences; }
    const NarrativeItems& GetNarrativeAssets() const { return _narrativeItems; }
    /// Its place among the experiences that have nodes. One without takes the place of the last before it that has
    /// some. An unknown one is logged, and gives -1.
    int GetExperienceDataIdx(const Record& data) const;
    /// Empty, with a line in the log, when no experience has a node of that tag.
    Record GetBtsNodeExperience(const BtsData& data) const;

    int GetTotalNodesToCollect() const;
    int GetTotalNodesCollected() const;
    static int GetNodesCollected(const Record& data);
    static bool IsNodeCollected(const BtsData& node);
    static void CollectNode(const BtsData& node);
    /// The locked experience that needs the fewest nodes; empty when none can be unlocked.
    Record GetNextExperienceUnlock() const;
    /// True only the first time that it is asked of a complete experience, restarts included.
    static bool CollectedAllNodesInExperience(const Record& data);

private:
    void Setup() override {}
    void Cleanup() override {}
    std::vector<Editor::RequireService> Requirements() const override;

    Vantel::Handle<LocalizationService> _localizationService;
    Vantel::Handle<AssetService> _assetService;
    Vantel::Handle<AssetBundleService> _assetBundleService;
    std::vector<Record> _experiences;
    NarrativeItems _narrativeItems;
};

} // namespace Pelmar::Services
