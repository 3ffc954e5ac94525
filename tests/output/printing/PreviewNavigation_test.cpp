// Moving through a notification-form preview by form and by page: every command at the
// start, in the middle and at the end of the print, typed numbers in and out of range, the
// bar's texts and field widths, and the idle navigation of the other prints.
#include "output/printing/PreviewNavigation.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"

namespace {

using Nav = PreviewNavigation;

// A store holding one print group per form with the given page counts.
void SetForms(CVelmoraData& store, std::initializer_list<int> pages) {
  store.AllocPrintGroups(static_cast<int>(pages.size()));
  int group = 0;
  for (const int count : pages) store.SetPrintGroupValue(PGROUP_PAGES, group++, count);
}

// Three forms of 2, 1 and 3 pages: overall pages 1-2, 3 and 4-6.
class PreviewNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetForms(store, {2, 1, 3});
    nav.SetPrintData(&store, PRINT_FORM_JIGYOSYO);
  }
  // The preview turned to `page` and drew it.
  void ShowPage(int page) {
    current = page;
    nav.SyncFromCurrentPage(page);
  }
  // Runs `command`; the preview turns and draws when the command gave a page.
  int Run(Nav::ECommand command) {
    const int target = nav.Command(command, current);
    if (target != 0) ShowPage(target);
    return target;
  }

  CVelmoraData store;
  Nav nav;
  int current = 1;
};

TEST_F(PreviewNavigationTest, EachCommandFromEachPlace) {
  struct Case {
    int shown;  // overall page shown before the command
    Nav::ECommand command;
    int target;  // 0: nothing happens
    int form;    // position afterwards
    int page;
  };
  const Case cases[] = {
      // At the start: the first and previous form and page commands do nothing.
      {1, Nav::FIRST_FORM, 0, 0, 1},
      {1, Nav::PREVIOUS_FORM, 0, 0, 1},
      {1, Nav::FIRST_PAGE, 0, 0, 1},
      {1, Nav::PREVIOUS_PAGE, 0, 0, 1},
      {1, Nav::NEXT_FORM, 3, 1, 1},
      {1, Nav::LAST_FORM, 4, 2, 1},
      {1, Nav::NEXT_PAGE, 2, 0, 2},
      {1, Nav::LAST_PAGE, 2, 0, 2},
      // In the middle: a one-page form has no page to move to.
      {3, Nav::NEXT_PAGE, 0, 1, 1},
      {3, Nav::PREVIOUS_PAGE, 0, 1, 1},
      {3, Nav::PREVIOUS_FORM, 1, 0, 1},
      {3, Nav::FIRST_FORM, 1, 0, 1},
      {2, Nav::NEXT_FORM, 3, 1, 1},
      {2, Nav::FIRST_PAGE, 1, 0, 1},
      {5, Nav::PREVIOUS_FORM, 3, 1, 1},
      {5, Nav::FIRST_PAGE, 4, 2, 1},
      {5, Nav::PREVIOUS_PAGE, 4, 2, 1},
      {5, Nav::NEXT_PAGE, 6, 2, 3},
      {5, Nav::LAST_PAGE, 6, 2, 3},
      // At the end: the next and last form and page commands do nothing.
      {6, Nav::NEXT_FORM, 0, 2, 3},
      {6, Nav::LAST_FORM, 0, 2, 3},
      {6, Nav::NEXT_PAGE, 0, 2, 3},
      {6, Nav::LAST_PAGE, 0, 2, 3},
      {6, Nav::PREVIOUS_FORM, 3, 1, 1},
      {6, Nav::PREVIOUS_PAGE, 5, 2, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "page " << test.shown << " command " << test.command);
    ShowPage(test.shown);
    EXPECT_EQ(Run(test.command), test.target);
    EXPECT_EQ(current, test.target != 0 ? test.target : test.shown);
    EXPECT_EQ(nav.GetFormIndex(), test.form);
    EXPECT_EQ(nav.GetPageInForm(), test.page);
  }
}

TEST_F(PreviewNavigationTest, TwoClicksBeforeTheDrawingMoveTwoPagesAndNoFurther) {
  ShowPage(4);
  current = nav.Command(Nav::NEXT_PAGE, current);
  current = nav.Command(Nav::NEXT_PAGE, current);
  EXPECT_EQ(current, 6);
  EXPECT_EQ(nav.Command(Nav::NEXT_PAGE, current), 0);
  current = nav.Command(Nav::PREVIOUS_PAGE, current);
  current = nav.Command(Nav::PREVIOUS_PAGE, current);
  EXPECT_EQ(current, 4);
  EXPECT_EQ(nav.Command(Nav::PREVIOUS_PAGE, current), 0);
  EXPECT_EQ(nav.GetPageInForm(), 1);
}

TEST_F(PreviewNavigationTest, TypedFormNumbers) {
  struct Case {
    const char* typed;
    int target;
  };
  const Case cases[] = {{"0", 0}, {"", 0}, {"4", 0}, {"99999999999999999999", 0},
                        {"3", 4}, {"2", 3}, {"1", 1}};
  ShowPage(2);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    const int formBefore = nav.GetFormIndex();
    const int target = nav.ApplyFormEdit(test.typed);
    EXPECT_EQ(target, test.target);
    if (target == 0) {
      EXPECT_EQ(nav.GetFormIndex(), formBefore);
    } else {
      EXPECT_EQ(nav.GetFormIndex(), target == 4 ? 2 : target == 3 ? 1 : 0);
      EXPECT_EQ(nav.GetPageInForm(), 1);
    }
  }
}

TEST_F(PreviewNavigationTest, TypedPageNumbersStayInTheForm) {
  ShowPage(4);  // form 3 of 3 pages
  EXPECT_EQ(nav.ApplyPageEdit("0"), 0);
  EXPECT_EQ(nav.ApplyPageEdit("4"), 0);
  EXPECT_EQ(nav.GetPageInForm(), 1);
  EXPECT_EQ(nav.ApplyPageEdit("3"), 6);
  EXPECT_EQ(nav.GetPageInForm(), 3);
  EXPECT_EQ(nav.GetBarTexts().page, "3");
}

TEST_F(PreviewNavigationTest, BarTextsAndFieldWidths) {
  ShowPage(5);
  const Nav::BarTexts texts = nav.GetBarTexts();
  EXPECT_EQ(texts.form, "3");
  EXPECT_EQ(texts.formCount, "3");
  EXPECT_EQ(texts.page, "2");
  EXPECT_EQ(texts.pageCount, "3");
  EXPECT_EQ(texts.formDigits, 1);
  EXPECT_EQ(texts.pageDigits, 1);

  // Twelve forms take two digits; typing 5 goes to the first page of the fifth form.
  SetForms(store, {1, 1, 1, 1, 12, 1, 1, 1, 1, 1, 1, 1});
  nav.SetPrintData(&store, PRINT_FORM_JIGYOSYO);
  EXPECT_EQ(nav.GetBarTexts().formDigits, 2);
  EXPECT_EQ(nav.ApplyFormEdit("5"), 5);
  EXPECT_EQ(nav.GetBarTexts().pageDigits, 2);
  EXPECT_EQ(nav.GetBarTexts().pageCount, "12");
}

TEST_F(PreviewNavigationTest, APageOutsideThePrintLeavesThePosition) {
  ShowPage(5);
  nav.SyncFromCurrentPage(7);
  nav.SyncFromCurrentPage(0);
  EXPECT_EQ(nav.GetFormIndex(), 2);
  EXPECT_EQ(nav.GetPageInForm(), 2);
}

TEST(PreviewNavigationIdleTest, ListsTablesAndGraphsDoNotNavigate) {
  CVelmoraData store;
  SetForms(store, {2, 2});
  for (const int kind : {PRINT_LIST_MATTER, PRINT_LIST_JIGYOSYO, PRINT_SYUKEI_TABLE_EXHAUST,
                         PRINT_HIKAKU_GRAPH}) {
    Nav nav;
    nav.SetPrintData(&store, kind);
    nav.SyncFromCurrentPage(3);
    EXPECT_FALSE(nav.IsFormPrint());
    EXPECT_EQ(nav.GetFormIndex(), 0);
    EXPECT_EQ(nav.Command(Nav::NEXT_FORM, 1), 0);
    EXPECT_EQ(nav.ApplyFormEdit("2"), 0);
  }
  Nav withoutStore;
  withoutStore.SetPrintData(nullptr, PRINT_FORM_JIGYOSYO);
  EXPECT_EQ(withoutStore.Command(Nav::NEXT_PAGE, 1), 0);
}

}  // namespace
