#pragma once

#include <filesystem>
#include <optional>

#include "engine/reflect/Data.h"

namespace Halcyra {

/// A JSON list that the host keeps in a file of its own, as the app keeps its settings: read once, then held in
/// memory and written through. What goes wrong with the file is reported on standard error and never stops the
/// phone: a file that cannot be read is set aside, so that no write replaces it, and a write that fails leaves the list
/// to last for this run. Main thread only.
class KeptList {
public:
    /// Far more than any of the host's lists holds. A larger file is taken for damaged, and not read.
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;

    explicit KeptList(std::filesystem::path file) : _file(std::move(file)) {}

    /// Empty when there is no file.
    const Vantel::Data& Read() const;
    void Write(Vantel::Data list);

private:
    Vantel::Data Load() const;
    /// Answers whether the file is out of the way.
    bool SetAside(std::string_view why) const;

    std::filesystem::path _file;
    mutable std::optional<Vantel::Data> _list;
    /// Not once the file could be neither read nor moved aside.
    mutable bool _writable = true;
};

} // namespace Halcyra
