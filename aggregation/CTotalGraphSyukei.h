#pragma once
// The graph of one area of an aggregation result, drawn on any drawing context: on the
// screen, into a clipboard bitmap or an image file, and on a printed page, where it takes
// printer sizes of its own. Two kinds: the stacked bars of the industry and substance
// results (CTotalGraphSyukeiBar) and the destination pie (CTotalGraphSyukeiCircle).
//
// A model is bound once to an area (SetData of its kind) and then drawn any number of times;
// it keeps pointers into the result and its condition, which must outlive it.
#include <string>

#include "aggregation/SyukeiGraphStyle.h"
#include "platform/drawing.h"

class CSearchTypeMaster;
class CSyukeiItem;

class CTotalGraphSyukei {
 public:
  CTotalGraphSyukei() = default;
  virtual ~CTotalGraphSyukei() = default;
  CTotalGraphSyukei(const CTotalGraphSyukei&) = delete;
  CTotalGraphSyukei& operator=(const CTotalGraphSyukei&) = delete;

  // Draws the whole block, `style.blockRect` moved by `origin`. Leaves the context's font,
  // pen, brush and colours as they were and changes nothing in the model.
  virtual void Draw(platform::DrawingContext& dc, platform::Point origin,
                    const SyukeiGraphStyle& style) const = 0;

  std::string m_strUnit;  // the result's unit label, "(kg)" ...
  const CSearchTypeMaster* m_pAreaMaster = nullptr;  // null for the whole country
  const CSearchTypeMaster* m_pItemMaster = nullptr;  // industries or substances; null in the pie
  int m_nAreaCode = -1;  // the area's record in m_pAreaMaster

 protected:
  // The area table of the condition's level (none for the whole country).
  void BindAreaMaster(const CSyukeiItem& condition);
  // "全国(全データ)" for the whole country, else the area's name.
  std::string GetTitle() const;
};
