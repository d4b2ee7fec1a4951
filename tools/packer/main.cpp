// halcyra-pack ASSETS OUT: turns the folder of authored content into the application package, the bundles and the
// streaming assets. It is linked with every module, so it knows each type that the content may name.

#include <cstdio>
#include <set>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Files.h"
#include "tools/packer/Project.h"

namespace {

using namespace Vantel;
namespace fs = std::filesystem;

void Pack(const fs::path& assets, const fs::path& out) {
    const std::set<fs::path> modules(fs::directory_iterator{assets}, fs::directory_iterator{});
    Packer::Project project;
    for (const fs::path& module : modules) project.AddModule(module);
    const Packer::Containers containers = project.Cook(Packer::Kitchen{out / "cooked"});

    const Engine engine;
    Packer::Check(containers);

    fs::remove_all(out / "bundles");
    for (const fs::path& module : modules) {
        if (fs::exists(module / "streaming"))
            fs::copy(module / "streaming", out / "streaming",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const auto& [name, packed] : containers) {
        const fs::path folder = name == Packer::Package ? out : out / "bundles" / "android";
        Files::WriteAtomically(folder / (name + std::string{BundleFile::Extension}), BundleFile::Write(name, packed));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: halcyra-pack ASSETS OUT\n", stderr);
        return 2;
    }
    try {
        Pack(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
