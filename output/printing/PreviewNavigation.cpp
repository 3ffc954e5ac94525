/*
 * Keeps a form preview's form index and page-in-form in step with overall pages, using the store's
 * print-group queries. SetPrintData resets the position and SyncFromCurrentPage follows the drawn
 * page. Command and the two edit methods compute a target, check it with InPrint and only then
 * commit the new position, so a refused step leaves the state as it was. The navigating methods
 * and GetBarTexts return at once unless IsFormPrint holds, so the store is only queried when it is
 * set.
 */
#include "output/printing/PreviewNavigation.h"

#include <string>

#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

void PreviewNavigation::SetPrintData(const CVelmoraData* store, int printKind) {
  m_pStore = store;
  m_nPrintKind = printKind;
  m_nFormIndex = 0;
  m_nPageInForm = 1;
}

bool PreviewNavigation::IsFormPrint() const {
  return m_nPrintKind == PRINT_FORM_JIGYOSYO && m_pStore != nullptr;
}

int PreviewNavigation::Count() const { return m_pStore->GetPrintGroupCount(); }

// The store's first page plus one gives the 1-based overall page the other methods use.
int PreviewNavigation::First(int group) const { return m_pStore->GetGroupFirstPage(group) + 1; }

int PreviewNavigation::Pages(int group) const {
  return m_pStore->GetPrintGroupValue(PGROUP_PAGES, group);
}

// Pages below 1 are refused before the store is asked, and so is a page that maps to no group.
int PreviewNavigation::InPrint(int page) const {
  return page >= 1 && m_pStore->GetGroupOfPage(page) >= 0 ? page : 0;
}

void PreviewNavigation::SyncFromCurrentPage(int currentPage) {
  if (!IsFormPrint()) return;
  const int group = m_pStore->GetGroupOfPage(currentPage);
  if (group < 0) return;
  m_nFormIndex = group;
  m_nPageInForm = m_pStore->GetPageInGroup(currentPage);
}

int PreviewNavigation::Command(ECommand command, int currentPage) {
  if (!IsFormPrint()) return 0;
  int form = m_nFormIndex;
  // Form commands and FIRST_PAGE keep this 1, landing on the first page of the form.
  int pageInForm = 1;
  int target = 0;
  switch (command) {
    case FIRST_FORM:
      if (m_nFormIndex == 0) return 0;
      form = 0;
      target = First(form);
      break;
    case PREVIOUS_FORM:
      if (m_nFormIndex == 0) return 0;
      form = m_nFormIndex - 1;
      target = First(form);
      break;
    case NEXT_FORM:
      if (m_nFormIndex + 1 >= Count()) return 0;
      form = m_nFormIndex + 1;
      target = First(form);
      break;
    case LAST_FORM:
      if (m_nFormIndex + 1 >= Count()) return 0;
      form = Count() - 1;
      target = First(form);
      break;
    case FIRST_PAGE:
      if (m_nPageInForm <= 1) return 0;
      target = First(form);
      break;
    case PREVIOUS_PAGE:
      // One page back or on from the page shown; the drawn page confirms the position, but
      // a second click before the drawing must already see the step.
      if (m_nPageInForm <= 1) return 0;
      pageInForm = m_nPageInForm - 1;
      // The step is taken from the page shown, not from First: with a form starting on page 7 and
      // page-in-form 3 shown on page 9, NEXT_PAGE gives page 10 and page-in-form 4.
      target = currentPage - 1;
      break;
    case NEXT_PAGE:
      if (m_nPageInForm >= Pages(form)) return 0;
      pageInForm = m_nPageInForm + 1;
      target = currentPage + 1;
      break;
    case LAST_PAGE:
      if (m_nPageInForm >= Pages(form)) return 0;
      pageInForm = Pages(form);
      // A form starting on page 7 with 4 pages gives 7 - 1 + 4 = page 10.
      target = First(form) - 1 + pageInForm;
      break;
  }
  // The position changes only once the target lies in the print.
  if (InPrint(target) == 0) return 0;
  m_nFormIndex = form;
  m_nPageInForm = pageInForm;
  return target;
}

int PreviewNavigation::ApplyFormEdit(std::string_view typed) {
  if (!IsFormPrint()) return 0;
  const long long number = platform::AtoLL(typed);
  // The bound is checked on the long long before narrowing, so a huge typed number cannot wrap;
  // "3" with 5 forms selects form index 2.
  if (number < 1 || number > Count()) return 0;
  const int form = static_cast<int>(number) - 1;
  const int target = InPrint(First(form));
  if (target == 0) return 0;
  m_nFormIndex = form;
  m_nPageInForm = 1;
  return target;
}

int PreviewNavigation::ApplyPageEdit(std::string_view typed) {
  if (!IsFormPrint()) return 0;
  const long long number = platform::AtoLL(typed);
  if (number < 1 || number > Pages(m_nFormIndex)) return 0;
  const int target = InPrint(First(m_nFormIndex) - 1 + static_cast<int>(number));
  if (target == 0) return 0;
  m_nPageInForm = static_cast<int>(number);
  return target;
}

PreviewNavigation::BarTexts PreviewNavigation::GetBarTexts() const {
  BarTexts texts;
  if (!IsFormPrint()) return texts;
  texts.form = std::to_string(m_nFormIndex + 1);
  texts.formCount = std::to_string(Count());
  texts.page = std::to_string(m_nPageInForm);
  texts.pageCount = std::to_string(Pages(m_nFormIndex));
  // The field width is the digit count of the total: 12 forms allow 2 digits.
  texts.formDigits = static_cast<int>(texts.formCount.size());
  texts.pageDigits = static_cast<int>(texts.pageCount.size());
  return texts;
}
