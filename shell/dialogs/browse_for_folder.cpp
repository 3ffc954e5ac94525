/*
 * Wraps wxDirDialog: it opens at the start folder, or at the root when no start folder is given,
 * accepts only existing folders, and returns an empty path on cancel.
 */
#include "shell/dialogs/browse_for_folder.h"

#include <wx/dirdlg.h>

#include "platform/wx_text.h"

std::filesystem::path BrowseForFolder(wxWindow* owner, const std::filesystem::path& root,
                                      std::string_view title,
                                      const std::filesystem::path& startFolder) {
  const std::filesystem::path& start = startFolder.empty() ? root : startFolder;
  wxDirDialog dialog(owner, platform::ToWx(title), platform::WxFromPath(start),
                     wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return {};
  return platform::PathFromWx(dialog.GetPath());
}
