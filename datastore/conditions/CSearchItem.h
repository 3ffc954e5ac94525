#pragma once
// The search and extraction conditions of one data set together with the eleven code tables
// of its data year. It also answers every question about substance numbers across the three
// numbering eras of the register (before 2010, 2010 to 2022, from 2023).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/masters/CSearchTypeMaster.h"

class CSearchItem {
 public:
  // Up to three counterparts of a substance number in another numbering era.
  using Counterparts = std::array<std::string, 3>;

  // Statuses the conversions make besides the codes of the correspondence tables.
  static constexpr int kStatusNotFound = 999;   // no record has the number
  static constexpr int kStatusNoTwoStep = 998;  // no two-step conversion applies

  CSearchItem() = default;
  virtual ~CSearchItem() = default;

  // Stores the year and loads the eleven tables from "csvfiles" beside the program.
  // Throws CCsvfileFormatException as the table loaders do.
  void LoadMasters(const std::string& year);
  // Clears every list condition (prefectures and municipalities keep their selection), the
  // text lists and both employee bounds.
  void ClearConditions();

  // Area codes from the prefecture and municipality names. This form gives the whole
  // prefecture code and the last three characters of the municipality's code, "999" for a
  // municipality name that no record of the prefecture has.
  virtual void GetAreaCode(std::string_view prefName, std::string_view cityName,
                           std::string& prefCode, std::string& cityCode) const;
  // The form the import and the export store per facility: the first two characters of the
  // prefecture code and characters three to five of the municipality code; the municipality
  // code stays empty when no record matches.
  virtual void GetAreaCodeFixed(std::string_view prefName, std::string_view cityName,
                                std::string& prefCode, std::string& cityCode) const;

  // The code (field 0) of the first record whose name (field 1) equals `name`; "99999" when
  // there is none.
  virtual std::string GetSubmitCode(std::string_view name) const;
  virtual std::string GetNoticeCode(std::string_view name) const;
  virtual std::string GetIndustryCode(std::string_view name) const;
  virtual std::string GetChemCode(std::string_view name) const;

  // Counterparts through "relation.csv" with comment marking: the old-list numbers of a
  // number of the 2010 list, and the 2010-list numbers of an old-list number. The result is
  // the last comment number read, -1 when none.
  virtual int ListBefore2010Numbers(std::string_view number, Counterparts& out);
  virtual int ListFrom2010Numbers(std::string_view number, Counterparts& out);

  // Direct lookups through one correspondence table; true when some record had the number
  // as key. Outputs "-" where nothing was found; status 999 when no record matched.
  virtual bool MapFrom2010ToBefore2010(std::string_view number, Counterparts& out,
                                       int& status) const;
  virtual bool MapBefore2010ToFrom2010(std::string_view number, Counterparts& out,
                                       int& status) const;
  virtual bool MapFrom2023ToFrom2010(std::string_view number, Counterparts& out, int& status) const;
  virtual bool MapFrom2010ToFrom2023(std::string_view number, Counterparts& out, int& status) const;
  // Two-step conversions between the old list and the 2023 list through the 2010 list.
  virtual void MapFrom2023ToBefore2010(std::string_view number, Counterparts& out,
                                       int& status) const;
  virtual void MapBefore2010ToFrom2023(std::string_view number, Counterparts& out,
                                       int& status) const;

  // The status of one conversion: direction 0 2023 to 2010, 1 2023 to old, 2 2010 to 2023,
  // 3 2010 to old, 4 old to 2023, 5 old to 2010; 999 when nothing ran.
  int GetConversionStatus(std::string_view number, int direction) const;
  // Correspondence class of a number of year `yearOfNumber` in year `otherYear`: 0 no
  // counterpart, 1 the same substance, 2 not comparable, 3 comparable.
  int GetCorrespondence(int yearOfNumber, int otherYear, std::string_view number) const;
  // The number's counterparts in the target year's list; false (outputs "0") when both years
  // lie in the same era.
  bool ConvertNumber(int yearOfNumber, int targetYear, std::string_view number,
                     Counterparts& out) const;

  // A number of data year `year` with its counterpart of the other era, as the program shows
  // them: the newer era's number outside the brackets and the older one's inside, "-" for a
  // counterpart that is missing or not of status 0; a 2010-era number that the table does not
  // know stands outside. The result is the lookup's status.
  int GetNumberPair(int year, std::string_view number, std::string& outside,
                    std::string& inside) const;
  // The pair as "%3s(%3s)": "%3s(  -)" or "  -(%3s)" without a counterpart.
  int FormatNumber(int year, std::string_view number, std::string& out) const;
  // The same followed by a blank and the name.
  int FormatNumberName(int year, std::string_view number, std::string_view name,
                       std::string& out) const;

  std::string m_strYear;
  CSearchTypeMaster m_mstSubmit;
  CSearchTypeMaster m_mstNotice;
  CSearchTypeMaster m_mstChem;
  CSearchTypeMaster m_mstIndustry;
  CSearchTypeMaster m_mstPref;
  CSearchTypeMaster m_mstCity;
  CSearchTypeMaster m_mstDisposal;
  CSearchTypeMaster m_mstWaste;
  CSearchTypeMaster m_mstRelation;
  CSearchTypeMaster m_mstRelation2;
  CSearchTypeMaster m_mstComment;
  std::vector<std::string> m_arrRefNo;      // 整理番号, upper case
  std::vector<std::string> m_arrCompany;    // 事業者名称
  std::vector<std::string> m_arrPlantName;  // 事業所名称
  std::vector<std::string> m_arrZip;        // 郵便番号, at most 7 characters each
  std::vector<std::string> m_arrAddress;    // 事業所所在地
  std::vector<std::string> m_arrWater;      // 排出先水域名
  std::vector<std::string> m_arrSewage;     // 終末処理施設
  int m_nEmployeeMin = -1;                  // 従業員数, -1 for no bound
  int m_nEmployeeMax = -1;

 private:
  int ListCounterparts(int keyField, int outField, std::string_view number, Counterparts& out);
};
