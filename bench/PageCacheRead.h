#pragma once
// The yardstick of the reading jobs: reading whole files in 1 MiB reads into one buffer, as
// any process can once they are in the page cache.
#include <filesystem>
#include <string>
#include <vector>

// Reads every byte of `files` (an empty path is skipped). False with `error` set when a file
// could not be read.
bool ReadFilesThrough(const std::vector<std::filesystem::path>& files, std::string& error);
