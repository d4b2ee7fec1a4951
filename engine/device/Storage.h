#pragma once

#include <string>

/// The app's four places for files. Each is absolute, and has no separator at its end. Main thread only.
namespace Vantel::Storage {

/// These two exist, and may be written to.
std::string PersistentFolder();
std::string CacheFolder();

/// Removes what writes that a kill cut short left in the data folder and in those two. Nothing is written
/// meanwhile, so an engine does it as it starts.
void SweepLeftovers();

/// The application package: one file.
std::string PackageFile();

/// The plain files shipped with the package: a "jar:file:///" URL, which only a `WebRequest` can read.
std::string StreamingFolder();

} // namespace Vantel::Storage
