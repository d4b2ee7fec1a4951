/*
 * Packs the pictures that a document lists into one TextAsset. Each goes through the cooker for
 * its own extension, and of the result only the payload is kept.
 */
#include "engine/ar/DatasetFiles.h"
#include "engine/runtime/Files.h"
#include "tools/packer/Cooker.h"

namespace Vantel::Packer {
namespace {

std::vector<std::filesystem::path> PictureFiles(const Source& source) {
    std::vector<std::filesystem::path> files;
    for (const Data& path : source.document.At("pictures").Items()) {
        // Paths count from the folder of the document.
        files.push_back(source.file.parent_path() / path.AsText());
    }
    return files;
}

/// Makes the DAT file of a dataset.
AssetContent CookTargetPictures(const Source& source) {
    std::vector<Bytes> pictures;
    for (const std::filesystem::path& file : PictureFiles(source)) {
        const Cooker* cooker = FindCooker(file.extension().string());
        // Without a cooker the type stays empty, so the check below catches this case too.
        AssetContent picture = cooker ? cooker->cook({file, Files::Read(file)}) : AssetContent{};
        if (picture.type != "Sprite") throw DataError(file.string() + " is not a picture");
        pictures.push_back(std::move(picture.payload));
    }
    return {"TextAsset", {}, DatasetFiles::PackPictures(pictures)};
}

const bool registered = RegisterCooker({"TargetPictures", 1, CookTargetPictures, PictureFiles});

} // namespace
} // namespace Vantel::Packer
