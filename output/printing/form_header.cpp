// The header and the notes that every page of a notification form carries.
#include <cstdio>
#include <string>

#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/notification_form.h"
#include "output/printing/printed_fields.h"
#include "platform/numbers.h"
#include "platform/shared_resources.h"

namespace {

// Three full note lines, followed by the continuation below.
constexpr const char* kNotes[] = {
    "注）別紙部分で、排出量・移動量の単位は「kg」、ただしダイオキシン類は「mg-TEQ」。"
    "また、埋立場所は、1:安定型、2:管理型、3:遮断型を示す。",
    "注）廃棄物の処理方法：01 脱水・乾燥、02 焼却・溶融、03 油水分離、04 中和、05 破砕・圧縮、"
    "06 最終処分、07 その他",
    "注）廃棄物の種類：01 燃え殻、02 汚泥、03 廃油、04 廃酸、05 廃アルカリ、06 廃プラスチック類、"
    "07 紙くず、08 木くず、09 繊維くず、10 動植物性残さ、11 動物系固形不要物、",
};
// The rest of the waste kinds, on a line of its own indented by this many blanks.
constexpr int kContinuationIndent = 18;
constexpr const char* kNoteContinuation =
    "12 ゴムくず、13 金属くず、14 ガラスくず・コンクリートくず・陶磁器くず、15 鉱さい、"
    "16 がれき類、17 ばいじん、18 その他";

}  // namespace

void PrintFormHeader(const ViewPrintState& view, CVelmoraData& store,
                     platform::DrawingContext& dc) {
  // Pages outside a form print get no header.
  const FormPagePlace place = LocateFormPage(store, view.m_nCurrentPrintPage);
  if (place.group < 0) return;
  dc.SaveState();
  dc.SetFont(g_fontMincho33);
  // Holds only short formatted numbers: the year with its suffix, and the page and page count.
  char text[64];
  dc.TextOut(100, 120, "VIZI データ届出内容（個別事業所帳票）");
  dc.TextOut(90, 210, "排出年度：");
  std::snprintf(text, sizeof text, "%d年度",
                platform::AtoI(ReadPlantField(store, place.plantRecord, kPlantYearColumn)));
  dc.TextOut(270, 210, text);
  dc.TextOut(1260, 210, "整理番号：");
  dc.TextOut(1430, 210, ReadPlantField(store, place.plantRecord, kReferenceColumn));

  // Right alignment makes the print date and the page count end at x 2780; left alignment is
  // restored for the notes.
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.TextOut(2780, 70, view.m_strPrintDate);
  std::snprintf(text, sizeof text, "%d/%d ページ", place.formPage, place.pages);
  dc.TextOut(2780, 210, text);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);

  // Notes stand 50 units apart from y 1800, so the three lines use 1800, 1850 and 1900 and the
  // continuation 1950.
  int y = 1800;
  for (const char* note : kNotes) {
    dc.TextOut(120, y, note);
    y += 50;
  }
  dc.TextOut(120, y, std::string(kContinuationIndent, ' ') + kNoteContinuation);
  dc.RestoreState();
}
