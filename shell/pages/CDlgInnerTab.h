#pragma once
// A data page: one imported data set in one tab of the view. The page embeds the data set's
// store (m_data) and shows it in one owner-drawn list (m_list), either one line per facility
// (事業所ごと一覧, VIEWMODE_JIGYOSYO, 12 columns, the start) or one line per facility and
// substance (物質ごと一覧, VIEWMODE_MATTER, 16 columns). The list holds no texts; each visible
// cell is read from the store's basic files when it is drawn (InnerTabModel). The page keeps
// the check marks, the sort mark in the header and the check-all mark of column 0, and passes
// the user's right clicks and header clicks on to the main frame.
//
// Messages to the main window (the page's top-level parent), sent synchronously:
//   WM_INNERTAB_NOTIFY       when the number of lines or the selection of the list changed
//                            (while the list has lines); the frame refreshes its counters;
//   WM_INNERTAB_CONTEXTMENU  right click on the list while a line is selected; wParam, lParam:
//                            screen x, y of the click; the frame shows the list menu;
//   WM_INNERTAB_HEADERMENU   click on a header column other than 0 while the list has lines;
//                            wParam, lParam: screen x, y; the frame shows the sort menu, whose
//                            commands call SortByColumn.
//
// Calling order: the view constructs the page with itself as parent and calls CreatePage; the
// frame calls UpdateItemCount when a load or a search is done, UpdateHeader when a sort is done,
// SetColumnWidth(5, 0) after a load of data up to 2022, RebuildColumns after setting
// m_nViewMode, SortByColumn from its sort commands, HasSelection when it enables commands, and
// UpdateCheckAllImage after its own check commands. The frame sets m_bListBusy while a job
// rewrites the lists (the list then shows nothing) and clears it when the job is polled to its
// end. While the list is busy or the store's job runs, check clicks, the check-all header and
// CheckAll change nothing.
//
// The page is a child window of the view's tab control; it is destroyed (and deleted) with its
// tab, and the store's destructor ends a job that still runs.
#include <wx/imaglist.h>
#include <wx/listbase.h>
#include <wx/panel.h>

#include "shell/pages/CListCtrlEx.h"
#include "shell/pages/InnerTabModel.h"

class CDlgInnerTab : public wxPanel, public InnerTabModel {
 public:
  // The page of `parent` (the view's tab control); its window is made by CreatePage.
  explicit CDlgInnerTab(wxWindow* parent);

  // Header titles and alignments of columns 1 and later, and the sort mark of the store's
  // sort order (ascending or descending image right of the title of the sorted column).
  void UpdateHeader();
  // True when some line of the list is selected.
  bool HasSelection() const;
  // The check-all image of column 0 and m_bAllChecked: set when the shown list has lines and
  // all are checked.
  void UpdateCheckAllImage();
  // Tells the list how many lines the shown list has, then UpdateHeader (a search clears the
  // sort order) and UpdateCheckAllImage.
  void UpdateItemCount();
  // Width of list column `column` in pixels.
  void SetColumnWidth(int column, int width);
  // Creates the page's window under m_pParentWnd with the facility list's 12 columns.
  bool CreatePage();
  // After the frame changed m_nViewMode: the columns of the new list, its lines, header and
  // check-all mark; every check mark of both lists is cleared. A selected line stays selected
  // when the new list shows the same row.
  bool RebuildColumns();
  // Sets or clears the check mark of every entry of both lists and repaints; nothing while
  // the list is busy or a job runs.
  void CheckAll(int checked);

  // Handlers of the list's notifications (the user's clicks).
  void OnListClick(int line);  // a click on the check box of `line`
  void OnColumnClick(int column, const wxPoint& screen);
  void OnListRightClick(const wxPoint& screen);

  // The list control (901).
  CListCtrlEx* m_list = nullptr;
  // The parent given to the constructor (the view's tab control).
  wxWindow* m_pParentWnd;

 private:
  void OnInitDialog();
  void InsertColumns();
  void NotifyFrame();
  void OnSize(wxSizeEvent& event);

  // Header images: 0 ascending, 1 descending, 2 all checked, 3 not all checked.
  wxImageList m_imlHeader;
};
