#pragma once
// The base of every report builder: the paper size and the document it owns.

#include <cstdint>
#include <memory>
#include <string>

namespace BalanceBusiness {

class PDF_Element_I;

class PDF_BuilderBase_C {
 public:
  enum PaperSize_E : uint32_t {
    A4 = 0,
  };

  explicit PDF_BuilderBase_C(PaperSize_E paperSize);
  virtual ~PDF_BuilderBase_C();
  PDF_BuilderBase_C(const PDF_BuilderBase_C&) = delete;
  PDF_BuilderBase_C& operator=(const PDF_BuilderBase_C&) = delete;

  // Builds the whole report and saves it at the path.
  [[nodiscard]] virtual bool GeneratePdfFile(const std::string& path) = 0;

 protected:
  PaperSize_E m_paperSize;
  std::unique_ptr<PDF_Element_I> m_pdfDoc;
};

}  // namespace BalanceBusiness
