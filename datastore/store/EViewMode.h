#pragma once
// The list a data page shows. The store needs it where a job acts on what the user sees (the
// check marks kept by チェック済を表示).

enum EViewMode {
  VIEWMODE_MATTER = 0,    // 物質ごと一覧: the row list, one line per facility and substance
  VIEWMODE_JIGYOSYO = 1,  // 事業所ごと一覧: the facility list, one line per facility
};
