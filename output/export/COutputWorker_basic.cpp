// The export of the basic files: the marked records' lines as the loaded files hold them.
#include <algorithm>

#include "datastore/store/CVelmoraData.h"
#include "output/export/COutputWorker.h"
#include "output/export/export_file_lines.h"
#include "output/export/export_headers.h"

// The main-sheet file always; the attachment and industries files when the request asks for
// them.
void COutputWorker::OpenBasicFiles() {
  m_pPlantFile = &OpenOutput(m_request.m_szPath[0]);
  m_nTotal = m_request.m_nPlantCount;
  if (WritesAttachmentFiles(m_request)) {
    m_pMatterFile = &OpenOutput(m_request.m_szPath[1]);
    m_pIndustryFile = &OpenOutput(m_request.m_szPath[2]);
    m_nTotal += m_request.m_nMatterCount + m_request.m_nIndustryCount;
  }
  if (m_request.m_bHeader != 1) {
    return;
  }
  WriteRecord(*m_pPlantFile, PlantHeader(m_bNewFormat));
  if (m_pMatterFile != nullptr) {
    // The layout of the first attachment record stands for the whole file.
    const bool fifteenColumns = m_store.GetMatterIndexValue(MATTERIDX_COLUMNS, 0) == 15;
    WriteRecord(*m_pMatterFile, MatterHeader(fifteenColumns, m_bNewFormat));
  }
  if (m_pIndustryFile != nullptr) {
    WriteRecord(*m_pIndustryFile, IndustryHeader());
  }
}

void COutputWorker::WritePlantLine(int plantRecord) {
  m_store.ReadPlantLine(plantRecord, m_line);
  CountRead(m_line);
  WriteBasicLine(*m_pPlantFile, m_line);
  StepProgress();
}

void COutputWorker::WriteMatterLine(int matterRecord) {
  m_store.ReadMatterLine(matterRecord, m_line);
  CountRead(m_line);
  WriteBasicLine(*m_pMatterFile, m_line);
  StepProgress();
}

void COutputWorker::WriteIndustryLine(int industryRecord) {
  m_store.ReadIndustryLine(industryRecord, m_line);
  CountRead(m_line);
  WriteBasicLine(*m_pIndustryFile, m_line);
  m_bIndustryWritten = true;
  StepProgress();
}

// An industries file is left only when it holds an industry line, header or not.
void COutputWorker::DropIndustryFileWithoutLines() {
  if (m_pIndustryFile == nullptr || m_bIndustryWritten) {
    return;
  }
  m_pIndustryFile->Discard();
  m_droppedPath = m_pIndustryFile->GetPath();
  std::erase_if(m_files, [this](const std::unique_ptr<COutputFile>& file) {
    return file.get() == m_pIndustryFile;
  });
  m_pIndustryFile = nullptr;
}

// Records in the order of their files' indexes: reference-number order.
void COutputWorker::OutputBasic() {
  OpenBasicFiles();
  for (int record = 0; record < m_store.GetPlantCount(); ++record) {
    m_store.ThrowIfCancelled();
    if (m_store.GetPlantIndexValue(PLANTIDX_SELECTED, record) != 0) {
      WritePlantLine(record);
    }
  }
  if (m_pMatterFile != nullptr) {
    for (int record = 0; record < m_store.GetMatterCount(); ++record) {
      m_store.ThrowIfCancelled();
      if (m_store.GetMatterIndexValue(MATTERIDX_SELECTED, record) != 0) {
        WriteMatterLine(record);
      }
    }
  }
  if (m_pIndustryFile != nullptr) {
    for (int record = 0; record < m_store.GetIndustryCount(); ++record) {
      m_store.ThrowIfCancelled();
      if (m_store.GetIndustryIndexValue(INDUSTRYIDX_SELECTED, record) != 0) {
        WriteIndustryLine(record);
      }
    }
  }
  DropIndustryFileWithoutLines();
}

// Records in the order of the page's list: each facility's main-sheet line and industry
// lines once, where its first checked row stands, the attachment lines in list order.
void COutputWorker::OutputBasicInListOrder() {
  OpenBasicFiles();
  std::vector<char> plantWritten(static_cast<std::size_t>(std::max(0, m_store.GetPlantCount())));
  auto writePlantOnce = [&](int row) {
    const int plant = m_store.GetRowValue(ROW_PLANT_REC, row);
    if (plant < 0 || plant >= static_cast<int>(plantWritten.size()) || plantWritten[plant]) {
      return;
    }
    plantWritten[plant] = 1;
    WritePlantLine(plant);
    if (m_pIndustryFile != nullptr) {
      const int first = m_store.GetRowValue(ROW_FIRST_INDUSTRY, row);
      const int count = m_store.GetRowValue(ROW_INDUSTRY_COUNT, row);
      for (int industry = 0; industry < count; ++industry) {
        WriteIndustryLine(first + industry);
      }
    }
  };

  if (m_pMatterFile == nullptr && m_pIndustryFile == nullptr) {
    // The main sheet alone is asked for from the facility list: its order on the screen is
    // the facility list's, which the row list need not share.
    for (int entry = 0; entry < m_store.GetPlantListCount(); ++entry) {
      m_store.ThrowIfCancelled();
      const int row = m_store.GetPlantListValue(LIST_ROW, entry);
      const int plant = m_store.GetRowValue(ROW_PLANT_REC, row);
      if (m_store.GetPlantIndexValue(PLANTIDX_SELECTED, plant) != 0) {
        writePlantOnce(row);
      }
    }
  } else {
    for (int entry = 0; entry < m_store.GetRowListCount(); ++entry) {
      m_store.ThrowIfCancelled();
      if (m_store.GetRowListValue(LIST_CHECKED, entry) == 0) {
        continue;
      }
      const int row = m_store.GetRowListValue(LIST_ROW, entry);
      writePlantOnce(row);
      if (m_pMatterFile != nullptr) {
        WriteMatterLine(m_store.GetRowValue(ROW_MATTER_REC, row));
      }
    }
  }
  DropIndustryFileWithoutLines();
}
