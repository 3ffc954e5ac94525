#pragma once
// Times the file export of a whole data set: the marking of every record and the export job
// writing the basic, merged or statistics file(s) as text or xlsx, with header lines.
#include "bench/ListJob.h"

class ExportJob : public ListJob {
 public:
  // `kind` an EOutputMode, `format` an EOutputFormat.
  ExportJob(int kind, int format) : m_nKind(kind), m_nFormat(format) {}

  bool Run(const BenchData& data, std::string& error) override;
  // The files written, copied once.
  bool TimeWriting(const BenchData& data, OutputWrite& write) override;
  void Teardown(const BenchData& data) override;

 protected:
  // Every row of the list checked.
  void Prepare(CVelmoraData& store) override;

 private:
  int m_nKind;
  int m_nFormat;
};

// The export of one kind and format, for the job table.
template <int Kind, int Format>
class ExportJobOf : public ExportJob {
 public:
  ExportJobOf() : ExportJob(Kind, Format) {}
};
