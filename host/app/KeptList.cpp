/*
 * Keeps a list in memory, loaded from its file on first use and written back whole. A file that
 * cannot be used is moved aside and the list starts empty. If even the move fails, `_writable`
 * turns false and the file is not touched again in this run.
 */
#include "host/app/KeptList.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/runtime/Files.h"

using namespace Vantel;
namespace fs = std::filesystem;

namespace Halcyra {

const Data& KeptList::Read() const {
    if (!_list) _list = Load();
    return *_list;
}

void KeptList::Write(Data list) {
    // Loads first, so that a damaged file is set aside and `_writable` is settled before anything
    // is overwritten.
    Read();
    _list = std::move(list);
    if (!_writable) return;
    try {
        Files::WriteAtomically(_file, AsBytes(_list->ToJson()));
    } catch (const std::system_error& error) {
        // What it says names the file.
        fmt::print(stderr, "halcyra: {}; the file keeps its older content, and the list lasts for this run\n",
                   error.what());
    }
}

Data KeptList::Load() const {
    std::error_code error;
    // Does not follow a link, so a link is refused below as not a regular file.
    const fs::file_status status = fs::symlink_status(_file, error);
    // Tested before `error`, which may be set for a missing file too.
    if (status.type() == fs::file_type::not_found) return Data::List();
    try {
        if (error) throw fs::filesystem_error{"cannot be looked at", _file, error};
        if (!fs::is_regular_file(status)) throw DataError{"it is not a file"};
        if (fs::file_size(_file) > MaxFileSize) throw DataError{"it is larger than any list that the host keeps"};
        return Data::List(Data::FromJson(AsText(Files::Read(_file))).Items());
    } catch (const std::exception& damage) {
        _writable = SetAside(damage.what());
        return Data::List();
    }
}

bool KeptList::SetAside(std::string_view why) const {
    try {
        const fs::path aside = Files::SetAside(_file, ".damaged");
        fmt::print(stderr, "halcyra: {} cannot be read ({}), and is kept as {}\n", _file.string(), why, aside.string());
        return true;
    } catch (const std::system_error& error) {
        fmt::print(stderr, "halcyra: {} cannot be read ({}) or moved ({}), and is left as it is\n", _file.string(), why,
                   error.what());
        return false;
    }
}

} // namespace Halcyra
