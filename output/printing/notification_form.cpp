/*
 * Finds where a page of the forms print falls and draws it, using the store's page-to-group
 * mapping that was built when the print was prepared. PrintNotificationForm stores the page number
 * within the facility in view.m_nFormPage, then draws the header, the first or next sheet, and the
 * attachment, in that order.
 */
#include "output/printing/notification_form.h"

#include "datastore/store/CVelmoraData.h"

FormPagePlace LocateFormPage(const CVelmoraData& store, int overallPage) {
  FormPagePlace place;
  place.group = store.GetGroupOfPage(overallPage);
  // A negative group means the page lies outside the print; every other field keeps its default.
  if (place.group < 0) return place;
  place.formPage = store.GetPageInGroup(overallPage);
  place.pages = store.GetPrintGroupValue(PGROUP_PAGES, place.group);
  place.plantRecord = store.GetPrintGroupValue(PGROUP_PLANT_REC, place.group);
  place.substances = store.GetPrintGroupValue(PGROUP_COUNT, place.group);
  place.industryLines = store.GetPrintGroupValue(PGROUP_INDUSTRY_COUNT, place.group);
  place.firstIndustry = store.GetPrintGroupValue(PGROUP_FIRST_INDUSTRY, place.group);
  return place;
}

void PrintNotificationForm(ViewPrintState& view, CVelmoraData& store,
                           platform::DrawingContext& dc) {
  view.m_nFormPage = store.GetPageInGroup(view.m_nCurrentPrintPage);
  // A page number within the group below 1 means there is no form page here, so nothing is drawn.
  if (view.m_nFormPage < 1) return;
  PrintFormHeader(view, store, dc);
  if (view.m_nFormPage == 1) {
    PrintFormFirstSheet(view, store, dc);
  } else {
    PrintFormNextSheet(view, store, dc);
  }
  PrintFormAttachment(view, store, dc);
}
