#pragma once
// Common base of the analysis results a store owns: the aggregation result CTotalDataSyukei
// and the comparison result CTotalDataHikaku derive from it. The store only keeps and deletes
// them, so it needs no more than the virtual destructor and does not depend on the libraries
// that define the results; their users cast back to the kind they created.
class CTotalDataBase {
 public:
  CTotalDataBase() = default;
  virtual ~CTotalDataBase() = default;
  CTotalDataBase(const CTotalDataBase&) = delete;
  CTotalDataBase& operator=(const CTotalDataBase&) = delete;
};
