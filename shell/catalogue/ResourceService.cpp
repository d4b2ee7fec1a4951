/*
 * Loads the configuration, the language tables and the catalogue in turn, then answers questions
 * about the experiences and their nodes. Progress is not kept in the records: it is read from the
 * stored settings at each question, so a node collected a moment ago counts at once. The lookups
 * go through the experiences in catalogue order, and before loading they find none.
 */
#include "shell/catalogue/ResourceService.h"

#include <algorithm>

#include "content/bundles/AssetBundleService.h"
#include "content/fetch/AssetService.h"
#include "content/localization/LocalizationService.h"
#include "core/json/Json.h"
#include "core/records/ConfigData.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "shell/catalogue/AssetsData.h"

using namespace Vantel;

namespace Pelmar::Services {
namespace {

/// An entry that asks for this many nodes or more is never the next to unlock.
constexpr int UnreachableRequirement = 999;

// The callback holds `result` by reference, so the operation has to outlive the load. Here it is a
// local of the routine that awaits it.
template <class T>
auto Into(Utils::Operation<Shared<T>>& result) {
    return [&result](const Shared<T>& value, const Error& error) { result.Resolve(value, error); };
}

// A missing asset becomes an empty text, which leaves the verdict to the parser.
std::string TextOf(const Shared<TextAsset>& asset) {
    return asset ? asset->Text() : "";
}

} // namespace

VANTEL_TYPE(ResourceService);

std::vector<Editor::RequireService> ResourceService::Requirements() const {
    return {Editor::RequireService::Of<AssetService>(), Editor::RequireService::Of<LocalizationService>(),
            Editor::RequireService::Of<AssetBundleService>()};
}

void ResourceService::Initialize() {
    _localizationService = Get<LocalizationService>();
    _assetService = Get<AssetService>();
    _assetBundleService = Get<AssetBundleService>();
}

// Each failure is reported and ends the routine. The experiences are assigned last, so a failed
// load leaves them as they were, but language tables added before the failure stay.
Routine ResourceService::LoadDataFiles(std::function<void(float)>, std::function<void(const Error&)> onError) {
    Utils::Operation<Shared<ConfigData>> config;
    co_await _assetBundleService->LoadingAsset<ConfigData>("ConfigData", Into(config));
    if (config.Failed()) co_return Common::Notify(onError, config.Error());

    Utils::Operation<Shared<Json>> document;
    co_await _assetService->GetJsonFromStr_Co(TextOf(config.Obj()->Config), Into(document));
    if (document.Failed()) co_return Common::Notify(onError, document.Error());
    LoadConfig(*document.Obj());

    for (const Shared<TextAsset>& language : config.Obj()->Languages) {
        Utils::Operation<Shared<Json>> table;
        co_await _assetService->GetJsonFromStr_Co(TextOf(language), Into(table));
        if (table.Failed()) co_return Common::Notify(onError, table.Error());
        _localizationService->Add(table.Obj()->ToString("language-code"), table.Obj()->Fields());
    }

    Utils::Operation<Shared<AssetsData>> assets;
    co_await _assetBundleService->LoadingAsset<AssetsData>("AssetsData", Into(assets));
    if (assets.Failed()) {
        assets.Error().Log();
        co_return Common::Notify(onError, assets.Error());
    }
    _experiences = assets.Obj()->Experiences;
    // By position: the pictures go to `NarrativeAssets`, the sounds to `NarrativeAudio`.
    _narrativeItems = {assets.Obj()->NarrativeCinematic, assets.Obj()->NarrativeAudio};
    co_await NextFrame{};
}

// With 2, 0 and 3 nodes, the three experiences get 0, 0 and 1. One that stands before all those
// with nodes gets -1 without a line in the log. Records are compared by name, so another instance
// of the same asset is found too.
int ResourceService::GetExperienceDataIdx(const Record& data) const {
    const std::string name = data ? data->Name() : "";
    int index = -1;
    for (const Record& experience : _experiences) {
        if (!experience->BtsNodes.empty()) ++index;
        if (data && experience->Name() == name) return index;
    }
    Log::Error("Experience {} not found", name);
    return -1;
}

ResourceService::Record ResourceService::GetBtsNodeExperience(const BtsData& data) const {
    for (const Record& experience : _experiences) {
        if (std::ranges::count(experience->BtsNodes, data.Tag, &BtsData::Tag) > 0) return experience;
    }
    Log::Info("{} BTS Node not found in any experience", data.Tag);
    return {};
}

int ResourceService::GetTotalNodesToCollect() const {
    int total = 0;
    for (const Record& experience : _experiences) total += static_cast<int>(experience->BtsNodes.size());
    return total;
}

int ResourceService::GetTotalNodesCollected() const {
    int total = 0;
    for (const Record& experience : _experiences) total += GetNodesCollected(experience);
    return total;
}

int ResourceService::GetNodesCollected(const Record& data) {
    return data ? static_cast<int>(std::ranges::count_if(data->BtsNodes, IsNodeCollected)) : 0;
}

bool ResourceService::IsNodeCollected(const BtsData& node) {
    return StoredSettings::Has(node.Tag);
}

// Being stored is what counts, not the value, so 0 also means collected.
void ResourceService::CollectNode(const BtsData& node) {
    StoredSettings::SetInt(node.Tag, 0);
}

// With 3 nodes collected and requirements of 2, 5 and 4, the first is already open and the third
// is returned. Of equal requirements the earlier entry wins, since a later one has to be strictly
// lower.
ResourceService::Record ResourceService::GetNextExperienceUnlock() const {
    const int collected = GetTotalNodesCollected();
    int lowest = UnreachableRequirement;
    Record next;
    for (const Record& experience : _experiences) {
        const int required = experience->RequiredNodesToUnlock;
        if (required <= collected || required >= lowest) continue;
        lowest = required;
        next = experience;
    }
    return next;
}

bool ResourceService::CollectedAllNodesInExperience(const Record& data) {
    // Asked before the marker is touched, so asking about an incomplete experience does not use up
    // its one true answer. An experience without nodes passes as complete.
    if (!data || !std::ranges::all_of(data->BtsNodes, IsNodeCollected)) return false;
    if (StoredSettings::Has(data->Name())) return false;
    // The marker lies in the same store as the node tags, so an experience's name must not equal a
    // tag.
    StoredSettings::SetInt(data->Name(), 0);
    return true;
}

} // namespace Pelmar::Services
