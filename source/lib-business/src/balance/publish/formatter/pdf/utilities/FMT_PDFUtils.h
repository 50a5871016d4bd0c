#pragma once
// The drawing primitives of the PDF reports: millimetre coordinates from an origin,
// y upwards, turned into libharu page calls. This is the only code that calls libharu's
// page functions. Every operation brackets its calls in GSave/GRestore, so no colour,
// width or font leaks into the next one; every text is made valid UTF-8 before libharu
// sees it; and once the document has failed (its first libharu error) nothing more is
// drawn or measured.
//
// One thread at a time uses a drawing object (the publishing channel writing the
// report). It owns nothing: the page, the error state and the recorder are borrowed.

#include <hpdf.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "balance/publish/formatter/pdf/utilities/FMT_PDFTextArea.h"
#include "balance/publish/formatter/pdf/utilities/PDFColor.h"

namespace BalanceBusiness {

// Millimetres to points, everywhere in the reports. Close to but not 72 / 25.4: the
// layout's positions follow from this factor, so it stays.
inline constexpr float kPdfPointsPerMm = 2.8346477f;

// The first libharu error of a document. libharu's error state is sticky: after an
// error no page can be added and the save fails, so the first one decides the report.
struct PDF_ErrorState_ST {
  unsigned long errorNo{0};
  unsigned long detailNo{0};
  // Set around a call whose failure the caller reports and clears itself (a font load).
  bool expected{false};
  [[nodiscard]] bool failed() const { return errorNo != 0; }
};

// libharu's error callback; user_data is the document's PDF_ErrorState_ST. Records the
// first error and logs it once at FAIL; later errors of the document are ignored.
void error_handler(HPDF_STATUS error_no, HPDF_STATUS detail_no, void* user_data);

// One libharu page call made by a drawing operation.
struct FMT_PDFDrawCall_ST {
  std::string operation;    // the page function without "HPDF_Page_" ("Rectangle"), or "AddPage"
  std::vector<float> args;  // positions, lengths and line widths in points, angles in degrees
  std::string text;         // what TextOut and ShowText were given
  std::string face;         // the font and size of the operation's last SetFontAndSize
  float size{0.0f};
  PDFColor_C colour;        // the operation's last SetRGBFill or SetRGBStroke
  HPDF_Page page{nullptr};  // the page drawn on (for AddPage: the new page)
};

// Gets every drawing call (not the measuring ones); tests keep them as call logs.
class FMT_PDFDrawRecorder_I {
 public:
  virtual ~FMT_PDFDrawRecorder_I() = default;
  virtual void onDrawCall(const FMT_PDFDrawCall_ST& call) = 0;
};

class FMT_PDFUtils_C {
 public:
  FMT_PDFUtils_C() = default;
  explicit FMT_PDFUtils_C(const HPDF_Point& origin) : m_origin(origin) {}

  // An A4 portrait page added to the document, not selected; null once it failed.
  HPDF_Page addA4Page(HPDF_Doc& doc);
  void setWorkingPage(HPDF_Page page) { m_page = page; }
  HPDF_Page getWorkingPage() const { return m_page; }

  void drawSolidRect(float x, float y, float width, float height, const PDFColor_C& colour);
  // Nothing for fewer than three points.
  void drawSolidPolygon(const std::vector<HPDF_Point>& points, const PDFColor_C& colour);
  void drawSolidSector(const HPDF_Point& centre, float outerRadius, float innerRadius, float startAngle, float endAngle,
                       const PDFColor_C& colour);
  // A pie of slices clockwise from the top with a hole of the centre colour; nothing at
  // all when the two lists differ in length.
  void drawSolidRing(const std::vector<double>& percentages, const std::vector<PDFColor_C>& colours,
                     const HPDF_Point& centre, float outerRadius, float innerRadius, const PDFColor_C& centreColour);
  void drawText(const FMT_PDFTextArea_C& area, HPDF_Font font, float size, const PDFColor_C& colour);
  void drawTexts(std::vector<FMT_PDFTextArea_C> areas, HPDF_Font font, float size, const PDFColor_C& colour);
  // Turned 90 degrees counter-clockwise: the text runs upwards from its position.
  void drawVerticalText(const FMT_PDFTextArea_C& area, HPDF_Font font, float size, const PDFColor_C& colour);

  // Measuring, in millimetres; a null text measures as an empty one.
  float calculateTextRightAlignmentStartPosition(const char* text, HPDF_Font font, float size, float rightEdge);
  float calculateTextCenterAlignmentStartPosition(const char* text, HPDF_Font font, float size, float centre);
  float getTextWidth(const char* text, HPDF_Font font, float size);
  // Shortens a text wider than maxWidth (mm) by whole characters and ends it in "...",
  // the whole no wider than maxWidth ("..." alone when even that does not fit).
  // Returns whether it shortened the text.
  bool truncateText(std::string& text, float maxWidth, HPDF_Font font, float size);

  void drawLine(const HPDF_Point& start, const HPDF_Point& end, const PDFColor_C& colour, float lineWidth);
  // An open polyline; an empty list strokes nothing.
  void drawContinuedLines(const std::vector<HPDF_Point>& points, const PDFColor_C& colour, float lineWidth);

  void setErrorState(const PDF_ErrorState_ST* state) { m_error = state; }
  // The face a text with Chinese, Japanese or Korean characters is drawn and measured
  // in, whole, instead of the one asked for (whose glyphs those would be empty): asked
  // for with each such text (so only a report that needs the large face embeds it, and
  // the face can note the glyphs the text uses); a null face keeps the one asked for.
  using EastAsianFace = std::function<HPDF_Font(std::string_view text)>;
  void setEastAsianFace(EastAsianFace face) { m_eastAsian = std::move(face); }
  void setRecorder(FMT_PDFDrawRecorder_I* recorder) { m_recorder = recorder; }

 private:
  bool ready() const { return m_page != nullptr && (m_error == nullptr || !m_error->failed()); }
  float px(float x) const { return (m_origin.x + x) * kPdfPointsPerMm; }
  float py(float y) const { return (m_origin.y + y) * kPdfPointsPerMm; }
  // Width in points of a valid text in the working page's font (inside the caller's
  // bracket).
  float measure(const std::string& text);
  float measureMm(const char* text, HPDF_Font font, float size);
  // The face for a valid text: the East Asian one when it needs it and there is one.
  HPDF_Font faceFor(std::string_view text, HPDF_Font font);

  // The page calls of the drawing operations, each noted for the recorder.
  void gsave();
  void grestore();
  void setFill(const PDFColor_C& colour);
  void setStroke(const PDFColor_C& colour);
  void setLineWidth(float points);
  void setFont(HPDF_Font font, float size);
  void note(const char* operation, std::initializer_list<float> args, const std::string& text = {});

  HPDF_Point m_origin{0.0f, 0.0f};
  HPDF_Page m_page{nullptr};                   // not owned
  const PDF_ErrorState_ST* m_error{nullptr};   // the document's, not owned
  FMT_PDFDrawRecorder_I* m_recorder{nullptr};  // not owned, may be null
  EastAsianFace m_eastAsian;
  // What the calls of the running operation set, for the recorder.
  std::string m_face;
  float m_size{0.0f};
  PDFColor_C m_colour;
};

}  // namespace BalanceBusiness
