/*
 * Each drawing operation takes the same path: it returns at once unless ready() agrees, saves the
 * graphics state, sets colour, width or font, builds a path or text, paints it and restores the
 * state. The small wrappers and note() report those steps to the recorder with the very numbers
 * libharu was given. A page has to be selected with setWorkingPage first, since addA4Page only
 * returns the new one. Texts are repaired and then given a face by faceFor for drawing and
 * measuring alike, so a measured width belongs to the text as it will appear. Measuring sets its
 * font inside a save and restore of its own, which is not recorded.
 */
#include "balance/publish/formatter/pdf/utilities/FMT_PDFUtils.h"

#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/pdf/utilities/FMT_PDFUtils";
constexpr const char* kEllipsis = "...";
// The cosine of 90 degrees in single precision, not quite 0: the quarter-turn text
// matrix of the layout keeps it.
constexpr float kVerticalCos = 3.1391647e-07f;
}  // namespace

void error_handler(HPDF_STATUS error_no, HPDF_STATUS detail_no, void* user_data) {
  auto* state = static_cast<PDF_ErrorState_ST*>(user_data);
  if (state == nullptr || state->expected || state->failed()) return;
  // failed() tests for a non-zero number, so an error reported as 0 is stored as
  // HPDF_INVALID_DOCUMENT; stored as 0 it would not stop the drawing, and a later error would take
  // its place. The log line still shows the number libharu gave.
  state->errorNo = error_no != 0 ? error_no : HPDF_INVALID_DOCUMENT;
  state->detailNo = detail_no;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                               "PDF library error 0x%04lX, detail %lu: the report fails",
                               static_cast<unsigned long>(error_no), static_cast<unsigned long>(detail_no));
}

HPDF_Page FMT_PDFUtils_C::addA4Page(HPDF_Doc& doc) {
  if (doc == nullptr || (m_error != nullptr && m_error->failed())) return nullptr;
  HPDF_Page page = HPDF_AddPage(doc);
  if (page == nullptr) return nullptr;
  (void)HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  // Filled in by hand because note() would report m_page, which is still the page selected before.
  // The size is read back from the page after it was set, so the record holds points.
  if (m_recorder != nullptr) {
    FMT_PDFDrawCall_ST call;
    call.operation = "AddPage";
    call.args = {HPDF_Page_GetWidth(page), HPDF_Page_GetHeight(page)};
    call.page = page;
    m_recorder->onDrawCall(call);
  }
  return page;
}

void FMT_PDFUtils_C::drawSolidRect(float x, float y, float width, float height, const PDFColor_C& colour) {
  if (!ready()) return;
  gsave();
  setFill(colour);
  // The origin shifts positions but not lengths, so width and height are only scaled. With the
  // origin at 10 mm, x = 5 and width = 30 become about 42.52 and 85.04 points.
  const float args[] = {px(x), py(y), width * kPdfPointsPerMm, height * kPdfPointsPerMm};
  (void)HPDF_Page_Rectangle(m_page, args[0], args[1], args[2], args[3]);
  note("Rectangle", {args[0], args[1], args[2], args[3]});
  (void)HPDF_Page_Fill(m_page);
  note("Fill", {});
  grestore();
}

void FMT_PDFUtils_C::drawSolidPolygon(const std::vector<HPDF_Point>& points, const PDFColor_C& colour) {
  if (points.size() < 3 || !ready()) return;
  gsave();
  setFill(colour);
  // Filling closes an open path by itself, so the loop does not go back to the first point.
  for (size_t i = 0; i < points.size(); ++i) {
    const float x = px(points[i].x);
    const float y = py(points[i].y);
    if (i == 0) {
      (void)HPDF_Page_MoveTo(m_page, x, y);
      note("MoveTo", {x, y});
    } else {
      (void)HPDF_Page_LineTo(m_page, x, y);
      note("LineTo", {x, y});
    }
  }
  (void)HPDF_Page_Fill(m_page);
  note("Fill", {});
  grestore();
}

void FMT_PDFUtils_C::drawSolidSector(const HPDF_Point& centre, float outerRadius, float innerRadius, float startAngle,
                                     float endAngle, const PDFColor_C& colour) {
  if (!ready()) return;
  gsave();
  setStroke(colour);
  // The sector is one thick arc, not a filled outline: the line is as wide as the band and runs
  // along its middle. For radii 30 and 20 mm the width is 10 mm and the arc's radius 25 mm, which
  // covers 20 to 30 mm.
  setLineWidth((outerRadius - innerRadius) * kPdfPointsPerMm);
  const float x = px(centre.x);
  const float y = py(centre.y);
  const float radius = (outerRadius + innerRadius) * 0.5f * kPdfPointsPerMm;
  (void)HPDF_Page_Arc(m_page, x, y, radius, startAngle, endAngle);
  note("Arc", {x, y, radius, startAngle, endAngle});
  (void)HPDF_Page_Stroke(m_page);
  note("Stroke", {});
  grestore();
}

void FMT_PDFUtils_C::drawSolidRing(const std::vector<double>& percentages, const std::vector<PDFColor_C>& colours,
                                   const HPDF_Point& centre, float outerRadius, float innerRadius,
                                   const PDFColor_C& centreColour) {
  if (percentages.size() != colours.size() || !ready()) return;
  gsave();
  const float cx = px(centre.x);
  const float cy = py(centre.y);
  const float outer = outerRadius * kPdfPointsPerMm;
  const float inner = innerRadius * kPdfPointsPerMm;
  float start = 0.0f;
  HPDF_Point edge{cx, cy + outer};  // the top of the circle, where libharu's 0 degrees lie
  // Each slice is a wedge filled on its own: centre, starting edge, arc, back to the centre.
  // Shares of 25, 50 and 25 give arcs of 0 to 90, 90 to 270 and 270 to 360 degrees.
  for (size_t i = 0; i < percentages.size(); ++i) {
    setFill(colours[i]);
    (void)HPDF_Page_MoveTo(m_page, cx, cy);
    note("MoveTo", {cx, cy});
    (void)HPDF_Page_LineTo(m_page, edge.x, edge.y);
    note("LineTo", {edge.x, edge.y});
    float end = static_cast<float>(percentages[i] * 360 / 100) + start;
    // Shares that add up to slightly more than 100, for instance by rounding, would otherwise run
    // past the top and over the first slice.
    if (end > 360.0f) end = 360.0f;
    // A full turn is a libharu error (and would close the circle): stop just short.
    if (end - start >= 360.0f) end = static_cast<float>(static_cast<double>(start) + 359.999);
    (void)HPDF_Page_Arc(m_page, cx, cy, outer, start, end);
    note("Arc", {cx, cy, outer, start, end});
    // The next slice starts at the point where libharu really ended this arc, so neighbours share
    // the same edge point. It has to be read before the line to the centre moves the current
    // position.
    edge = HPDF_Page_GetCurrentPos(m_page);
    (void)HPDF_Page_LineTo(m_page, cx, cy);
    note("LineTo", {cx, cy});
    (void)HPDF_Page_Fill(m_page);
    note("Fill", {});
    start = end;
  }
  // The hole is a disc painted over the inner part of the wedges, so it must come last, and it
  // hides whatever lay beneath instead of letting it show through.
  setFill(centreColour);
  (void)HPDF_Page_Circle(m_page, cx, cy, inner);
  note("Circle", {cx, cy, inner});
  (void)HPDF_Page_Fill(m_page);
  note("Fill", {});
  grestore();
}

void FMT_PDFUtils_C::drawText(const FMT_PDFTextArea_C& area, HPDF_Font font, float size, const PDFColor_C& colour) {
  if (!ready()) return;
  const std::string text = PDF_ValidUtf8(area.getText());
  gsave();
  setFill(colour);
  setFont(faceFor(text, font), size);
  (void)HPDF_Page_BeginText(m_page);
  note("BeginText", {});
  const float x = px(area.getPosition().x);
  const float y = py(area.getPosition().y);
  (void)HPDF_Page_TextOut(m_page, x, y, text.c_str());
  note("TextOut", {x, y}, text);
  (void)HPDF_Page_EndText(m_page);
  note("EndText", {});
  grestore();
}

void FMT_PDFUtils_C::drawTexts(std::vector<FMT_PDFTextArea_C> areas, HPDF_Font font, float size,
                               const PDFColor_C& colour) {
  if (!ready()) return;
  gsave();
  setFill(colour);
  // The first text's face is set before the text object begins, so the loop has nothing to switch
  // for it. An empty list falls back to the given font and yields a text object without content.
  HPDF_Font current = areas.empty() ? font : faceFor(PDF_ValidUtf8(areas.front().getText()), font);
  setFont(current, size);
  (void)HPDF_Page_BeginText(m_page);
  note("BeginText", {});
  for (const FMT_PDFTextArea_C& area : areas) {
    const float x = px(area.getPosition().x);
    const float y = py(area.getPosition().y);
    const std::string text = PDF_ValidUtf8(area.getText());
    // The font stays set from one text to the next, so it changes only where the face differs, and
    // it must also change back. Texts needing faces A, B, B, A set the font three times, counting
    // the one before the loop.
    if (HPDF_Font face = faceFor(text, font); face != current) {
      current = face;
      setFont(current, size);
    }
    (void)HPDF_Page_TextOut(m_page, x, y, text.c_str());
    note("TextOut", {x, y}, text);
  }
  (void)HPDF_Page_EndText(m_page);
  note("EndText", {});
  grestore();
}

void FMT_PDFUtils_C::drawVerticalText(const FMT_PDFTextArea_C& area, HPDF_Font font, float size,
                                      const PDFColor_C& colour) {
  if (!ready()) return;
  const std::string text = PDF_ValidUtf8(area.getText());
  gsave();
  setFill(colour);
  setFont(faceFor(text, font), size);
  (void)HPDF_Page_BeginText(m_page);
  note("BeginText", {});
  // The position becomes the last two numbers of the text matrix, so ShowText needs none of its
  // own. The first pair (about 0, 1) makes the text advance upwards, and the second (-1, about 0)
  // points the tops of the letters to the left.
  const float x = px(area.getPosition().x);
  const float y = py(area.getPosition().y);
  (void)HPDF_Page_SetTextMatrix(m_page, kVerticalCos, 1.0f, -1.0f, kVerticalCos, x, y);
  note("SetTextMatrix", {kVerticalCos, 1.0f, -1.0f, kVerticalCos, x, y});
  (void)HPDF_Page_ShowText(m_page, text.c_str());
  note("ShowText", {}, text);
  (void)HPDF_Page_EndText(m_page);
  note("EndText", {});
  grestore();
}

float FMT_PDFUtils_C::calculateTextRightAlignmentStartPosition(const char* text, HPDF_Font font, float size,
                                                               float rightEdge) {
  // A text 20 mm wide with its right edge at 190 starts at 170. When nothing can be measured the
  // width is 0 and the edge itself comes back.
  return rightEdge - measureMm(text, font, size);
}

float FMT_PDFUtils_C::calculateTextCenterAlignmentStartPosition(const char* text, HPDF_Font font, float size,
                                                                float centre) {
  // Half the width goes to each side: a text 20 mm wide centred on 105 starts at 95.
  return centre - 0.5f * measureMm(text, font, size);
}

float FMT_PDFUtils_C::getTextWidth(const char* text, HPDF_Font font, float size) { return measureMm(text, font, size); }

bool FMT_PDFUtils_C::truncateText(std::string& text, float maxWidth, HPDF_Font font, float size) {
  if (!ready()) return false;
  // The work is done on a repaired copy. A text that fits is left exactly as the caller passed it,
  // repaired or not, because drawing repairs it again.
  std::string cut = PDF_ValidUtf8(text);
  const float maximum = maxWidth * kPdfPointsPerMm;
  // Each candidate in the face it is drawn in: a cut may leave its East Asian
  // characters behind.
  auto width = [&](const std::string& candidate) {
    (void)HPDF_Page_SetFontAndSize(m_page, faceFor(candidate, font), size);
    return measure(candidate);
  };
  (void)HPDF_Page_GSave(m_page);
  // The text is tried first without the dots: with room for 40 mm, a text of 39 stays whole
  // although the dots would push it over. One save covers all the candidates, so both ways out
  // have to restore, or the measuring font would stay on the page.
  if (width(cut) <= maximum) {
    (void)HPDF_Page_GRestore(m_page);
    return false;
  }
  while (!cut.empty() && width(cut + kEllipsis) > maximum) cut.erase(PDF_Utf8LastCharStart(cut));
  (void)HPDF_Page_GRestore(m_page);
  text = cut + kEllipsis;
  return true;
}

void FMT_PDFUtils_C::drawLine(const HPDF_Point& start, const HPDF_Point& end, const PDFColor_C& colour,
                              float lineWidth) {
  if (!ready()) return;
  gsave();
  setStroke(colour);
  setLineWidth(lineWidth * kPdfPointsPerMm);
  const float x1 = px(start.x);
  const float y1 = py(start.y);
  const float x2 = px(end.x);
  const float y2 = py(end.y);
  (void)HPDF_Page_MoveTo(m_page, x1, y1);
  note("MoveTo", {x1, y1});
  (void)HPDF_Page_LineTo(m_page, x2, y2);
  note("LineTo", {x2, y2});
  (void)HPDF_Page_Stroke(m_page);
  note("Stroke", {});
  grestore();
}

void FMT_PDFUtils_C::drawContinuedLines(const std::vector<HPDF_Point>& points, const PDFColor_C& colour,
                                        float lineWidth) {
  if (!ready()) return;
  gsave();
  setStroke(colour);
  setLineWidth(lineWidth * kPdfPointsPerMm);
  // An empty list still saves, sets colour and width and restores, but it builds no path, so there
  // is nothing to stroke.
  if (!points.empty()) {
    // All points go into one path with a single stroke at the end, so the segments are joined at
    // the corners instead of being separate lines.
    for (size_t i = 0; i < points.size(); ++i) {
      const float x = px(points[i].x);
      const float y = py(points[i].y);
      if (i == 0) {
        (void)HPDF_Page_MoveTo(m_page, x, y);
        note("MoveTo", {x, y});
      } else {
        (void)HPDF_Page_LineTo(m_page, x, y);
        note("LineTo", {x, y});
      }
    }
    (void)HPDF_Page_Stroke(m_page);
    note("Stroke", {});
  }
  grestore();
}

float FMT_PDFUtils_C::measure(const std::string& text) { return HPDF_Page_TextWidth(m_page, text.c_str()); }

float FMT_PDFUtils_C::measureMm(const char* text, HPDF_Font font, float size) {
  if (!ready()) return 0.0f;
  const std::string_view given = text != nullptr ? text : "";
  // The wrapping measures pieces of texts made valid already: those are measured as
  // they stand, without a copy.
  std::string valid;
  if (!PDF_IsValidUtf8(given)) valid = PDF_ValidUtf8(given);
  // valid stays empty when the text needed no repair. given views a whole C string, so its data()
  // ends with the null character that libharu relies on.
  const char* measured = valid.empty() ? given.data() : valid.c_str();
  (void)HPDF_Page_GSave(m_page);
  (void)HPDF_Page_SetFontAndSize(m_page, faceFor(measured, font), size);
  // Read before the restore, which brings back the page's previous font.
  const float width = HPDF_Page_TextWidth(m_page, measured);
  (void)HPDF_Page_GRestore(m_page);
  return width / kPdfPointsPerMm;
}

HPDF_Font FMT_PDFUtils_C::faceFor(std::string_view text, HPDF_Font font) {
  // An unset function is tested first, since calling it would throw. Measuring comes through here
  // too, so the function is also asked about shortened candidates that are never drawn.
  if (!m_eastAsian || !PDF_HasEastAsian(text)) return font;
  HPDF_Font face = m_eastAsian(text);
  return face != nullptr ? face : font;
}

void FMT_PDFUtils_C::gsave() {
  (void)HPDF_Page_GSave(m_page);
  note("GSave", {});
}

void FMT_PDFUtils_C::grestore() {
  (void)HPDF_Page_GRestore(m_page);
  note("GRestore", {});
}

void FMT_PDFUtils_C::setFill(const PDFColor_C& colour) {
  // Stored before note() runs, so the record of this very call already carries the new colour.
  // Fill and stroke share the one field.
  m_colour = colour;
  (void)HPDF_Page_SetRGBFill(m_page, colour.getR(), colour.getG(), colour.getB());
  note("SetRGBFill", {colour.getR(), colour.getG(), colour.getB()});
}

void FMT_PDFUtils_C::setStroke(const PDFColor_C& colour) {
  m_colour = colour;
  (void)HPDF_Page_SetRGBStroke(m_page, colour.getR(), colour.getG(), colour.getB());
  note("SetRGBStroke", {colour.getR(), colour.getG(), colour.getB()});
}

void FMT_PDFUtils_C::setLineWidth(float points) {
  (void)HPDF_Page_SetLineWidth(m_page, points);
  note("SetLineWidth", {points});
}

void FMT_PDFUtils_C::setFont(HPDF_Font font, float size) {
  // A null font is recorded with an empty face name, as a std::string cannot be assigned from a
  // null pointer; the font itself is still handed to libharu.
  const char* name = font != nullptr ? HPDF_Font_GetFontName(font) : nullptr;
  m_face = name != nullptr ? name : "";
  m_size = size;
  (void)HPDF_Page_SetFontAndSize(m_page, font, size);
  note("SetFontAndSize", {size});
}

void FMT_PDFUtils_C::note(const char* operation, std::initializer_list<float> args, const std::string& text) {
  // Without a recorder nothing is copied into a record. With one, the record is a local that ends
  // with this function, so a recorder must copy what it wants to keep.
  if (m_recorder == nullptr) return;
  FMT_PDFDrawCall_ST call;
  call.operation = operation;
  call.args.assign(args);
  call.text = text;
  call.face = m_face;
  call.size = m_size;
  call.colour = m_colour;
  call.page = m_page;
  m_recorder->onDrawCall(call);
}

}  // namespace BalanceBusiness
