/*
 * Holds what a capture gives back: where the file is, and what is known of it. The services hand
 * these out through the two interfaces, and nothing in them changes after construction.
 */
#pragma once

#include <string>

#include "core/native/NativeShare.h"

namespace Pelmar::Common {

enum class PhotoExtension { Jpeg, Png, Exr, Tga };

class IVideoResult {
public:
    // Results are held and destroyed through the interface.
    virtual ~IVideoResult() = default;
    virtual const std::string& Path() const = 0;
    /// In seconds.
    virtual float Length() const = 0;
};

class IPhotoResult {
public:
    virtual ~IPhotoResult() = default;
    virtual const std::string& Path() const = 0;
    virtual MediaType Type() const = 0;
    // Ask this before using the path.
    virtual bool Success() const = 0;
};

class ReelcapResult final : public IVideoResult {
public:
    ReelcapResult(std::string path, MediaType type, float length)
        : _path(std::move(path)), _type(type), _length(length) {}

    const std::string& Path() const override { return _path; }
    // Not part of `IVideoResult`, so only those who hold this very type can ask it.
    MediaType Type() const { return _type; }
    float Length() const override { return _length; }

private:
    std::string _path;
    MediaType _type;
    float _length;
};

class SimplePhotoResult final : public IPhotoResult {
public:
    // The success comes first and the path last, unlike in `ReelcapResult`, where the path leads.
    SimplePhotoResult(bool success, MediaType type, std::string path)
        : _success(success), _type(type), _path(std::move(path)) {}

    const std::string& Path() const override { return _path; }
    MediaType Type() const override { return _type; }
    bool Success() const override { return _success; }

private:
    bool _success;
    MediaType _type;
    std::string _path;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using Common::IPhotoResult;
using Common::IVideoResult;
using Common::PhotoExtension;
using Common::ReelcapResult;
using Common::SimplePhotoResult;

} // namespace Pelmar::Services
