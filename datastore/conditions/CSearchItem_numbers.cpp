// Substance numbers across the three numbering eras: lookups through the correspondence
// tables, their classes, conversion and the display form of a number.
#include "datastore/conditions/CSearchItem.h"

#include "datastore/helpers/text_helpers.h"
#include "datastore/helpers/year_helpers.h"
#include "platform/numbers.h"

namespace {

// Fields of a correspondence record: newer-list number, older-list number, status, comment.
constexpr int kNewerField = 0;
constexpr int kOlderField = 1;
constexpr int kStatusField = 2;
constexpr int kCommentField = 3;

// Placeholder for a counterpart that was not found; Pad3 turns it into "  -".
const char* const kNone = "-";

// EraOf maps a data year to one of these three numbering eras.
enum Era { ERA_BEFORE_2010, ERA_FROM_2010, ERA_FROM_2023 };

// Directions of GetConversionStatus.
enum Direction {
  FROM_2023_TO_2010 = 0,
  FROM_2023_TO_OLD = 1,
  FROM_2010_TO_2023 = 2,
  FROM_2010_TO_OLD = 3,
  FROM_OLD_TO_2023 = 4,
  FROM_OLD_TO_2010 = 5,
};

// The 2023 test comes first, so IsYearFrom2010 only decides between the two older eras.
Era EraOf(int year) {
  if (IsYearFrom2023(year)) {
    return ERA_FROM_2023;
  }
  return IsYearFrom2010(year) ? ERA_FROM_2010 : ERA_BEFORE_2010;
}

void Fill(CSearchItem::Counterparts& out, const char* text) {
  for (std::string& counterpart : out) {
    counterpart = text;
  }
}

// Every record whose key field holds the number gives its other number as a counterpart (up
// to three, in file order); the last matching record's status decides. True when some record
// matched. An empty number has no counterpart.
bool LookUp(const CSearchTypeMaster& table, int keyField, int outField, std::string_view number,
            CSearchItem::Counterparts& out, int& status) {
  // The outputs are reset before the empty-number check, so even a false return leaves "-" in all
  // three slots and status 999.
  Fill(out, kNone);
  status = CSearchItem::kStatusNotFound;
  if (number.empty()) {
    return false;
  }
  bool matched = false;
  std::size_t found = 0;
  // Find gives the first record whose key field equals the number, and FindNext the next one after
  // `record`. The loop stops after three counterparts even when more records match.
  for (int record = table.Find(keyField, number); record >= 0 && found < out.size();
       record = table.FindNext(keyField, record)) {
    const std::string_view counterpart = table.CellView(outField, record);
    // A record with an empty counterpart still counts as a match and may set the status, but it
    // fills no slot.
    if (!counterpart.empty()) {
      out[found++] = std::string(counterpart);
      // A non-empty counterpart sets status 0, and a non-empty status field then overrides it. For
      // example, records (counterpart "12", status "") and (counterpart "", status "3") end with
      // out[0] "12" and status 3.
      status = 0;
    }
    const std::string_view code = table.CellView(kStatusField, record);
    if (!code.empty()) {
      status = platform::AtoI(code);
    }
    matched = true;
  }
  return matched;
}

// "%3s": right-aligned in three columns, never cut.
std::string Pad3(std::string_view text) { return RightAligned(text, 3); }

}  // namespace

bool CSearchItem::MapFrom2010ToBefore2010(std::string_view number, Counterparts& out,
                                          int& status) const {
  // In m_mstRelation, field 0 is the 2010-list number and field 1 the old-list number; swapping
  // keyField and outField reverses the direction.
  return LookUp(m_mstRelation, kNewerField, kOlderField, number, out, status);
}

bool CSearchItem::MapBefore2010ToFrom2010(std::string_view number, Counterparts& out,
                                          int& status) const {
  return LookUp(m_mstRelation, kOlderField, kNewerField, number, out, status);
}

bool CSearchItem::MapFrom2023ToFrom2010(std::string_view number, Counterparts& out,
                                        int& status) const {
  // In m_mstRelation2, field 0 is the 2023-list number and field 1 the 2010-list number.
  return LookUp(m_mstRelation2, kNewerField, kOlderField, number, out, status);
}

bool CSearchItem::MapFrom2010ToFrom2023(std::string_view number, Counterparts& out,
                                        int& status) const {
  return LookUp(m_mstRelation2, kOlderField, kNewerField, number, out, status);
}

void CSearchItem::MapFrom2023ToBefore2010(std::string_view number, Counterparts& out,
                                          int& status) const {
  // The defaults are set first, so every early return reports 998 with "-" in all outputs.
  status = kStatusNoTwoStep;
  Fill(out, kNone);
  Counterparts middle;
  int first = 0;
  // A number missing from the 2023 table returns here with 998, not 999.
  if (!MapFrom2023ToFrom2010(number, middle, first)) {
    return;
  }
  // Only an exact first step (status 0) goes on, and only through the first 2010 counterpart. A
  // first step with status 3 is passed on as 3 without a second lookup, and the outputs stay "-".
  if (first == 0) {
    int second = 0;
    // The second step's status is kept only when it is 0 or 3; any other status leaves 998,
    // although `out` already holds what that lookup found.
    if (MapFrom2010ToBefore2010(middle[0], out, second) && (second == 0 || second == 3)) {
      status = second;
    }
  } else if (first == 3) {
    status = 3;
  }
}

void CSearchItem::MapBefore2010ToFrom2023(std::string_view number, Counterparts& out,
                                          int& status) const {
  status = kStatusNoTwoStep;
  Fill(out, kNone);
  Counterparts middle;
  int first = 0;
  if (!MapBefore2010ToFrom2010(number, middle, first)) {
    return;
  }
  // From the old list, a first step with status 0 or 5 goes on through the first 2010 counterpart.
  // The second step's status is kept when it is 4, or when it is 0 after an exact first step. A
  // first step with status 4 is reported as 4 without a second lookup.
  if (first == 0 || first == 5) {
    int second = 0;
    if (MapFrom2010ToFrom2023(middle[0], out, second) &&
        (second == 4 || (first == 0 && second == 0))) {
      status = second;
    }
  } else if (first == 4) {
    status = 4;
  }
}

int CSearchItem::GetConversionStatus(std::string_view number, int direction) const {
  // The counterparts are thrown away; only the status is returned.
  Counterparts scratch;
  int status = kStatusNotFound;
  switch (direction) {
    case FROM_2023_TO_2010:
      MapFrom2023ToFrom2010(number, scratch, status);
      break;
    case FROM_2023_TO_OLD:
      MapFrom2023ToBefore2010(number, scratch, status);
      break;
    case FROM_2010_TO_2023:
      MapFrom2010ToFrom2023(number, scratch, status);
      break;
    case FROM_2010_TO_OLD:
      MapFrom2010ToBefore2010(number, scratch, status);
      break;
    case FROM_OLD_TO_2023:
      MapBefore2010ToFrom2023(number, scratch, status);
      break;
    case FROM_OLD_TO_2010:
      MapBefore2010ToFrom2010(number, scratch, status);
      break;
    // An unknown direction runs nothing and returns 999.
    default:
      break;
  }
  return status;
}

int CSearchItem::GetCorrespondence(int yearOfNumber, int otherYear, std::string_view number) const {
  const Era from = EraOf(yearOfNumber);
  const Era to = EraOf(otherYear);
  // Numbers of the same era are class 1 without any lookup.
  if (from == to) {
    return 1;
  }
  const auto isAnyOf = [](int status, std::initializer_list<int> values) {
    for (int value : values) {
      if (status == value) {
        return true;
      }
    }
    return false;
  };
  if (from == ERA_FROM_2023 && to == ERA_FROM_2010) {
    const int status = GetConversionStatus(number, FROM_2023_TO_2010);
    // For 2023 to 2010, status 0 gives class 1; statuses 1, 2, 5 and 7 give class 2; any other
    // status, including 999 for an unknown number, gives class 0.
    return status == 0 ? 1 : isAnyOf(status, {1, 2, 5, 7}) ? 2 : 0;
  }
  if (from == ERA_FROM_2023) {
    const int status = GetConversionStatus(number, FROM_2023_TO_OLD);
    // The two-step statuses 998 and 999 give class 2 here, not 0; only status 3 gives 0.
    return status == 0 ? 1 : status == 3 ? 0 : 2;
  }
  if (from == ERA_FROM_2010 && to == ERA_FROM_2023) {
    const int status = GetConversionStatus(number, FROM_2010_TO_2023);
    return status == 0 ? 1 : isAnyOf(status, {1, 2, 5, 7}) ? 2 : 0;
  }
  if (from == ERA_FROM_2010) {
    const int status = GetConversionStatus(number, FROM_2010_TO_OLD);
    // For 2010 to old, status 1 is the only one that gives class 3, "comparable".
    return status == 0 ? 1 : isAnyOf(status, {2, 5, 6, 7}) ? 2 : status == 1 ? 3 : 0;
  }
  // From here on the number is of the old era; toward 2023 only status 4 gives class 0.
  if (to == ERA_FROM_2023) {
    const int status = GetConversionStatus(number, FROM_OLD_TO_2023);
    return status == 0 ? 1 : status == 4 ? 0 : 2;
  }
  const int status = GetConversionStatus(number, FROM_OLD_TO_2010);
  // For old to 2010, status 2 gives class 3.
  return status == 0 ? 1 : isAnyOf(status, {1, 5, 6, 7}) ? 2 : status == 2 ? 3 : 0;
}

bool CSearchItem::ConvertNumber(int yearOfNumber, int targetYear, std::string_view number,
                                Counterparts& out) const {
  // The outputs are filled with "0" before any early return. A lookup that then runs replaces all
  // three slots with "-" before filling in what it finds.
  Fill(out, "0");
  if (number.empty()) {
    return false;
  }
  const Era from = EraOf(yearOfNumber);
  const Era to = EraOf(targetYear);
  if (from == to) {
    return false;
  }
  int status = 0;
  // Adjacent eras take one direct lookup. Its status is discarded, and the result is true whether
  // or not the number was found.
  if (from == ERA_BEFORE_2010 && to == ERA_FROM_2010) {
    MapBefore2010ToFrom2010(number, out, status);
  } else if (from == ERA_FROM_2010 && to == ERA_BEFORE_2010) {
    MapFrom2010ToBefore2010(number, out, status);
  } else if (from == ERA_FROM_2010 && to == ERA_FROM_2023) {
    MapFrom2010ToFrom2023(number, out, status);
  } else if (from == ERA_FROM_2023 && to == ERA_FROM_2010) {
    MapFrom2023ToFrom2010(number, out, status);
  } else {
    // Two eras apart: through the 2010 list, only when the first step is exact.
    Counterparts middle;
    // Otherwise the two eras are before 2010 and from 2023, in one direction or the other.
    const bool oldToNew = from == ERA_BEFORE_2010;
    const bool matched = oldToNew ? MapBefore2010ToFrom2010(number, middle, status)
                                  : MapFrom2023ToFrom2010(number, middle, status);
    // When the first step is not exact, `out` keeps its "0" fill and only `middle` holds the first
    // step's result.
    if (matched && status == 0) {
      if (oldToNew) {
        MapFrom2010ToFrom2023(middle[0], out, status);
      } else {
        MapFrom2010ToBefore2010(middle[0], out, status);
      }
    }
  }
  return true;
}

int CSearchItem::GetNumberPair(int year, std::string_view number, std::string& outside,
                               std::string& inside) const {
  Counterparts counterparts;
  int status = kStatusNotFound;
  const std::string none(kNone);
  switch (EraOf(year)) {
    case ERA_FROM_2023: {
      const bool matched = MapFrom2023ToFrom2010(number, counterparts, status);
      // A 2023 number stands outside; its 2010 counterpart goes inside only when the lookup is
      // exact. For example, "5" with the exact counterpart "7" gives "5" and "7".
      outside = number;
      inside = matched && status == 0 ? counterparts[0] : none;
      break;
    }
    case ERA_FROM_2010: {
      const bool matched = MapFrom2010ToFrom2023(number, counterparts, status);
      // A number the table does not know stands first; one it knows yields its 2023 number.
      outside = !matched ? std::string(number) : status == 0 ? counterparts[0] : none;
      inside = matched ? std::string(number) : none;
      break;
    }
    case ERA_BEFORE_2010: {
      const bool matched = MapBefore2010ToFrom2010(number, counterparts, status);
      // An old number stands inside, with its exact 2010 counterpart outside.
      outside = matched && status == 0 ? counterparts[0] : none;
      inside = number;
      break;
    }
  }
  // The status of the single lookup that ran; 999 for an empty or unknown number.
  return status;
}

int CSearchItem::FormatNumber(int year, std::string_view number, std::string& out) const {
  std::string outside;
  std::string inside;
  const int status = GetNumberPair(year, number, outside, inside);
  // With outside "12" and inside "-" this gives " 12(  -)"; longer texts are not cut.
  out = Pad3(outside) + "(" + Pad3(inside) + ")";
  return status;
}

int CSearchItem::FormatNumberName(int year, std::string_view number, std::string_view name,
                                  std::string& out) const {
  const int status = FormatNumber(year, number, out);
  out += ' ';
  out += name;
  return status;
}

int CSearchItem::ListBefore2010Numbers(std::string_view number, Counterparts& out) {
  // ListBefore2010Numbers keys on the 2010 number, and ListFrom2010Numbers keys on the old number.
  return ListCounterparts(kNewerField, kOlderField, number, out);
}

int CSearchItem::ListFrom2010Numbers(std::string_view number, Counterparts& out) {
  return ListCounterparts(kOlderField, kNewerField, number, out);
}

// The counterparts of a number through "relation.csv"; each record read marks its comment,
// so the print can list the comments met.
int CSearchItem::ListCounterparts(int keyField, int outField, std::string_view number,
                                  Counterparts& out) {
  Fill(out, kNone);
  int comment = -1;
  if (number.empty()) {
    return comment;
  }
  std::size_t found = 0;
  for (int record = m_mstRelation.Find(keyField, number); record >= 0 && found < out.size();
       record = m_mstRelation.FindNext(keyField, record)) {
    const std::string_view counterpart = m_mstRelation.CellView(outField, record);
    // Unlike LookUp, a record with an empty counterpart is skipped entirely, and its comment is
    // neither read nor marked.
    if (counterpart.empty()) {
      continue;
    }
    out[found++] = std::string(counterpart);
    // The result is the comment of the last record that was used; AtoI may give 0 or less. Comment
    // N selects record N-1 of m_mstComment, and that selection stays until ClearConditions clears
    // it, which is why this method is not const.
    comment = platform::AtoI(m_mstRelation.CellView(kCommentField, record));
    if (comment > 0) {
      m_mstComment.SetSelected(comment - 1, 1);
    }
  }
  return comment;
}
