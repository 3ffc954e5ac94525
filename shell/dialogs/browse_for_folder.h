#pragma once
// The folder chooser of the output dialogs (the export dialog and the output dialog of the
// result windows).
#include <filesystem>
#include <string_view>

class wxWindow;

// Shows the desktop's folder chooser owned by `owner` with the title `title` (cp932), opened
// at `startFolder` (at `root` when no start folder is given; the desktop's chooser cannot be
// kept inside a root). Only existing folders can be chosen. Returns the chosen folder, or an
// empty path when the user cancels.
std::filesystem::path BrowseForFolder(wxWindow* owner, const std::filesystem::path& root,
                                      std::string_view title,
                                      const std::filesystem::path& startFolder);
