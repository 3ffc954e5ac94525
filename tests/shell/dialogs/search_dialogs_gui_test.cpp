// The search dialog and its pickers driven as the user drives them on the demo data: the
// conditions they fill, the read-only display, the condition file, and the search that the
// chosen conditions narrow; Enter in the fields of the dialogs that take the desktop's usual
// dialog keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "datastore/conditions/CSearchConditionSnapshot.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/store/EJobState.h"
#include "datastore/store/EViewMode.h"
#include "innertab_fixture.h"
#include "modal_script.h"
#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "screen_reading.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/dialogs/CDlgSearchCitySelect.h"
#include "shell/dialogs/CDlgSearchListSelect.h"
#include "shell/dialogs/CDlgSearchPlant.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/printing/CDlgPrintSelect.h"

namespace {

namespace fs = std::filesystem;
using innertab_fixture::WaitForJob;
using platform::FromWx;
using platform::ToWx;
using Texts = std::vector<std::string>;

const fs::path kDemo = fs::path(VELMORA_SOURCE_DIR) / "data";

// The demo data's folder as the program's folder, so that its "csvfiles" holds the tables.
class DemoFolder {
 public:
  DemoFolder() { platform::SetModuleFolder(kDemo); }
  ~DemoFolder() { platform::SetModuleFolder({}); }
  DemoFolder(const DemoFolder&) = delete;
  DemoFolder& operator=(const DemoFolder&) = delete;
};

class RecordedMessages {
 public:
  RecordedMessages() { platform::InstallMessageService(&recorder_); }
  ~RecordedMessages() { platform::InstallMessageService(nullptr); }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;
  Texts texts() const {
    Texts shown;
    for (const auto& message : recorder_.shown) shown.push_back(message.text);
    return shown;
  }

 private:
  platform::RecordingMessageService recorder_;
};

std::string Value(const CLayoutDialog& dialog, int id) {
  return FromWx(dialog.Control<wxTextCtrl>(id)->GetValue());
}

void Type(CLayoutDialog& dialog, int id, const std::string& cp932) {
  dialog.Control<wxTextCtrl>(id)->SetValue(ToWx(cp932));
}

std::vector<int> SelectedRecords(const CSearchTypeMaster& table) {
  std::vector<int> records;
  for (int record = 0; record < table.m_nRecords; ++record) {
    if (table.IsSelected(record) == 1) records.push_back(record);
  }
  return records;
}

std::string Name(const CSearchTypeMaster& table, int record) {
  return std::string(table.CellView(1, record));
}

class SearchDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const DemoFolder folder;
    item_.LoadMasters("2021");
  }

  // Every dialog the test meant to drive opened.
  void TearDown() override { EXPECT_TRUE(script_.Done()); }

  CSearchItem item_;
  ModalScript script_;
};

}  // namespace

// Real keys and clicks in every entry of the search dialog: the names and places take any
// text; reference numbers, postal codes and numbers of employees only their characters.
TEST_F(SearchDialogsTest, EveryEntryTakesRealKeys) {
  CDlgSearch dialog;
  dialog.m_pItem = &item_;
  dialog.m_strYear = "2021";
  script_.Then<CDlgSearch>([](CDlgSearch& d) {
    const EditFieldLimits text;
    const EditFieldLimits codes{false, 0};
    const struct {
      int id;
      EditFieldLimits limits;
    } entries[] = {
        {IDC_SEARCH_REFNO, codes},        {IDC_SEARCH_COMPANY, text},
        {IDC_SEARCH_PLANTNAME, text},     {IDC_SEARCH_ZIP, codes},
        {IDC_SEARCH_ADDRESS, text},       {IDC_SEARCH_WATER, text},
        {IDC_SEARCH_SEWAGE, text},        {IDC_SEARCH_EMPLOYEE_MIN, codes},
        {IDC_SEARCH_EMPLOYEE_MAX, codes},
    };
    for (const auto& entry : entries) {
      SCOPED_TRACE(entry.id);
      ExpectTheFieldTakesEditing(*d.Control<wxTextCtrl>(entry.id), entry.limits);
    }
  });
  dialog.ShowModal();
}

TEST_F(SearchDialogsTest, ConditionsPickedThroughThePickersFillTheSearchItem) {
  const int tokyo = item_.m_mstPref.Find(0, "13");
  ASSERT_GE(tokyo, 0);
  CDlgSearch dialog;
  dialog.m_pItem = &item_;
  dialog.m_strYear = "2021";

  script_.Then<CDlgSearch>([&](CDlgSearch& d) {
    Type(d, IDC_SEARCH_REFNO, "13e001, 13p002");
    Type(d, IDC_SEARCH_REFNO, "13x001");  // 'x' is no character of a reference number
    EXPECT_EQ(Value(d, IDC_SEARCH_REFNO), "13e001, 13p002");
    Type(d, IDC_SEARCH_COMPANY, "化学");
    Type(d, IDC_SEARCH_EMPLOYEE_MIN, "100");
    Type(d, IDC_SEARCH_EMPLOYEE_MAX, "5000");

    // Industries by typed codes and a range.
    script_.Then<CDlgSearchListSelect>([](CDlgSearchListSelect& picker) {
      EXPECT_EQ(FromWx(picker.GetTitle()), "検索・抽出条件 - 主たる業種");
      EXPECT_TRUE(picker.Item(IDC_LISTSELECT_CODE)->IsShown());
      EXPECT_FALSE(picker.Item(IDC_LISTSELECT_LINK_2010)->IsShown());
      Type(picker, IDC_LISTSELECT_CODE, "1200-1300, 500");
      Click(picker, IDC_LISTSELECT_CHECK);
      EXPECT_EQ(Value(picker, IDC_LISTSELECT_CODE), "1200-1300,500");
      Click(picker, IDOK);
    });
    Click(d, IDC_SEARCH_SELECT_INDUSTRY);
    EXPECT_EQ(Value(d, IDC_SEARCH_SHOW_INDUSTRY), Name(item_.m_mstIndustry, 0) + "\n" +
                                                      Name(item_.m_mstIndustry, 2) + "\n" +
                                                      Name(item_.m_mstIndustry, 3));

    // Substances by hand: the substance layout has the notes and links, no code entry.
    script_.Then<CDlgSearchListSelect>([&](CDlgSearchListSelect& picker) {
      // Once the window manager has framed it.
      EXPECT_TRUE(WaitUntil([&picker] { return picker.GetSize() == wxSize(620, 430); }))
          << picker.GetSize().GetWidth() << " x " << picker.GetSize().GetHeight();
      EXPECT_FALSE(picker.Item(IDC_LISTSELECT_CODE)->IsShown());
      EXPECT_TRUE(picker.Item(IDC_LISTSELECT_CHEM_NOTE)->IsShown());
      EXPECT_TRUE(picker.Item(IDC_LISTSELECT_LINK_2023)->IsShown());
      auto& list = *picker.Control<wxCheckListBox>(IDC_LISTSELECT_LIST);
      std::string line;
      item_.FormatNumberName(2021, item_.m_mstChem.CellView(0, 0), item_.m_mstChem.CellView(1, 0),
                             line);
      EXPECT_EQ(FromWx(list.GetString(0)), line);
      for (const unsigned int record : {0u, 1u, 2u, 5u}) Toggle(list, record);
      Click(picker, IDOK);
    });
    Click(d, IDC_SEARCH_SELECT_CHEM);
    const auto number = [this](int record) {
      return std::string(item_.m_mstChem.CellView(0, record));
    };
    EXPECT_EQ(Value(d, IDC_SEARCH_SHOW_CHEM), number(0) + "-" + number(2) + ", " + number(5));

    // Submission offices: everything ticked, then cancelled.
    script_.Then<CDlgSearchListSelect>([](CDlgSearchListSelect& picker) {
      Click(picker, IDC_LISTSELECT_CHECK_ALL);
      Click(picker, IDCANCEL);
    });
    Click(d, IDC_SEARCH_SELECT_SUBMIT);
    EXPECT_EQ(Value(d, IDC_SEARCH_SHOW_SUBMIT), "条件指定なし");

    // The address from the municipality picker, after what was typed.
    Type(d, IDC_SEARCH_ADDRESS, "本町");
    script_.Then<CDlgSearchCitySelect>([&](CDlgSearchCitySelect& picker) {
      EXPECT_FALSE(picker.Item(IDC_CITYSELECT_NOTE1)->IsShown());
      Choose(*picker.Control<wxChoice>(IDC_CITYSELECT_PREF), tokyo);
      auto& list = *picker.Control<wxCheckListBox>(IDC_CITYSELECT_LIST);
      Toggle(list, 0);
      Toggle(list, 3);
      Click(picker, IDOK);
    });
    Click(d, IDC_SEARCH_ADDRESS_LIST);

    Click(d, IDC_SEARCH_NEW);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.m_nMode, SEARCH_NEW);
  EXPECT_EQ(item_.m_arrRefNo, (Texts{"13E001", "13P002"}));
  EXPECT_EQ(item_.m_arrCompany, Texts{"化学"});
  EXPECT_EQ(item_.m_nEmployeeMin, 100);
  EXPECT_EQ(item_.m_nEmployeeMax, 5000);
  EXPECT_EQ(SelectedRecords(item_.m_mstIndustry), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(SelectedRecords(item_.m_mstChem), (std::vector<int>{0, 1, 2, 5}));
  EXPECT_FALSE(item_.m_mstSubmit.IsPartial());
  const std::vector<int> cities = SelectedRecords(item_.m_mstCity);
  ASSERT_EQ(cities.size(), 2u);
  const std::string tokyoName = Name(item_.m_mstPref, tokyo);
  EXPECT_EQ(item_.m_arrAddress, (Texts{"本町", tokyoName + Name(item_.m_mstCity, cities[0]),
                                       tokyoName + Name(item_.m_mstCity, cities[1])}));
}

TEST_F(SearchDialogsTest, EmployeeBoundsInTheWrongOrderKeepANewSearchWaiting) {
  CDlgSearch dialog;
  dialog.m_pItem = &item_;
  dialog.m_strYear = "2021";
  RecordedMessages messages;
  script_.Then<CDlgSearch>([&](CDlgSearch& d) {
    Type(d, IDC_SEARCH_EMPLOYEE_MIN, "100");
    Type(d, IDC_SEARCH_EMPLOYEE_MAX, "50");
    Click(d, IDC_SEARCH_NEW);
    EXPECT_TRUE(d.IsModal());
    Click(d, IDC_SEARCH_ALL);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.m_nMode, SEARCH_ALL);
  EXPECT_EQ(messages.texts(), (Texts{"検索条件：従業員数の指定に誤りがあります。",
                                     "検索条件：従業員数の指定に誤りがあります。"}));
  EXPECT_EQ(item_.m_nEmployeeMax, 50);
}

TEST_F(SearchDialogsTest, ReadOnlyDisplayShowsALoadedFileButKeepsTheConditions) {
  const fs::path file =
      fs::temp_directory_path() / ("velmora_conditions_" + std::to_string(::getpid()) + ".txt");
  item_.m_mstNotice.SetSelected(1, 1);
  item_.m_arrWater = {"荒川"};
  RecordedMessages messages;
  {
    CDlgSearch dialog;
    dialog.m_pItem = &item_;
    dialog.m_strYear = "2021";
    script_.Then<CDlgSearch>([&](CDlgSearch& d) {
      d.SaveConditionFile(file);
      Click(d, IDCANCEL);
    });
    ASSERT_EQ(dialog.ShowModal(), wxID_CANCEL);
  }
  item_.ClearConditions();
  item_.m_mstSubmit.SetSelected(0, 1);

  // The display shows the conditions a list was searched by: here the item's own.
  const CSearchConditionSnapshot shown(item_);
  CDlgSearch display;
  display.m_pItem = &item_;
  display.m_bReadOnly = 1;
  display.m_pShownConditions = &shown;
  script_.Then<CDlgSearch>([&](CDlgSearch& d) {
    EXPECT_EQ(FromWx(d.GetTitle()), "検索・抽出条件の表示");
    for (const int id :
         {IDC_SEARCH_SELECT_SUBMIT, IDC_SEARCH_CLEAR_WASTE, IDC_SEARCH_CLEAR_EMPLOYEE,
          IDC_SEARCH_NEW, IDC_SEARCH_CLEAR_ALL, IDC_SEARCH_ADDRESS_LIST}) {
      EXPECT_FALSE(d.Item(id)->IsEnabled()) << id;
    }
    for (const int id : {IDC_SEARCH_SAVE, IDC_SEARCH_LOAD}) {
      EXPECT_TRUE(d.Item(id)->IsEnabled()) << id;
    }
    EXPECT_FALSE(d.Control<wxTextCtrl>(IDC_SEARCH_COMPANY)->IsEditable());
    EXPECT_EQ(Value(d, IDC_SEARCH_SHOW_SUBMIT), Name(item_.m_mstSubmit, 0));
    d.LoadConditionFile(file);
    EXPECT_EQ(Value(d, IDC_SEARCH_SHOW_SUBMIT), "条件指定なし");
    EXPECT_EQ(Value(d, IDC_SEARCH_SHOW_NOTICE), Name(item_.m_mstNotice, 1));
    EXPECT_EQ(Value(d, IDC_SEARCH_WATER), "荒川");
    Click(d, IDCANCEL);
  });
  ASSERT_EQ(display.ShowModal(), wxID_CANCEL);
  fs::remove(file);

  EXPECT_EQ(SelectedRecords(item_.m_mstSubmit), std::vector<int>{0});
  EXPECT_EQ(item_.m_mstNotice.GetSelectedCount(), 0);
  EXPECT_TRUE(item_.m_arrWater.empty());
  EXPECT_EQ(messages.texts(),
            (Texts{"検索条件をファイルに保存しました", "検索条件をファイルから読み込みました"}));
}

TEST_F(SearchDialogsTest, WasteConditionsAreOffBefore2010) {
  for (const char* year : {"2009", "2010"}) {
    SCOPED_TRACE(year);
    CDlgSearch dialog;
    dialog.m_pItem = &item_;
    dialog.m_strYear = year;
    const bool enabled = std::string(year) == "2010";
    script_.Then<CDlgSearch>([&](CDlgSearch& d) {
      for (const int id : {IDC_SEARCH_SELECT_DISPOSAL, IDC_SEARCH_SHOW_WASTE, IDC_SEARCH_SEWAGE,
                           IDC_SEARCH_CLEAR_SEWAGE}) {
        EXPECT_EQ(d.Item(id)->IsEnabled(), enabled) << id;
      }
    });
    dialog.ShowModal();
  }
}

TEST_F(SearchDialogsTest, CodeEntryTicksOnEnterAndCancelLeavesTheTable) {
  CDlgSearchListSelect picker;
  picker.m_strTitle = "集計条件 - 主たる業種";
  picker.m_nCodeMode = 1;
  picker.m_pTable = &item_.m_mstIndustry;
  script_.Then<CDlgSearchListSelect>([](CDlgSearchListSelect& p) {
    auto* entry = p.Control<wxTextCtrl>(IDC_LISTSELECT_CODE);
    Type(p, IDC_LISTSELECT_CODE, "1200, 1400");
    entry->SetFocus();
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(entry);
    p.GetEventHandler()->ProcessEvent(enter);
    EXPECT_TRUE(p.IsModal());
    EXPECT_EQ(Value(p, IDC_LISTSELECT_CODE), "1200,1400");
    auto& list = *p.Control<wxCheckListBox>(IDC_LISTSELECT_LIST);
    EXPECT_TRUE(list.IsChecked(2));
    EXPECT_TRUE(list.IsChecked(4));
    Click(p, IDCANCEL);
  });
  ASSERT_EQ(picker.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(item_.m_mstIndustry.GetSelectedCount(), 0);
}

TEST_F(SearchDialogsTest, OnePrefectureOnlyLocksTheBoxAndCancelRestores) {
  CSyukeiItem condition;
  {
    const DemoFolder folder;
    condition.LoadMasters("2021");
  }
  condition.m_mstCity.SetSelected(0, 1);
  CDlgSearchCitySelect picker;
  picker.m_nPrefIndex = 0;
  picker.m_bKeepSelection = 1;
  picker.m_bSinglePrefecture = 1;
  picker.m_pPrefTable = &condition.m_mstPref;
  picker.m_pCityTable = &condition.m_mstCity;
  script_.Then<CDlgSearchCitySelect>([](CDlgSearchCitySelect& p) {
    EXPECT_TRUE(p.Item(IDC_CITYSELECT_NOTE1)->IsShown());
    auto& box = *p.Control<wxChoice>(IDC_CITYSELECT_PREF);
    auto& list = *p.Control<wxCheckListBox>(IDC_CITYSELECT_LIST);
    EXPECT_TRUE(list.IsChecked(0));
    EXPECT_FALSE(box.IsEnabled());
    Toggle(list, 0);
    EXPECT_TRUE(box.IsEnabled());
    Choose(box, 1);
    Click(p, IDC_CITYSELECT_CHECK_ALL);
    EXPECT_FALSE(box.IsEnabled());
    Click(p, IDCANCEL);
  });
  ASSERT_EQ(picker.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(SelectedRecords(condition.m_mstCity), std::vector<int>{0});
  EXPECT_EQ(picker.m_nPrefIndex, 0);
}

// Both pickers with real keys: Space ticks the line a click selected, and Enter there, which
// the toolkit's list takes for itself, presses OK as everywhere outside the code entry; Enter
// in the code entry ticks by code and keeps the picker open.
TEST_F(SearchDialogsTest, PickersTickWithSpaceAndTakeEnterInTheListWithRealKeys) {
  CDlgSearchListSelect industries;
  industries.m_strTitle = "集計条件 - 主たる業種";
  industries.m_nCodeMode = 1;
  industries.m_pTable = &item_.m_mstIndustry;
  script_.ThenByUser<CDlgSearchListSelect>([](CDlgSearchListSelect& picker) {
    auto& entry = *picker.Control<wxTextCtrl>(IDC_LISTSELECT_CODE);
    auto& list = *picker.Control<wxCheckListBox>(IDC_LISTSELECT_LIST);
    ASSERT_TRUE(ClickToFocus(entry)) << "the code entry did not take the focus";
    TypeText("1200");
    ExpectFieldBecomes(entry, "1200", "typing a code");
    TypeKey(WXK_RETURN);
    ASSERT_TRUE(WaitUntil([&list] { return list.IsChecked(2); }))
        << "Enter in the code entry ticked nothing";
    EXPECT_TRUE(picker.IsModal());
    TickLineWithSpace(list, 1);
    TypeKey(WXK_RETURN);
  });
  EXPECT_EQ(industries.ShowModal(), wxID_OK);
  EXPECT_EQ(SelectedRecords(item_.m_mstIndustry), (std::vector<int>{1, 2}));

  CDlgSearchCitySelect cities;
  cities.m_pPrefTable = &item_.m_mstPref;
  cities.m_pCityTable = &item_.m_mstCity;
  std::string ticked;
  script_.ThenByUser<CDlgSearchCitySelect>([&ticked](CDlgSearchCitySelect& picker) {
    auto& list = *picker.Control<wxCheckListBox>(IDC_CITYSELECT_LIST);
    TickLineWithSpace(list, 1);
    ticked = FromWx(list.GetString(1));
    TypeKey(WXK_RETURN);
  });
  EXPECT_EQ(cities.ShowModal(), wxID_OK);
  const std::vector<int> stored = SelectedRecords(item_.m_mstCity);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_TRUE(ticked.ends_with(" " + Name(item_.m_mstCity, stored[0]))) << ticked;
}

namespace {

// Whether the keyboard focus of the desktop lies in `control` (a drop-down list gives it to
// a part of its own that the toolkit names no window).
bool HasKeyboardFocus(wxWindow& control) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(&control)->GetHandle()));
  GtkWidget* widget = control.GetHandle();
  return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

const char* KeyName(int key) { return key == WXK_ESCAPE ? "Escape" : "Enter"; }

int ResultOf(int key) { return key == WXK_ESCAPE ? wxID_CANCEL : wxID_OK; }

}  // namespace

// Pickers just opened, no line chosen yet, with real keys under the window manager: Escape
// cancels and Enter presses OK. The code-list pickers without a code entry, opened from the
// search dialog by a click or by Enter on 選択, and the aggregation's prefecture picker, which
// lost the focus to the hidden code entry; the municipality picker in its list and in its
// prefecture box.
TEST_F(SearchDialogsTest, PickersJustOpenedTakeEscapeAndEnterWithRealKeys) {
  const struct {
    int select;  // 選択 of the search dialog's condition
    bool byEnter;
    int key;
  } searchPickers[] = {
      {IDC_SEARCH_SELECT_SUBMIT, false, WXK_ESCAPE},
      {IDC_SEARCH_SELECT_SUBMIT, true, WXK_RETURN},
      {IDC_SEARCH_SELECT_CHEM, true, WXK_ESCAPE},
      {IDC_SEARCH_SELECT_CHEM, false, WXK_RETURN},
  };
  for (const auto& row : searchPickers) {
    SCOPED_TRACE(::testing::Message()
                 << "the select button " << row.select
                 << (row.byEnter ? " pressed with Enter" : " clicked") << ", " << KeyName(row.key));
    CDlgSearch dialog;
    dialog.m_pItem = &item_;
    dialog.m_strYear = "2021";
    bool opened = false;
    script_.Then<CDlgSearch>([&](CDlgSearch& search) {
      wxWindow& select = *search.Item(row.select);
      if (row.byEnter) {
        ASSERT_TRUE(BringToFront(search));
        select.SetFocus();
        ASSERT_TRUE(WaitUntil([&select] { return wxWindow::FindFocus() == &select; }));
        TypeKey(WXK_RETURN);
      } else {
        ASSERT_TRUE(BringToFront(search));
        ClickOn(select);
      }
      EXPECT_TRUE(WaitUntil([&opened] { return opened; }, 30000)) << "the picker did not open";
    });
    script_.ThenByUser<CDlgSearchListSelect>([&](CDlgSearchListSelect& picker) {
      opened = true;
      ASSERT_TRUE(BringToFront(picker));
      TypeKey(row.key);
    });
    const std::size_t ended = script_.Results().size();
    dialog.ShowModal();
    ASSERT_EQ(script_.Results().size(), ended + 2);
    EXPECT_EQ(script_.Results()[ended], ResultOf(row.key));
  }

  for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
    SCOPED_TRACE(KeyName(key));
    CDlgSearchListSelect prefectures;
    prefectures.m_strTitle = "集計範囲 - 都道府県";
    prefectures.m_pTable = &item_.m_mstPref;
    script_.ThenByUser<CDlgSearchListSelect>([key](CDlgSearchListSelect& picker) {
      ASSERT_TRUE(BringToFront(picker));
      // Space with no line chosen ticks nothing.
      TypeKey(WXK_SPACE);
      TypeKey(key);
    });
    EXPECT_EQ(prefectures.ShowModal(), ResultOf(key));
    EXPECT_EQ(SelectedRecords(item_.m_mstPref), std::vector<int>{});
  }

  const struct {
    int focused;
    int key;
  } cityPickers[] = {
      {IDC_CITYSELECT_LIST, WXK_ESCAPE},
      {IDC_CITYSELECT_LIST, WXK_RETURN},
      {IDC_CITYSELECT_PREF, WXK_ESCAPE},
      {IDC_CITYSELECT_PREF, WXK_RETURN},
  };
  for (const auto& row : cityPickers) {
    SCOPED_TRACE(::testing::Message() << row.focused << ", " << KeyName(row.key));
    CDlgSearchCitySelect cities;
    cities.m_pPrefTable = &item_.m_mstPref;
    cities.m_pCityTable = &item_.m_mstCity;
    script_.ThenByUser<CDlgSearchCitySelect>([&row](CDlgSearchCitySelect& picker) {
      ASSERT_TRUE(BringToFront(picker));
      if (row.focused == IDC_CITYSELECT_PREF) TypeKey(WXK_TAB);
      wxWindow& focused = *picker.Item(row.focused);
      ASSERT_TRUE(WaitUntil([&focused] { return HasKeyboardFocus(focused); }));
      TypeKey(row.key);
    });
    EXPECT_EQ(cities.ShowModal(), ResultOf(row.key));
  }
}

// The municipality picker's Tab order is the order of its layout: OK, キャンセル, the list,
// the prefecture box, 全てチェック, 全てクリア; it opens with the focus in the list.
TEST_F(SearchDialogsTest, MunicipalityPickerTabsInTheOrderOfItsLayoutWithRealKeys) {
  CDlgSearchCitySelect cities;
  cities.m_pPrefTable = &item_.m_mstPref;
  cities.m_pCityTable = &item_.m_mstCity;
  script_.Then<CDlgSearchCitySelect>([](CDlgSearchCitySelect& picker) {
    ASSERT_TRUE(BringToFront(picker));
    const int order[] = {IDC_CITYSELECT_LIST,
                         IDC_CITYSELECT_PREF,
                         IDC_CITYSELECT_CHECK_ALL,
                         IDC_CITYSELECT_CLEAR_ALL,
                         IDOK,
                         IDCANCEL,
                         IDC_CITYSELECT_LIST};
    const auto expectFocusIn = [&picker](int id, const char* step) {
      wxWindow& control = *picker.Item(id);
      EXPECT_TRUE(WaitUntil([&control] { return HasKeyboardFocus(control); }))
          << step << ": control " << id << " has not the focus";
    };
    expectFocusIn(order[0], "opening");
    for (std::size_t next = 1; next < std::size(order); ++next) {
      TypeKey(WXK_TAB);
      expectFocusIn(order[next], "Tab");
    }
    for (std::size_t next = std::size(order) - 1; next-- > 0;) {
      TypeKey(WXK_TAB, wxMOD_SHIFT);
      expectFocusIn(order[next], "Shift+Tab");
    }
  });
  cities.ShowModal();
}

namespace {

// The rectangle of `window` on the screen, taken relative to the client area of its dialog.
wxRect InDialog(const wxWindow& window) {
  wxRect rect = window.GetScreenRect();
  rect.SetPosition(window.GetParent()->ScreenToClient(rect.GetPosition()));
  return rect;
}

// The substance picker as the screen shows it: the note on the numbering eras across the top
// with its links beside its last two lines, the list below it from the left margin to near the
// buttons' column and down to the bottom margin, the buttons and links at their distances from
// the right edge, no control over another. The list's rectangle.
wxRect ExpectTheListFillsThePicker(const CDlgSearchListSelect& picker) {
  const wxSize client = picker.GetClientSize();
  // The layout's margins of the list: left and top, bottom.
  const wxPoint margin = picker.ConvertDialogToPixels(wxPoint(9, 8));
  const int bottomMargin = picker.ConvertDialogToPixels(wxSize(0, 7)).GetHeight();
  const wxRect list = InDialog(*picker.Item(IDC_LISTSELECT_LIST));
  const wxRect note = InDialog(*picker.Item(IDC_LISTSELECT_CHEM_NOTE));
  int column = client.GetWidth();
  for (const int id : {IDC_LISTSELECT_CHECK_ALL, IDC_LISTSELECT_CLEAR_ALL, IDOK, IDCANCEL}) {
    const wxRect button = InDialog(*picker.Item(id));
    column = std::min(column, button.GetLeft());
    EXPECT_EQ(client.GetWidth() - button.GetRight() - 1, 20) << id << " " << button;
  }
  EXPECT_EQ(note.GetTopLeft(), margin) << note;
  EXPECT_EQ(list.GetLeft(), margin.x) << list;
  EXPECT_GT(list.GetTop(), note.GetBottom()) << list << " " << note;
  EXPECT_LE(list.GetTop(), note.GetBottom() + 1 + margin.x) << list << " " << note;
  EXPECT_GT(column, list.GetRight()) << list;
  EXPECT_LE(column, list.GetRight() + 1 + margin.x) << list;
  // Dialog units round to pixels one by one: the margin may come out a pixel apart.
  EXPECT_LE(std::abs(client.GetHeight() - list.GetBottom() - 1 - bottomMargin), 1) << list;
  for (const int id : {IDC_LISTSELECT_LINK_2010, IDC_LISTSELECT_LINK_2023}) {
    const wxRect link = InDialog(*picker.Item(id));
    EXPECT_EQ(client.GetWidth() - link.GetRight() - 1, 40) << id << " " << link;
    EXPECT_GE(link.GetTop(), note.GetTop()) << id << " " << link;
    EXPECT_LE(link.GetBottom(), note.GetBottom() + 2) << id << " " << link;
  }
  std::vector<std::pair<int, wxRect>> shown;
  for (const wxWindow* child : picker.GetChildren()) {
    if (child->IsShown()) shown.emplace_back(child->GetId(), InDialog(*child));
  }
  for (std::size_t first = 0; first < shown.size(); ++first) {
    for (std::size_t second = first + 1; second < shown.size(); ++second) {
      EXPECT_FALSE(shown[first].second.Intersects(shown[second].second))
          << shown[first].first << " " << shown[first].second << " and " << shown[second].first
          << " " << shown[second].second;
    }
  }
  return list;
}

}  // namespace

// The substance picker opened from the search dialog with a real click and framed by the
// window manager: its list takes the room the note and the buttons leave.
TEST_F(SearchDialogsTest, SubstancePickerListFillsTheDialogUnderTheWindowManager) {
  CDlgSearch dialog;
  dialog.m_pItem = &item_;
  dialog.m_strYear = "2021";
  bool looked = false;
  script_.Then<CDlgSearch>([&looked](CDlgSearch& search) {
    ASSERT_TRUE(BringToFront(search));
    ClickOn(*search.Item(IDC_SEARCH_SELECT_CHEM));
    EXPECT_TRUE(WaitUntil([&looked] { return looked; }, 30000)) << "the picker did not open";
  });
  script_.Then<CDlgSearchListSelect>([&looked](CDlgSearchListSelect& picker) {
    looked = true;
    ASSERT_TRUE(WaitUntil([&picker] { return ScreenRectOf(picker).GetWidth() == 620; }))
        << ScreenRectOf(picker);
    const wxRect list = ExpectTheListFillsThePicker(picker);
    // The names need the room: the list is more than twice the layout's 122 dialog units.
    EXPECT_GT(list.GetWidth(), 2 * picker.ConvertDialogToPixels(wxSize(122, 0)).GetWidth());
  });
  dialog.ShowModal();
}

// A demo data set imported into a page's store: the facility picker lists its facilities,
// and the conditions chosen in the search dialog narrow its lists.
class DemoPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const DemoFolder folder;
    const fs::path set = kDemo / "demo" / "2021";
    ASSERT_TRUE(store_.StartLoad(set / "2021_youshiki.csv", set / "2021_besshi.csv",
                                 set / "2021_tagyousyu.csv"));
    WaitForJob(store_);
    ASSERT_EQ(store_.GetJobState(), JOB_DONE);
    ASSERT_GT(store_.GetPlantListCount(), 0);
  }

  // The main-sheet record of the facility list's first entry.
  int FirstFacility() const {
    return store_.GetRowValue(ROW_PLANT_REC, store_.GetPlantListValue(LIST_ROW, 0));
  }

  void TearDown() override { EXPECT_TRUE(script_.Done()); }

  // The facility picker over the store, in the prefecture of the list's first entry; what it
  // chooses goes to chosen_.
  void SetUpFacilityPicker(CDlgSearchPlant& picker) {
    std::string prefCode;
    store_.GetPlantIndexText(PLANTIDX_PREF, FirstFacility(), prefCode);
    CSyukeiItem& condition = store_.GetHikakuItem();
    picker.m_nPref = condition.m_mstPref.Find(0, prefCode);
    picker.m_pPages = &pages_;
    picker.m_pResult = &chosen_;
    picker.m_pCondition = &condition;
  }

  CVelmoraData store_;
  const std::vector<CVelmoraData*> pages_ = {&store_};
  std::vector<std::string> chosen_;
  ModalScript script_;
};

TEST_F(DemoPageTest, FacilityPickerAddsTheTickedFacilities) {
  std::string prefCode;
  store_.GetPlantIndexText(PLANTIDX_PREF, FirstFacility(), prefCode);
  CSyukeiItem& condition = store_.GetHikakuItem();
  const int pref = condition.m_mstPref.Find(0, prefCode);
  const std::vector<CVelmoraData*> pages = {&store_};
  std::vector<std::string> chosen;

  CDlgSearchPlant picker;
  picker.m_nTab = 0;
  picker.m_nPref = pref;
  picker.m_pPages = &pages;
  picker.m_pResult = &chosen;
  picker.m_pCondition = &condition;
  const int count = picker.CountFacilitiesInPrefecture();
  ASSERT_GT(count, 0);
  std::string refNo;
  std::string operatorName;
  store_.GetPlantField(FirstFacility(), 0, 64, refNo);
  store_.GetPlantField(FirstFacility(), 10, 1024, operatorName);
  script_.Then<CDlgSearchPlant>([&](CDlgSearchPlant& p) {
    auto& list = *p.Control<wxCheckListBox>(IDC_PLANT_LIST);
    EXPECT_EQ(static_cast<int>(list.GetCount()), count);
    EXPECT_EQ(FromWx(list.GetString(0)).rfind(operatorName + " ", 0), 0u);
    Toggle(list, 0);
    Type(p, IDC_PLANT_FIND, operatorName);
    Click(p, IDC_PLANT_NARROW);
    EXPECT_GE(list.GetCount(), 1u);
    EXPECT_TRUE(list.IsChecked(0));
    Click(p, IDC_PLANT_ALL);
    EXPECT_EQ(static_cast<int>(list.GetCount()), count);
    EXPECT_TRUE(list.IsChecked(0));
    Click(p, IDOK);
  });
  ASSERT_EQ(picker.ShowModal(), wxID_OK);
  EXPECT_EQ(chosen, Texts{platform::ToUpperCp932(refNo)});

  picker.m_nTab = 3;  // no such page
  EXPECT_EQ(picker.CountFacilitiesInPrefecture(), 0);
}

TEST_F(DemoPageTest, MunicipalityPickedInTheSearchDialogNarrowsTheList) {
  const int record = FirstFacility();
  std::string prefCode;
  std::string cityCode;
  store_.GetPlantIndexText(PLANTIDX_PREF, record, prefCode);
  store_.GetPlantIndexText(PLANTIDX_CITY, record, cityCode);
  CSearchItem& item = store_.GetSearchItem();
  const int pref = item.m_mstPref.Find(0, prefCode);
  const int city = item.m_mstCity.Find(0, prefCode + cityCode);
  ASSERT_GE(pref, 0);
  ASSERT_GE(city, 0);
  const int before = store_.GetPlantListCount();

  CDlgSearch dialog;
  dialog.m_pItem = &item;
  dialog.m_strYear = "2021";
  script_.Then<CDlgSearch>([&](CDlgSearch& d) {
    script_.Then<CDlgSearchCitySelect>([&](CDlgSearchCitySelect& picker) {
      Choose(*picker.Control<wxChoice>(IDC_CITYSELECT_PREF), pref);
      auto& list = *picker.Control<wxCheckListBox>(IDC_CITYSELECT_LIST);
      const std::string line = cityCode + "   " + Name(item.m_mstCity, city);
      const int found = list.FindString(ToWx(line), true);
      ASSERT_NE(found, wxNOT_FOUND);
      Toggle(list, static_cast<unsigned int>(found));
      Click(picker, IDOK);
    });
    Click(d, IDC_SEARCH_ADDRESS_LIST);
    Click(d, IDC_SEARCH_NEW);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  const std::string address = Name(item.m_mstPref, pref) + Name(item.m_mstCity, city);
  ASSERT_EQ(item.m_arrAddress, Texts{address});

  ASSERT_TRUE(store_.StartSearch(dialog.m_nMode, VIEWMODE_JIGYOSYO));
  WaitForJob(store_);
  ASSERT_EQ(store_.GetJobState(), JOB_DONE);
  const int after = store_.GetPlantListCount();
  EXPECT_GT(after, 0);
  EXPECT_LT(after, before);
  // Every facility listed has the municipality in its address (columns 15 to 17).
  for (int entry = 0; entry < after; ++entry) {
    const int facility =
        store_.GetRowValue(ROW_PLANT_REC, store_.GetPlantListValue(LIST_ROW, entry));
    std::string joined;
    for (const int column : {15, 16, 17}) {
      std::string part;
      store_.GetPlantField(facility, column, 1024, part);
      joined += part;
    }
    EXPECT_NE(joined.find(address), std::string::npos) << entry;
  }
}

// Enter with the focus in a field (put there by a real click) presses OK in every dialog with
// the desktop's usual dialog keys, as its OK button does; the toolkit gives Enter only to its
// own default buttons, not to the program's rounded ones.
TEST_F(DemoPageTest, EnterInAFieldPressesOkWithRealKeys) {
  CDlgSyukeiCsvOut output;
  output.Model().m_nMode = SyukeiCsvOutModel::MODE_RESULT;
  output.Model().m_nUnitCaption = SyukeiCsvOutModel::UNIT_CAPTION_NONE;
  CDlgPrintSelect printChoice;
  printChoice.m_settings.m_nKind = PRINT_FORM_JIGYOSYO;
  CDlgSearchPlant facilities;
  SetUpFacilityPicker(facilities);

  const struct {
    CLayoutDialog& dialog;
    int field;
  } cases[] = {
      {output, IDC_CSVOUT_FOLDER},
      {printChoice, IDC_PRINTSELECT_CHECKED},
      {facilities, IDC_PLANT_FIND},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.dialog.GetTitle().utf8_string());
    script_.ThenByUser<CLayoutDialog>([field = tried.field](CLayoutDialog& shown) {
      ASSERT_TRUE(ClickToFocus(*shown.Item(field))) << "the field did not take the focus";
      TypeKey(WXK_RETURN);
    });
    EXPECT_EQ(tried.dialog.ShowModal(), wxID_OK);
  }
  // The click chose the second kind of records before Enter printed them.
  EXPECT_EQ(printChoice.m_settings.m_nSelection, OUTPUT_SELECT_CHECKED);
}

// In each kind of picker list that takes the focus as the picker opens, before any line is
// chosen (codes, substances, facilities), the first Down chooses the first line and the next
// Down the second, as the desktop's lists do; no line is ticked. (The municipality picker's
// list takes the focus after it is filled, which chooses its first line.)
TEST_F(DemoPageTest, TheFirstDownInAPickersListChoosesTheFirstLineWithRealKeys) {
  CSearchItem& item = store_.GetSearchItem();
  CDlgSearchListSelect prefectures;
  prefectures.m_strTitle = "集計範囲 - 都道府県";
  prefectures.m_pTable = &item.m_mstPref;
  CDlgSearchListSelect substances;
  substances.m_strTitle = "検索・抽出条件 - 第一種指定化学物質";
  substances.m_nCodeMode = 1;
  substances.m_pTable = &item.m_mstChem;
  substances.m_pFormatter = &item;
  CDlgSearchPlant facilities;
  SetUpFacilityPicker(facilities);

  const struct {
    CLayoutDialog& dialog;
    int list;
  } cases[] = {
      {prefectures, IDC_LISTSELECT_LIST},
      {substances, IDC_LISTSELECT_LIST},
      {facilities, IDC_PLANT_LIST},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.dialog.GetTitle().utf8_string());
    script_.ThenByUser<CLayoutDialog>([id = tried.list](CLayoutDialog& shown) {
      auto& list = *shown.Control<wxCheckListBox>(id);
      ASSERT_TRUE(BringToFront(shown));
      ASSERT_TRUE(WaitUntil([&list] { return HasKeyboard(list); }))
          << "the list did not take the focus";
      ASSERT_EQ(list.GetSelection(), wxNOT_FOUND);
      for (const int line : {0, 1}) {
        TypeKey(WXK_DOWN);
        EXPECT_TRUE(WaitUntil([&list, line] { return list.GetSelection() == line; }))
            << "Down chose line " << list.GetSelection() << ", not " << line;
      }
      for (unsigned int line = 0; line < list.GetCount(); ++line) {
        EXPECT_FALSE(list.IsChecked(line)) << line;
      }
      TypeKey(WXK_ESCAPE);
    });
    EXPECT_EQ(tried.dialog.ShowModal(), wxID_CANCEL);
  }
}
