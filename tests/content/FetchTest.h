/*
 * Sets up file, request and asset services of two families in one engine, all pointed at the
 * loopback server, so that a test can serve a path and fetch it through either family.
 */
#pragma once

#include "content/twins/AssetService.h"
#include "content/twins/RequestServices.h"
#include "core/twins/FileService.h"
#include "tests/content/ContentTest.h"

namespace Testing {

/// The content fetch service of each framework copy, with the loopback server as its content host.
class FetchTest : public ContentTest {
public:
    template <class T>
    using Got = Received<Pelmar::Common::Content<T>, Pelmar::Error>;

    FetchTest() {
        // These strings are the insides of YAML maps, as Add expects. The server is a member of
        // the base class, so it is already built when its address is put in here.
        const std::string requests = "_missingFileUrl: '" + server.Url("/missing") + "'";
        const std::string host = "_hostPath: {Production: '" + server.Url() + "'}";
        Add<Pelmar::Services::FileService>();
        Add<Pelmar::Venturis::FileService>();
        Add<Pelmar::Services::VantelFileRequestService>(requests + ", _progressTimeout: {CheckInterval: 10}");
        Add<Pelmar::Venturis::VantelFileRequestService>(requests);
        assets = Add<Pelmar::Services::AssetService>(host);
        venturisAssets = Add<Pelmar::Venturis::AssetService>(host);
        server.Serve("/missing", {"<html>Sorry</html>"});
    }

    void Serve(const std::string& path, Vantel::ByteView body) {
        // The body is copied into the server's reply, so the caller's bytes need not outlive this
        // call.
        server.Serve(path, {std::string{Vantel::AsText(body)}});
    }

    Vantel::Handle<Pelmar::Services::AssetService> assets;
    Vantel::Handle<Pelmar::Venturis::AssetService> venturisAssets;
};

} // namespace Testing
