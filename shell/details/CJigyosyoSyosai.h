#pragma once
// The details of one facility as its details window "事業所詳細情報" shows them: the
// notifier's and the facility's texts of the main sheet and the facility's further industries
// of the industries file. They are read from the store once and kept as copies, so a closed
// page or a changed store leaves them as they were. Toolkit-free: the window paints them
// through Draw.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"

class CVelmoraData;

// The texts of the details, in the order they are read.
enum EJigyosyoText {
  JIGYOSYO_NOTIFIER_NAME,           // 氏名又は名称
  JIGYOSYO_REPRESENTATIVE,          // 法人代表者氏名
  JIGYOSYO_NOTIFIER_ADDRESS,        // 所在地: prefecture, municipality and town joined
  JIGYOSYO_COMPANY_NAME,            // 事業者の名称
  JIGYOSYO_PREVIOUS_COMPANY_NAME,   // 事業者の名称(前回)
  JIGYOSYO_FACILITY_NAME,           // 事業所の名称
  JIGYOSYO_PREVIOUS_FACILITY_NAME,  // 事業所の名称(前回)
  JIGYOSYO_POSTAL_CODE,             // "〒123-4567"
  JIGYOSYO_FACILITY_ADDRESS,        // 事業所の所在地: prefecture, municipality and town joined
  JIGYOSYO_EMPLOYEES,               // 従業員数
  JIGYOSYO_MAIN_INDUSTRY,           // 主たる業種: code, a blank, name
  JIGYOSYO_TEXT_COUNT
};

class CJigyosyoSyosai {
 public:
  // One line of the industries file: a further industry of the facility.
  struct Industry {
    std::string code;
    std::string name;
    bool operator==(const Industry&) const = default;
  };

  // Reads the texts of main-sheet record `plantRecord` and the facility's industry lines.
  // A field the store cannot give is empty.
  void Load(const CVelmoraData& store, int plantRecord);

  const std::string& GetText(EJigyosyoText text) const { return m_texts[text]; }
  const std::vector<Industry>& GetIndustries() const { return m_industries; }

  // Paints the labels, the value boxes and the values onto the client area `client`. The
  // addresses take as many lines as they need; the kept texts are never cut.
  void Draw(platform::DrawingContext& dc, const platform::Rect& client) const;

  // The postal code as shown: "〒" and the field, with "-" after its first three digits
  // (at the end when it is shorter) unless the field already holds one.
  static std::string FormatPostalCode(std::string_view field);

 private:
  std::array<std::string, JIGYOSYO_TEXT_COUNT> m_texts;
  std::vector<Industry> m_industries;
};
