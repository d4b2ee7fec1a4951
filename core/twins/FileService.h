#pragma once

#include "core/files/FileService.h"
#include "core/twins/Operation.h"
#include "core/twins/Service.h"

namespace Pelmar::Venturis {

using Common::FileLocation;
using Common::LocationType;
namespace FileServiceExtensions = Common::FileServiceExtensions;

class FileService final : public Common::FileService<VenturisCopy> {
public:
    /// Throws for a path that cannot be examined.
    static LocationType GetLocationType(const std::string& path);
    /// Moves a file over whatever file is at `to`. Throws for a folder and for a missing source, and logs nothing.
    static void Move(const std::string& from, const std::string& to);

private:
    Result<std::string> ReportForExistingFile(const std::string&, std::string_view where) const override {
        return {ErrorType::AlreadyExists, where};
    }
    Result<std::string> ReportForFailedLookUp(const Result<std::string>& lookUp) const override {
        return {lookUp.Error().ErrorType, ""};
    }
    bool ReportsLatestReadProgress() const override { return false; }
};

} // namespace Pelmar::Venturis
