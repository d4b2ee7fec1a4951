#pragma once

#include <string>

#include "core/HostCopy.h"
#include "engine/reflect/Described.h"

namespace Pelmar::Common {

/// The content host's base addresses. As text it is the one for the running kind of build.
template <class Copy>
struct Hosting {
    static void Describe(Vantel::Type<Hosting>& type);

    Hosting() = default;
    explicit Hosting(const std::string& url) : Hosting(url, url) {}
    Hosting(std::string develop, std::string production)
        : Develop(std::move(develop)), Production(std::move(production)) {}

    operator std::string() const;

    std::string Develop;
    std::string Production;
};

template <class Copy>
struct RemoteUpdate {
    static void Describe(Vantel::Type<RemoteUpdate>& type);

    bool Enabled = false;
    Hosting<Copy> Host;
    int Timeout = 0;
};

} // namespace Pelmar::Common

namespace Pelmar {

using Hosting = Common::Hosting<HostCopy>;
using RemoteUpdate = Common::RemoteUpdate<HostCopy>;

} // namespace Pelmar
