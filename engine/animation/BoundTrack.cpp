/*
 * Drives one field from a track's keys in one of two ways, settled at construction. A field with
 * channels gets a curve for each channel driven, and Apply blends their values into it. Any other
 * field has a key's data read into it whenever the current key changes. BeginFade prepares both
 * ways, and belongs before the first Apply of each play.
 */
#include "engine/animation/BoundTrack.h"

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/reflect/Codec.h"

namespace Vantel {
namespace {

// A lone channel takes a number or a switch, with true as 1. Four channels given as text, or as a
// list of fewer than four, are read as a colour.
Vec4 ReadChannels(const Data& value, int count) {
    if (count == 1) return Vec4{value.GetKind() == Data::Kind::Bool ? ReadAs<bool>(value) : ReadAs<float>(value)};
    const bool isColor = count == 4 && (value.IsText() || (value.IsList() && value.Items().size() < 4));
    return isColor ? Codec<Color>::ToChannels(ReadAs<Color>(value)) : Detail::ReadVector(value, count);
}

std::vector<Curve> CurvesOf(const std::vector<AuthoredKey>& keys, int count, bool stepped) {
    std::vector<std::vector<Curve::Key>> channels(count);
    for (const AuthoredKey& key : keys) {
        const Vec4 value = ReadChannels(key.value, count);
        for (int i = 0; i < count; ++i) {
            channels[i].push_back({.time = key.time, .value = value[i], .ease = stepped ? Ease::Step : key.ease});
        }
    }
    std::vector<Curve> curves;
    for (auto& channel : channels) curves.push_back(Curve::Smooth(std::move(channel)));
    return curves;
}

} // namespace

BoundTrack::BoundTrack(const AnimationClip::Track& track, ReadContext& context)
    : _keys(&track.keys),
      _address(FieldAddress::Find(track.address, *context.object, track.keys.front().value)),
      _isSwitch(track.keys.front().value.GetKind() == Data::Kind::Bool),
      _object(context.object) {
    if (_address.field->channels > 0) {
        // With a channel named, each key holds one number; otherwise it holds a value for all of
        // the field's channels. A switch is stepped, so that its curve gives nothing between 0 and
        // 1.
        _curves = CurvesOf(track.keys, _address.channel ? 1 : _address.field->channels, _isSwitch);
        return;
    }
    if (context.bundle) _bundle = context.bundle->shared_from_this();
    // Only the packer may try the values out: its objects are thrown away.
    if (!context.checks) return;
    for (const AuthoredKey& key : track.keys) Assign(*_address.owner, key.value);
}

void BoundTrack::BeginFade() {
    // Forgetting the last key makes the next Apply assign again, even if it lands on the same key.
    _assigned = nullptr;
    if (_address.owner && !_curves.empty()) _fadeFrom = _address.field->get(AddressOf(*_address.owner));
}

void BoundTrack::Apply(float time, float weight) {
    Tracked* owner = _address.owner.Get();
    if (!owner) return;
    if (!_curves.empty()) return Blend(*owner, time, weight);

    // The search skips the first key, so `next - 1` exists and a time before the first key uses
    // that key. With keys at 0, 1 and 2, time 1.5 gives the key at 1.
    const auto next =
        std::partition_point(_keys->begin() + 1, _keys->end(), [&](const auto& key) { return key.time <= time; });
    const AuthoredKey* key = &*(next - 1);
    if (std::exchange(_assigned, key) != key) Assign(*owner, key->value);
}

bool BoundTrack::SharesFieldWith(const BoundTrack& other) const {
    return _address.owner == other._address.owner && _address.field == other._address.field;
}

void BoundTrack::Blend(Tracked& owner, float time, float weight) const {
    void* self = AddressOf(owner);
    const Vec4 present = _address.field->get(self);
    // Starting from the present value keeps the channels that this track does not drive.
    Vec4 value = present;
    int channel = _address.channel.value_or(0);
    for (const Curve& curve : _curves) {
        const float from = _fadeFrom[channel];
        const float to = curve.Evaluate(time);
        value[channel++] = weight >= 1 ? to : _isSwitch ? std::max(from, to) : Lerp(from, to, weight);
    }
    // A value that stays the same is neither written nor announced to the owner.
    if (value == present) return;
    _address.field->set(self, value);
    owner.OnFieldsChanged();
}

void BoundTrack::Assign(Tracked& owner, const Data& value) const {
    ReadContext context{.bundle = _bundle.Get(), .object = _object.Get()};
    _address.field->read(AddressOf(owner), value, context);
    owner.OnFieldsChanged();
}

} // namespace Vantel
