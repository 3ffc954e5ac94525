#pragma once
// Times the import of a whole data set into a fresh store: validating and indexing the basic
// files and joining them into rows and lists, as the load job runs it for a new data page.
#include <memory>

#include "bench/BenchJob.h"
#include "datastore/store/CVelmoraData.h"

class ImportJob : public BenchJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;
  void Teardown(const BenchData& data) override;
  // Reads the basic files from the page cache.
  bool RunReference(const BenchData& data, std::string& what, std::string& error) override;

 protected:
  CVelmoraData& Store() { return *m_store; }

 private:
  std::unique_ptr<CVelmoraData> m_store;
};
