#pragma once
// Where a notification-form preview stands and where its navigation bar moves it: the form
// (one facility's print group, 0-based) and the page within that form (1-based), kept in step
// with the preview's overall page through the store's page mapping. Each command answers the
// overall page to turn to, or 0 when it does nothing: at the first or last form or page the
// commands stay put, and no command ever turns to a page outside the print. For lists, tables
// and graphs (any other print kind) the navigation is idle. Toolkit-free.
#include <string>
#include <string_view>

class CVelmoraData;

class PreviewNavigation {
 public:
  // The bar's commands.
  enum ECommand {
    FIRST_FORM,
    PREVIOUS_FORM,
    NEXT_FORM,
    LAST_FORM,
    FIRST_PAGE,
    PREVIOUS_PAGE,
    NEXT_PAGE,
    LAST_PAGE,
  };

  // What the bar shows: form number and form count, page in the form and the form's pages;
  // each number field takes at most as many digits as its count has.
  struct BarTexts {
    std::string form;
    std::string formCount;
    std::string page;
    std::string pageCount;
    int formDigits = 0;
    int pageDigits = 0;
  };

  // A new preview of print kind `printKind` (EPrintKind) over the print groups of `store`
  // (not owned; may be null): the first page of the first form.
  void SetPrintData(const CVelmoraData* store, int printKind);
  // Notification forms with their store: the bar navigates.
  bool IsFormPrint() const;

  // The preview now shows overall page `currentPage`: form and page follow it. A page outside
  // the print changes nothing.
  void SyncFromCurrentPage(int currentPage);
  // The page `command` turns to with the preview on overall page `currentPage`; 0: none.
  int Command(ECommand command, int currentPage);
  // The form number typed into the bar (digits; empty is 0): its first page, or 0 when no
  // form has that number.
  int ApplyFormEdit(std::string_view typed);
  // The page number typed into the bar: that page of the current form, or 0 when the form
  // has no such page.
  int ApplyPageEdit(std::string_view typed);

  BarTexts GetBarTexts() const;
  int GetFormIndex() const { return m_nFormIndex; }
  int GetPageInForm() const { return m_nPageInForm; }

 private:
  int Count() const;
  // The first overall page of form `group`.
  int First(int group) const;
  int Pages(int group) const;
  // `page` when it lies in the print, else 0.
  int InPrint(int page) const;

  const CVelmoraData* m_pStore = nullptr;
  int m_nPrintKind = -1;
  int m_nFormIndex = 0;
  int m_nPageInForm = 1;
};
