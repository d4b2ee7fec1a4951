#include "content/requests/TypedRequest.h"

#include <stdexcept>

#include "engine/assets/Bundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Texture.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/routine/OnWorker.h"

using namespace Vantel;

namespace Pelmar::Common {

Routine TypedRequest::Decoding() {
    if (_web->Failed() || EndedAtMissingFilePage()) co_return;

    if (_kind == DownloadKind::Texture) {
        const auto picture = OnWorker([file = _web->Body()] { return MakeShared<Pixmap>(DecodeImage(file)); });
        if (co_await picture) _decoded = MakeShared<Texture>(std::move(*picture.Value()));
        _failure = picture.Error();
    } else if (_kind == DownloadKind::AudioClip) {
        const auto clip = OnWorker([file = _web->Body()] { return AudioClip::Decode(file); });
        _decoded = co_await clip;
        if (!clip.Value() && _audioType == Pelmar::AudioType::UNKNOWN) _failure = "The answer is no sound file";
        if (!clip.Value() && _audioType != Pelmar::AudioType::UNKNOWN) {
            _failure = "The answer is no sound file of the type " + EnumName(_audioType);
        }
    } else if (_kind == DownloadKind::Bundle) {
        const auto bundle = Bundles::LoadBytes(_web->Body());
        _decoded = co_await bundle;
        _failure = bundle.Error();
    }
}

void TypedRequest::Abort() {
    _web->Abort();
    _failure = "Request aborted";
}

void TypedRequest::RequireKind(DownloadKind kind) const {
    if (kind != _kind) throw std::logic_error("The download of " + _web->Url() + " was made for another kind of file");
}

} // namespace Pelmar::Common
