#pragma once

#include <string>

// Each document is about a megabyte, made the same on every run, in the style of what such texts hold in the wild.

namespace JsonDocuments {

/// The key of a table's entry.
std::string KeyOf(int index);

/// Like a table of localised texts.
std::string Flat();
/// Like the trainer's levels.
std::string Nested();
/// Like a map's outlines of land: rings of longitudes and latitudes.
std::string Coordinates();
/// Like a shop's list of products: many small objects.
std::string Catalogue();
/// Like a social feed: links, escapes, and text in many scripts.
std::string Feed();

} // namespace JsonDocuments
