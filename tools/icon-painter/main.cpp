// belsora-icon-painter <folder>: paints the icon set of the user interface into
// <folder>/<name>.png, 48 by 48 pixels, antialiased, in the screens' dark blue (white
// for the icons of the dark title bar, the status colours for the status icons).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

// Paints a set of named vector glyphs and saves them as PNG files. Small drawing functions take a
// painter and a colour; tables built on first use map a file name to a closure that calls them
// with a fixed colour. The program merges the tables into one map, the earlier table winning where
// two hold the same name, and runs each closure on a fresh transparent image. Coordinates are
// pixels of a 48 by 48 square with y growing downwards. Closures leave pen, brush and composition
// mode as they last set them, which works because a painter serves one icon only. Some tables take
// drawings from earlier ones, so their dependencies must stay free of cycles.
const QColor kBlue(0x00, 0x13, 0x66);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kGreen(0x3d, 0xa5, 0x35);
const QColor kOrange(0xf0, 0x8c, 0x00);
const QColor kRed(0xe6, 0x22, 0x3a);
// Grey stands for the switched-off form of many icons, usually together with a stroke across the
// glyph, and also for undefined and cancelled results.
const QColor kGrey(0x7f, 0x8b, 0xa8);

// The round cap matters beyond looks: drawPoint with this pen gives a round dot as wide as the
// pen, which the marks and bullets below rely on. It also lengthens a line by half the width at
// both ends, so gaps between strokes come out smaller than the coordinates suggest.
QPen Stroke(const QColor& color, double width = 3.0) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

using Painter = std::function<void(QPainter&)>;

// The triangle is only outlined, since no brush is set here; a brush left over from earlier
// drawing would fill it. The function ends with the 4 pixel pen still set, so a caller that goes
// on drawing must choose its own pen.
void WarningMark(QPainter& p, const QColor& color) {
  QPainterPath path;
  path.moveTo(24, 6);
  path.lineTo(43, 40);
  path.lineTo(5, 40);
  path.closeSubpath();
  p.setPen(Stroke(color));
  p.drawPath(path);
  // With 4 pixels and round caps the bar reaches down to y = 30 and the dot covers 32 to 36, so 2
  // pixels stay free between them. A wider pen would let the two run together.
  p.setPen(Stroke(color, 4));
  p.drawLine(QPointF(24, 17), QPointF(24, 28));
  p.drawPoint(QPointF(24, 34));
}

// The exclamation mark of WarningMark turned over: the dot sits above at y = 14 and the bar below
// it starts at 21. With the caps the dot ends at 16 and the bar begins at 19, which leaves 3
// pixels between them.
void InformationMark(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(24, 24), 18, 18);
  p.setPen(Stroke(color, 4));
  p.drawLine(QPointF(24, 21), QPointF(24, 33));
  p.drawPoint(QPointF(24, 14));
}

// The support headset.
void Headset(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  // Qt counts arc angles in sixteenths of a degree, from three o'clock and counter-clockwise,
  // hence the factor 16 here and in the other arcs. Half a turn from 0 is the upper half: from
  // (38, 22) over the top at (24, 8) to (10, 22), so the ends land inside the two ear cups drawn
  // next.
  p.drawArc(QRectF(10, 8, 28, 28), 0, 180 * 16);
  p.drawRoundedRect(QRectF(7, 21, 7, 12), 2, 2);
  p.drawRoundedRect(QRectF(34, 21, 7, 12), 2, 2);
  // The microphone arm: the quarter from 270 degrees runs from the bottom of the box, (28, 40), to
  // its right edge, (38, 33), where the right ear cup ends. The line after it continues from the
  // same bottom point to the left, so the two must be moved together.
  p.drawArc(QRectF(18, 26, 20, 14), 270 * 16, 90 * 16);
  p.drawLine(QPointF(28, 40), QPointF(22, 40));
}

void Gear(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  QPainterPath path;
  const int teeth = 8;
  // The outline is made of 16 chords of 22.5 degrees, at radius 18 for even steps (a tooth) and 14
  // for odd ones (a gap). Each chord starts at the angle where the previous one ended but at the
  // other radius, so the line to its start point draws the side of the tooth.
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = M_PI * 2 * i / (teeth * 2);
    const double a1 = M_PI * 2 * (i + 1) / (teeth * 2);
    const double r = i % 2 == 0 ? 18 : 14;
    const QPointF from(24 + r * std::cos(a0), 24 + r * std::sin(a0));
    const QPointF to(24 + r * std::cos(a1), 24 + r * std::sin(a1));
    if (i == 0) path.moveTo(from);
    path.lineTo(from);
    path.lineTo(to);
  }
  // Closing draws the last side: the final gap ends at (38, 24) and the outline started at (42,
  // 24). Without it one tooth would stay open at three o'clock.
  path.closeSubpath();
  p.drawPath(path);
  p.drawEllipse(QPointF(24, 24), 5, 5);
}

// Management: a person, drawn to leave room for a modifier at the right.
void Management(QPainter& p, const QColor& color) {
  // The head is centred on x = 20 instead of 24, and the shoulders end at x = 36, so about ten
  // pixels at the right edge stay empty. The shoulders are the upper half of an ellipse centred on
  // (20, 41), which is why the box reaches below the image without anything being cut off.
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(20, 15), 8, 8);
  p.drawArc(QRectF(4, 28, 32, 26), 0, 180 * 16);
}

// Test weights: a weight with its handle.
void TestWeights(QPainter& p, const QColor& color) {
  // These are the coordinates that Weight uses before scaling, so Weight with a box of 48 by 48
  // gives the same picture. A change to the shape here has to be repeated there if the icons are
  // to stay alike.
  QPainterPath body;
  body.moveTo(14, 18);
  body.lineTo(34, 18);
  body.lineTo(40, 40);
  body.lineTo(8, 40);
  body.closeSubpath();
  p.setPen(Stroke(color));
  p.drawPath(body);
  p.drawEllipse(QPointF(24, 12), 5, 5);
}

void NumberedList(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  for (int y : {14, 24, 34}) {
    // The bullet is a single point, which shows as a dot of 3 pixels only because the pen has a
    // round cap. No numerals are drawn, so the function needs no font.
    p.drawPoint(QPointF(10, y));
    p.drawLine(QPointF(18, y), QPointF(40, y));
  }
}

void IdCard(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawRoundedRect(QRectF(6, 12, 36, 24), 3, 3);
  // The portrait is a ring with a line below it at the left half of the card, and two text lines
  // fill the right half. The card itself is not filled, so the title bar or list colour shows
  // through.
  p.drawEllipse(QPointF(16, 22), 4, 4);
  p.drawLine(QPointF(11, 31), QPointF(21, 31));
  p.drawLine(QPointF(26, 20), QPointF(36, 20));
  p.drawLine(QPointF(26, 28), QPointF(36, 28));
}

void ResultSheet(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawRoundedRect(QRectF(10, 6, 28, 36), 3, 3);
  for (int y : {16, 24, 32}) p.drawLine(QPointF(16, y), QPointF(32, y));
}

// The paper above, the body and the sheet coming out below are three outlines without filling. The
// sheet starts at y = 28 while the body ends at 34, so both outlines stay visible where they
// overlap. The sheet, 14 to 34 across and 28 to 42 down, is also where the test print icon puts
// its tick.
void Printer(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawRect(QRectF(14, 6, 20, 12));
  p.drawRoundedRect(QRectF(6, 18, 36, 16), 3, 3);
  p.drawRect(QRectF(14, 28, 20, 14));
}

void Chevron(QPainter& p, const QColor& color, bool up) {
  p.setPen(Stroke(color));
  // Because y grows downwards, the smaller value is the higher point: for up the ends lie at 30
  // and the middle at 18, and for down the two values swap.
  const double a = up ? 30 : 18;
  const double b = up ? 18 : 30;
  p.drawLine(QPointF(12, a), QPointF(24, b));
  p.drawLine(QPointF(24, b), QPointF(36, a));
}

void Check(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  p.drawLine(QPointF(10, 25), QPointF(20, 35));
  p.drawLine(QPointF(20, 35), QPointF(38, 13));
}

void Cross(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  p.drawLine(QPointF(13, 13), QPointF(35, 35));
  p.drawLine(QPointF(35, 13), QPointF(13, 35));
}

// A single bar in the middle, used for a check without a verdict. It shares the 4 pixel pen of
// Check and Cross, so the three marks look equally heavy when they stand in the same place.
void Undefined(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  p.drawLine(QPointF(12, 24), QPointF(36, 24));
}

// A test weight with its handle, in the box given (48 by 48 for a whole icon).
void Weight(QPainter& p, const QColor& color, const QRectF& box) {
  // The two directions are scaled separately, so a box that is not square changes the proportions
  // of the weight. For the box (0, 12, 28, 32) the factors are 0.583 and 0.667, and the upper left
  // corner (14, 18) of the body lands on about (8.2, 24).
  const double sx = box.width() / 48.0;
  const double sy = box.height() / 48.0;
  const auto at = [&](double x, double y) { return QPointF(box.left() + x * sx, box.top() + y * sy); };
  QPainterPath body;
  body.moveTo(at(14, 18));
  body.lineTo(at(34, 18));
  body.lineTo(at(40, 40));
  body.lineTo(at(8, 40));
  body.closeSubpath();
  // The pen is not scaled with the box: a small weight has the same 3 pixel line as a full-size
  // one. The body is left unfilled, which lets MarkedWeight write on it and lets overlapping
  // weights show through one another.
  p.setPen(Stroke(color));
  p.drawPath(body);
  p.drawEllipse(at(24, 12), 5 * sx, 5 * sy);
}

void Tag(QPainter& p, const QColor& color) {
  // With no outline the shape is exactly 12 by 40 pixels. The brush stays set afterwards, so a
  // closed shape drawn after this one would be filled with the tag's colour unless the caller
  // clears it.
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawRoundedRect(QRectF(18, 4, 12, 40), 3, 3);
}

void Clockwise(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  // The arc starts at 120 degrees and runs 300 degrees counter-clockwise, to 420, which is 60.
  // That leaves a gap of 60 degrees at the top, between about (15, 8) and (33, 8).
  p.drawArc(QRectF(6, 6, 36, 36), 120 * 16, 300 * 16);
  // The two lines meeting in the centre are clock hands, and the last two form the arrow's head.
  // The software update icons draw a further arrow over this one, so moving the hands changes
  // those icons too.
  p.drawLine(QPointF(24, 14), QPointF(24, 24));
  p.drawLine(QPointF(24, 24), QPointF(31, 29));
  p.drawLine(QPointF(8, 10), QPointF(10, 18));
  p.drawLine(QPointF(10, 18), QPointF(17, 15));
}

void Reset(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  // The arc covers 300 degrees from 60 to 360, so the upper right between three and one o'clock
  // stays open. Its start lies at about (31.5, 11), and the corner of the arrow head is put right
  // beside it at (32, 12); a change of the box or the start angle has to move the head as well.
  p.drawArc(QRectF(9, 9, 30, 30), 60 * 16, 300 * 16);
  p.drawLine(QPointF(31, 6), QPointF(32, 12));
  p.drawLine(QPointF(32, 12), QPointF(26, 14));
}

void Padlock(QPainter& p, const QColor& color, bool open) {
  p.setPen(Stroke(color));
  p.drawRoundedRect(QRectF(10, 22, 28, 20), 3, 3);
  // Opening the lock moves the shackle 6 pixels to the right and keeps its shape. The half circle
  // ends at y = 20, and the short legs below carry it on to the body's upper edge at 22.
  p.drawArc(QRectF(open ? 21 : 15, 8, 18, 24), 0, 180 * 16);
  // Only the closed lock gets the left leg. The right one is drawn in both states, at x = 33 when
  // closed and at 39 when open, just past the body's right edge at 38.
  if (!open) p.drawLine(QPointF(15, 20), QPointF(15, 22));
  p.drawLine(QPointF(open ? 39 : 33, 20), QPointF(open ? 39 : 33, 22));
}

void Level(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(24, 24), 18, 18);
  p.drawEllipse(QPointF(24, 24), 7, 7);
  p.setPen(Qt::NoPen);
  // The brush is set after the two rings have been drawn, since with a brush in place they would
  // be filled and hide each other. The bubble is the only solid part; its centre is about 6.4
  // pixels from the middle, so it lies across the inner ring of radius 7.
  p.setBrush(color);
  p.drawEllipse(QPointF(29, 20), 4, 4);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and other tables can copy painters from it. It must not itself ask a table that reads this one:
// entering the initialisation of a static again while it still runs is undefined behaviour. The
// map is const, so callers look names up with at(), which throws for an unknown name.
const std::map<std::string, Painter>& Icons() {
  static const std::map<std::string, Painter> icons{
      // The picker's separators.
      {"dot_input_bar",
       [](QPainter& p) {
         // Without a pen the circle has exactly the radius given, 4 pixels; an outline of the
         // usual width would add 1.5 pixels all round. The dot sits low at y = 34, where a full
         // stop stands beside digits.
         p.setPen(Qt::NoPen);
         p.setBrush(kBlue);
         p.drawEllipse(QPointF(24, 34), 4, 4);
       }},
      {"colon_input_bar",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(kBlue);
         p.drawEllipse(QPointF(24, 16), 4, 4);
         p.drawEllipse(QPointF(24, 32), 4, 4);
       }},
      {"slash_input_bar",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue, 4));
         // From the upper right to the lower left, which is a forward slash because y grows
         // downwards.
         p.drawLine(QPointF(32, 8), QPointF(16, 40));
       }},
      {"dash_en_input_bar",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue, 4));
         p.drawLine(QPointF(14, 24), QPointF(34, 24));
       }},
      // The title bar's menu mark, white on the dark bar.
      {"menu_header_dark",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite, 4));
         for (int y : {14, 24, 34}) p.drawLine(QPointF(10, y), QPointF(38, y));
       }},
      // The balance menu's entries.
      {"leveling_menu",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawEllipse(QPointF(24, 24), 18, 18);
         p.drawEllipse(QPointF(24, 24), 7, 7);
         p.drawLine(QPointF(24, 6), QPointF(24, 13));
         p.drawLine(QPointF(24, 35), QPointF(24, 42));
         p.drawLine(QPointF(6, 24), QPointF(13, 24));
         p.drawLine(QPointF(35, 24), QPointF(42, 24));
       }},
      {"history_menu", [](QPainter& p) { Clockwise(p, kBlue); }},
      {"info_menu",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawEllipse(QPointF(24, 24), 18, 18);
         p.drawLine(QPointF(24, 21), QPointF(24, 34));
         // The ring has to be drawn before the brush is set, otherwise it would come out as a
         // solid disc. The dot is a filled circle 5 pixels wide here, slightly larger than the pen
         // dot that InformationMark makes.
         p.setPen(Qt::NoPen);
         p.setBrush(kBlue);
         p.drawEllipse(QPointF(24, 14), 2.5, 2.5);
       }},
      {"usermanagement_menu",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawEllipse(QPointF(24, 16), 8, 8);
         // The box reaches down to y = 54, but the span of half a turn uses only its upper part:
         // the shoulders run from (40, 41) over (24, 28) to (8, 41) and stay inside the image.
         p.drawArc(QRectF(8, 28, 32, 26), 0, 180 * 16);
       }},
      {"settings_menu", [](QPainter& p) { Gear(p, kBlue); }},
      {"maintenance_menu",
       [](QPainter& p) {
         // The same drawing as Wrench, which gives the title icon of the maintenance page; the two
         // have to be changed together to stay alike. The jaw's opening is explained there.
         p.setPen(Stroke(kBlue, 5));
         p.drawLine(QPointF(14, 34), QPointF(30, 18));
         p.setPen(Stroke(kBlue));
         p.drawArc(QRectF(26, 6, 16, 16), -120 * 16, 270 * 16);
         p.drawEllipse(QPointF(12, 36), 3, 3);
       }},
      {"logout_menu",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawLine(QPointF(20, 8), QPointF(8, 8));
         p.drawLine(QPointF(8, 8), QPointF(8, 40));
         p.drawLine(QPointF(8, 40), QPointF(20, 40));
         // The first three lines form a door frame that is open to the right, and this one is the
         // shaft of an arrow leaving through it. Both wings end in (40, 24), the end of the shaft.
         p.drawLine(QPointF(18, 24), QPointF(40, 24));
         p.drawLine(QPointF(32, 16), QPointF(40, 24));
         p.drawLine(QPointF(32, 32), QPointF(40, 24));
       }},
      {"block_menu", [](QPainter& p) { Padlock(p, kWhite, false); }},
      // Row images.
      {"arrow_right_list",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawLine(QPointF(18, 12), QPointF(30, 24));
         p.drawLine(QPointF(30, 24), QPointF(18, 36));
       }},
      {"edit_list",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawLine(QPointF(12, 36), QPointF(34, 14));
         // The short line across the upper end closes the pencil's shaft, and the two lines after
         // it make the point at the lower left, meeting the shaft's start in (12, 36).
         p.drawLine(QPointF(30, 10), QPointF(38, 18));
         p.drawLine(QPointF(12, 36), QPointF(10, 40));
         p.drawLine(QPointF(10, 40), QPointF(14, 38));
       }},
      {"printer_list",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawRect(QRectF(14, 8, 20, 10));
         p.drawRoundedRect(QRectF(6, 18, 36, 16), 3, 3);
         p.drawRect(QRectF(14, 28, 20, 12));
       }},
      {"usb_list",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawRoundedRect(QRectF(16, 18, 16, 24), 3, 3);
         p.drawRect(QRectF(19, 8, 10, 10));
       }},
      {"network_list",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawRect(QRectF(18, 6, 12, 10));
         p.drawRect(QRectF(6, 32, 12, 10));
         p.drawRect(QRectF(30, 32, 12, 10));
         // The connectors hang together by shared points: the stem from the upper box ends at y =
         // 24 on the crossbar, and the two drops start at the bar's ends, x = 12 and 36, which are
         // the middles of the lower boxes.
         p.drawLine(QPointF(24, 16), QPointF(24, 24));
         p.drawLine(QPointF(12, 24), QPointF(36, 24));
         p.drawLine(QPointF(12, 24), QPointF(12, 32));
         p.drawLine(QPointF(36, 24), QPointF(36, 32));
       }},
      {"ok_status",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(kGreen);
         p.drawEllipse(QPointF(24, 24), 18, 18);
         // The disc is filled without an outline, and the tick is then put on it in white. The
         // green brush is still set at that point but does no harm, because drawing lines uses the
         // pen alone.
         p.setPen(Stroke(kWhite, 4));
         p.drawLine(QPointF(15, 25), QPointF(21, 31));
         p.drawLine(QPointF(21, 31), QPointF(33, 18));
       }},
      {"warning_status",
       [](QPainter& p) {
         QPainterPath path;
         path.moveTo(24, 6);
         path.lineTo(43, 40);
         path.lineTo(5, 40);
         path.closeSubpath();
         p.setPen(Stroke(kOrange));
         // The outline and the filling share one colour, so the round joins of the pen soften the
         // corners of a solid triangle. The geometry is that of WarningMark, which leaves the
         // inside transparent and cannot be used for this filled form.
         p.setBrush(kOrange);
         p.drawPath(path);
         p.setPen(Stroke(kWhite, 4));
         p.drawLine(QPointF(24, 17), QPointF(24, 28));
         p.drawPoint(QPointF(24, 34));
       }},
      {"error_status",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(kRed);
         p.drawEllipse(QPointF(24, 24), 18, 18);
         p.setPen(Stroke(kWhite, 4));
         p.drawLine(QPointF(17, 17), QPointF(31, 31));
         p.drawLine(QPointF(31, 17), QPointF(17, 31));
       }},
      // The message screens: title icons, white on the dark title bar.
      {"message_warning_header_dark_message", [](QPainter& p) { WarningMark(p, kWhite); }},
      {"message_information_header_dark_message", [](QPainter& p) { InformationMark(p, kWhite); }},
      // A value out of its range: the warning mark over a bar.
      {"value_warning_header_dark_message",
       [](QPainter& p) {
         WarningMark(p, kWhite);
         // The pen is set again because WarningMark leaves its 4 pixel pen behind. With 3 pixels
         // the bar covers y = 43.5 to 46.5, while the triangle's lower edge ends at 41.5, so the
         // two stay apart by 2 pixels.
         p.setPen(Stroke(kWhite));
         p.drawLine(QPointF(8, 45), QPointF(40, 45));
       }},
      {"message_critical_header_dark_message",
       [](QPainter& p) {
         QPainterPath octagon;
         for (int i = 0; i < 8; ++i) {
           // The first corner is turned by 22.5 degrees, so the octagon stands on a flat side
           // instead of on a point. With radius 19 the first corner is at about (41.6, 31.3) and
           // the upper side lies at y = 6.4; the other corners follow in steps of 45 degrees.
           const double a = M_PI / 8 + M_PI * i / 4;
           const QPointF corner(24 + 19 * std::cos(a), 24 + 19 * std::sin(a));
           if (i == 0)
             octagon.moveTo(corner);
           else
             octagon.lineTo(corner);
         }
         octagon.closeSubpath();
         p.setPen(Stroke(kWhite));
         p.drawPath(octagon);
         p.setPen(Stroke(kWhite, 4));
         p.drawLine(QPointF(24, 14), QPointF(24, 27));
         p.drawPoint(QPointF(24, 34));
       }},
      // A confirmation: a tick in a circle.
      {"message_confirmation_header_dark_message",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawEllipse(QPointF(24, 24), 18, 18);
         p.setPen(Stroke(kWhite, 4));
         p.drawLine(QPointF(15, 25), QPointF(21, 31));
         p.drawLine(QPointF(21, 31), QPointF(33, 18));
       }},
      // Quality functions: a rosette with its two ribbons.
      {"settings_quality_header_dark",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         // Two rings make the rosette, and below it each ribbon is two strokes: one side running
         // down to its tip and a short cut back towards the middle. The right ribbon mirrors the
         // left one around x = 24.
         p.drawEllipse(QPointF(24, 18), 12, 12);
         p.drawEllipse(QPointF(24, 18), 5, 5);
         p.drawLine(QPointF(17, 28), QPointF(13, 42));
         p.drawLine(QPointF(13, 42), QPointF(19, 39));
         p.drawLine(QPointF(31, 28), QPointF(35, 42));
         p.drawLine(QPointF(35, 42), QPointF(29, 39));
       }},
      // Management: a person; the settings modifier drawn small beside it is a gear.
      {"management_header_dark", [](QPainter& p) { Management(p, kWhite); }},
      {"settings_modifier_header_dark", [](QPainter& p) { Gear(p, kWhite); }},
      // A reset: a circular arrow.
      {"reset_header_dark", [](QPainter& p) { Reset(p, kWhite); }},
      // The level centre adjustment: the bubble of the level in its circle, off centre.
      {"leveling_adjustment_header_dark", [](QPainter& p) { Level(p, kWhite); }},
      // Date, time and language: a clock.
      {"language_time_header_dark",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawEllipse(QPointF(24, 24), 18, 18);
         p.drawLine(QPointF(24, 13), QPointF(24, 24));
         p.drawLine(QPointF(24, 24), QPointF(32, 29));
       }},
      // The message screens: centre buttons and rows, on white.
      // Add: a plus.
      {"plus_action_center_1",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue, 4));
         p.drawLine(QPointF(24, 10), QPointF(24, 38));
         p.drawLine(QPointF(10, 24), QPointF(38, 24));
       }},
      {"information_support_action_center_1", [](QPainter& p) { Headset(p, kBlue); }},
      // Test weights: a weight with its handle.
      {"weights_generic_action_center_1", [](QPainter& p) { TestWeights(p, kBlue); }},
      // The same in the right one of two centre keys (the routine-test settings).
      {"weights_generic_action_center_22", [](QPainter& p) { TestWeights(p, kBlue); }},
      // The test weight of a routine test or adjustment: one weight, or two combined.
      {"weight_generic_header", [](QPainter& p) { Weight(p, kBlue, QRectF(0, 0, 48, 48)); }},
      {"weight_combined_header",
       [](QPainter& p) {
         // Two scaled weights side by side, the right one larger. The left body's base ends at x =
         // 23.3 and the right one's begins at 23, so they just meet. Widening either box would
         // push the outlines through each other, as neither is filled.
         Weight(p, kBlue, QRectF(0, 12, 28, 32));
         Weight(p, kBlue, QRectF(18, 6, 30, 38));
       }},
      // The work action bar: cancel, and the warning mark a button carries.
      {"cancel_workaction", [](QPainter& p) { Cross(p, kBlue); }},
      {"warning_modifier_workaction", [](QPainter& p) { WarningMark(p, kOrange); }},
      // Block the balance: a closed padlock.
      {"block_action_center_1",
       [](QPainter& p) {
         // The closed form of Padlock with a keyhole added, in the same coordinates. The keyhole
         // is the last line, from y = 30 to 35 in the middle of the body.
         p.setPen(Stroke(kBlue));
         p.drawRoundedRect(QRectF(10, 22, 28, 20), 3, 3);
         p.drawArc(QRectF(15, 8, 18, 24), 0, 180 * 16);
         p.drawLine(QPointF(15, 20), QPointF(15, 22));
         p.drawLine(QPointF(33, 20), QPointF(33, 22));
         p.drawLine(QPointF(24, 30), QPointF(24, 35));
       }},
      // Retry: a circular arrow.
      {"retry_action_center_1",
       [](QPainter& p) {
         // The same strokes as Reset in blue. Later tables take this entry by name for their own
         // retry icons, so renaming it would make their at() lookups throw while those tables are
         // being built.
         p.setPen(Stroke(kBlue, 4));
         p.drawArc(QRectF(9, 9, 30, 30), 60 * 16, 300 * 16);
         p.drawLine(QPointF(31, 6), QPointF(32, 12));
         p.drawLine(QPointF(32, 12), QPointF(26, 14));
       }},
      {"reset_red_action_center_22",
       [](QPainter& p) {
         p.setPen(Stroke(kRed, 4));
         p.drawArc(QRectF(9, 9, 30, 30), 60 * 16, 300 * 16);
         p.drawLine(QPointF(31, 6), QPointF(32, 12));
         p.drawLine(QPointF(32, 12), QPointF(26, 14));
       }},
      {"save_header",
       [](QPainter& p) {
         // The same drawing as SaveTray, which paints the switched-off and the dark form of this
         // icon. A change to the arrow or the tray has to be made in both places to keep the three
         // forms alike.
         p.setPen(Stroke(kBlue));
         p.drawLine(QPointF(24, 6), QPointF(24, 30));
         p.drawLine(QPointF(15, 21), QPointF(24, 30));
         p.drawLine(QPointF(33, 21), QPointF(24, 30));
         p.drawLine(QPointF(8, 30), QPointF(8, 40));
         p.drawLine(QPointF(8, 40), QPointF(40, 40));
         p.drawLine(QPointF(40, 40), QPointF(40, 30));
       }},
      {"message_information_header", [](QPainter& p) { InformationMark(p, kBlue); }},
      {"results_header_bright_an",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawRoundedRect(QRectF(10, 6, 28, 36), 3, 3);
         for (int y : {16, 24, 32}) p.drawLine(QPointF(16, y), QPointF(32, y));
       }},
      // The series review: tabs, title icons, centre buttons and rows.
      {"list_numbered_samples_tab", [](QPainter& p) { NumberedList(p, kWhite); }},
      {"list_numbered_samples_header_dark", [](QPainter& p) { NumberedList(p, kWhite); }},
      {"statistics_tab",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawLine(QPointF(8, 40), QPointF(40, 40));
         // Bars stand on the base line at y = 40, so the top is 40 minus the height: the middle
         // one, with x = 22 and height 24, covers y = 16 to 40. The first element is written out
         // as a std::pair because the type of the whole list is deduced from it; the other braces
         // alone have no type.
         for (auto [x, h] : {std::pair{13.0, 12.0}, {22.0, 24.0}, {31.0, 18.0}}) p.drawRect(QRectF(x, 40 - h, 6, h));
       }},
      {"generic_ID_tab", [](QPainter& p) { IdCard(p, kWhite); }},
      // The totals of a formulation or totaling series: a sheet with its sum line.
      {"result_summary_tab",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawRoundedRect(QRectF(10, 6, 28, 36), 3, 3);
         for (int y : {14, 21}) p.drawLine(QPointF(16, y), QPointF(32, y));
         // The last two lines are set closer to each other and a little apart from the items
         // above, 8 pixels after the second item and then 6, so that they read as a total below a
         // list.
         p.drawLine(QPointF(16, 29), QPointF(32, 29));
         p.drawLine(QPointF(16, 35), QPointF(32, 35));
       }},
      // A back-weighing sample still being measured: a sheet with its open line.
      {"result_not_measured_header_dark",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawRoundedRect(QRectF(10, 6, 28, 36), 3, 3);
         p.drawLine(QPointF(16, 16), QPointF(32, 16));
         // The open line consists of three dashes of 3 pixels, 7 pixels apart. The round caps
         // lengthen each dash to 6 pixels, so only 1 pixel remains between two of them; a wider
         // pen would turn the row into a solid line.
         for (double x : {16.0, 23.0, 30.0}) p.drawLine(QPointF(x, 26), QPointF(x + 3, 26));
         p.drawEllipse(QPointF(24, 34), 2, 2);
       }},
      // The identification prompt, overview and editors: their title icon and the
      // ground of the overview's reset button.
      {"generic_ID_header_dark", [](QPainter& p) { IdCard(p, kWhite); }},
      {"content_bar_item_generic_contextual_control",
       [](QPainter& p) {
         // Its two greys are used nowhere else and are therefore written here instead of among the
         // shared colours. The brush is set on purpose: this is a filled plate for other content
         // to lie on, not a glyph.
         p.setPen(Stroke(QColor(0xb8, 0xc2, 0xd6), 2));
         p.setBrush(QColor(0xe8, 0xec, 0xf4));
         p.drawRoundedRect(QRectF(2, 2, 44, 44), 6, 6);
       }},
      {"results_header_dark", [](QPainter& p) { ResultSheet(p, kWhite); }},
      {"results_header_bright", [](QPainter& p) { ResultSheet(p, kBlue); }},
      {"printer_header_dark", [](QPainter& p) { Printer(p, kWhite); }},
      {"printer_action_center_1", [](QPainter& p) { Printer(p, kBlue); }},
      {"printer_action_center_21", [](QPainter& p) { Printer(p, kBlue); }},
      {"list_numbered_delete_action_center_21",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawRect(QRectF(14, 14, 20, 26));
         p.drawLine(QPointF(10, 14), QPointF(38, 14));
         p.drawLine(QPointF(20, 8), QPointF(28, 8));
         p.drawLine(QPointF(20, 20), QPointF(20, 34));
         p.drawLine(QPointF(28, 20), QPointF(28, 34));
       }},
      {"up_header", [](QPainter& p) { Chevron(p, kBlue, true); }},
      {"down_header", [](QPainter& p) { Chevron(p, kBlue, false); }},
      {"drill_down_header",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawLine(QPointF(18, 12), QPointF(30, 24));
         p.drawLine(QPointF(30, 24), QPointF(18, 36));
       }},
      {"left_action_center_32_s",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue, 4));
         // The mirror image of the right arrow below: x = 30 and 16 here answer to 18 and 32
         // there, both around the centre at 24.
         p.drawLine(QPointF(30, 10), QPointF(16, 24));
         p.drawLine(QPointF(16, 24), QPointF(30, 38));
       }},
      {"right_action_center_33_s",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue, 4));
         p.drawLine(QPointF(18, 10), QPointF(32, 24));
         p.drawLine(QPointF(32, 24), QPointF(18, 38));
       }},
      {"input_prompt_header",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawRoundedRect(QRectF(6, 14, 36, 20), 3, 3);
         p.drawLine(QPointF(14, 20), QPointF(14, 28));
       }},
      {"check_ok_header", [](QPainter& p) { Check(p, kGreen); }},
      {"check_undefined_header", [](QPainter& p) { Undefined(p, kBlue); }},
      {"check_nok_header", [](QPainter& p) { Cross(p, kRed); }},
      {"check_ok_negative_header_bright_ok", [](QPainter& p) { Check(p, kWhite); }},
      {"check_undefined_negative_header_bright_dn", [](QPainter& p) { Undefined(p, kWhite); }},
      {"check_nok_negative_header_bright_no", [](QPainter& p) { Cross(p, kWhite); }},
      {"message_confirmation_header_bright", [](QPainter& p) { Check(p, kGreen); }},
      {"message_critical_header_bright", [](QPainter& p) { Cross(p, kRed); }},
      {"message_excluded_header_bright",
       [](QPainter& p) {
         p.setPen(Stroke(kOrange));
         p.drawEllipse(QPointF(24, 24), 17, 17);
         // The stroke's ends lie 12 pixels to the side and 12 up or down from the centre, about 17
         // in a straight line, so they fall on the ring of radius 17 and do not stick out of it.
         p.drawLine(QPointF(12, 36), QPointF(36, 12));
       }},
      // The result tags at the left of a sample row.
      {"content_bar_tag_ok", [](QPainter& p) { Tag(p, kGreen); }},
      {"content_bar_tag_no", [](QPainter& p) { Tag(p, kRed); }},
      {"content_bar_tag_ex", [](QPainter& p) { Tag(p, kOrange); }},
      {"content_bar_tag_undefined", [](QPainter& p) { Tag(p, kGrey); }},
      // The coloured panel parts of the check-weighing header, stretched over their rows.
      {"content_panel_item_top_ok", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kGreen); }},
      {"content_panel_item_divider_top_ok", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kGreen); }},
      {"content_panel_item_center_height_2_ok", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kGreen); }},
      {"content_panel_item_top_no", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kRed); }},
      {"content_panel_item_divider_top_no", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kRed); }},
      {"content_panel_item_center_height_2_no", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kRed); }},
      {"content_panel_item_top_dn", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kGrey); }},
      {"content_panel_item_divider_top_dn", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kGrey); }},
      {"content_panel_item_center_height_2_dn", [](QPainter& p) { p.fillRect(QRect(0, 0, 48, 48), kGrey); }},
      {"sample_visual",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue));
         p.drawLine(QPointF(8, 40), QPointF(40, 40));
         p.drawRect(QRectF(16, 22, 16, 18));
         p.drawLine(QPointF(14, 14), QPointF(34, 14));
       }},
  };
  return icons;
}

// A balance with an activity's mark above its pan.
void Activity(QPainter& p, const QColor& color, const QString& mark) {
  // The pan lies at y = 34 on a column above the base line, and the text box ends at 30, so the
  // mark does not touch the pan. An empty mark writes nothing and leaves the bare balance, which
  // the general weighing icons use.
  p.setPen(Stroke(color));
  p.drawLine(QPointF(8, 42), QPointF(40, 42));
  p.drawLine(QPointF(24, 42), QPointF(24, 34));
  p.drawLine(QPointF(10, 34), QPointF(38, 34));
  QFont font(QStringLiteral("DejaVu Sans"));
  // The size is given in pixels, so the mark does not depend on the resolution the platform
  // reports. Marks of three characters such as "123" or "EXT" get 13 pixels, shorter ones 17. The
  // length counts UTF-16 units, so a Greek letter counts as one and the sum sign with an x still
  // gets the larger size.
  font.setPixelSize(mark.size() > 2 ? 13 : 17);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 4, 48, 26), Qt::AlignCenter, mark);
}

// A round status sign with a mark inside.
// Rings around a point.
void Target(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(24, 24), 17, 17);
  p.drawEllipse(QPointF(24, 24), 9, 9);
  // The centre is a point drawn with the round 3 pixel pen, so it is a small dot; the rings around
  // it stay hollow because no brush is set.
  p.drawPoint(QPointF(24, 24));
}

void Sign(QPainter& p, const QColor& color, const QString& mark) {
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(24, 24), 17, 17);
  QFont font(QStringLiteral("DejaVu Sans"));
  // One letter gets 20 pixels and longer marks such as "PC" get 14. The ring's inner width is 31
  // pixels, 34 less the pen, and the mark is centred in the whole square, whose middle is also the
  // middle of the ring.
  font.setPixelSize(mark.size() > 1 ? 14 : 20);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, mark);
}

// The work action bar's glyphs: what a key does, blue on the plain buttons, white on
// the green ones.
void Play(QPainter& p, const QColor& color) {
  QPainterPath path;
  path.moveTo(16, 10);
  path.lineTo(38, 24);
  path.lineTo(16, 38);
  path.closeSubpath();
  // The triangle is drawn as an outline for both the blue and the white form; no brush is set, so
  // the button's own colour shows inside it.
  p.setPen(Stroke(color));
  p.drawPath(path);
}

void Plus(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  p.drawLine(QPointF(24, 10), QPointF(24, 38));
  p.drawLine(QPointF(10, 24), QPointF(38, 24));
}

void Forward(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  // Shaft and both wings meet at (36, 24). The back arrow of the history filter is this drawing
  // mirrored around x = 24, so its point lies at 12.
  p.drawLine(QPointF(10, 24), QPointF(36, 24));
  p.drawLine(QPointF(26, 14), QPointF(36, 24));
  p.drawLine(QPointF(36, 24), QPointF(26, 34));
}

void Busy(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 4));
  // Three quarters of a ring: from twelve o'clock counter-clockwise by 270 degrees to three
  // o'clock, with the upper right quarter left open. It is a still picture and shows one position
  // only.
  p.drawArc(QRectF(10, 10, 28, 28), 90 * 16, 270 * 16);
}

void Trash(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawLine(QPointF(10, 14), QPointF(38, 14));
  p.drawLine(QPointF(20, 8), QPointF(28, 8));
  p.drawRect(QRectF(14, 14, 20, 26));
  p.drawLine(QPointF(21, 20), QPointF(21, 34));
  p.drawLine(QPointF(27, 20), QPointF(27, 34));
}

void House(QPainter& p, const QColor& color) {
  // The roof is an open path of three points, left unclosed so that no line runs along the eaves.
  // The walls start at y = 22, slightly above the roof's ends at 24, which lets the two shapes
  // join.
  QPainterPath roof;
  roof.moveTo(8, 24);
  roof.lineTo(24, 9);
  roof.lineTo(40, 24);
  p.setPen(Stroke(color));
  p.drawPath(roof);
  p.drawRect(QRectF(13, 22, 22, 18));
}

// A weight with a mark on it: the adjustments (I, E) and the tare presets (T, PT).
void MarkedWeight(QPainter& p, const QColor& color, const QString& mark) {
  // The weight comes first and stays hollow, so the mark can be written on it in the same colour.
  // The text box, y = 20 to 40, is the height of the body; a two-letter mark such as "PT" is
  // reduced to 10 pixels to fit between the sloping sides.
  Weight(p, color, QRectF(0, 0, 48, 48));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(mark.size() > 1 ? 10 : 13);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(8, 20, 32, 20), Qt::AlignCenter, mark);
}

// The tiles of the activity selection area: each icon, its white form for the current
// activity ("_on") and its pressed form ("_tile"); the list rows' status, check,
// connection and weight value icons; the notification and balance title icons.
const std::map<std::string, Painter>& ActivityAndStatusIcons() {
  // The lambda is called at once, so the table is filled once, on the first call, and is const
  // from then on. Inside it entries are assigned, which means that a later line with the same name
  // replaces an earlier one. This is the opposite of the merge in main, where the first entry for
  // a name is kept.
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    // Each row yields three icons: "density_header" gives that name itself plus
    // "density_header_on" and "density_header_tile". The marks are UTF-8 bytes and must go through
    // fromUtf8 below; read as Latin-1, a Greek letter would turn into two wrong characters.
    const std::pair<const char*, const char*> activities[] = {
        {"weighing_header", "W"},
        {"counting_header", "123"},
        {"percent_weighing_header", "%"},
        {"formulation_header", "F"},
        {"dynamic_weighing_header", "D"},
        {"density_header", "\u03c1"},
        {"differential_weighing_header", "\u0394"},
        {"pipette_check_header", "P"},
        {"check_weighing_header", "+/-"},
        {"factor_weighing_header", "\u00d7"},
        {"statistics_header", "\u03a3x"},
        {"totaling_header", "\u03a3"},
        {"back_weighing_header", "B"},
        {"weight_test_external_SE_header", "SE"},
        {"weight_test_external_RP_header", "RP"},
        {"weight_test_external_EC_header", "EC"},
        {"weight_adjustment_external_header", "EXT"},
        {"weight_adjustment_internal_header", "INT"},
        {"weight_adjustment_external_OFF_header", "OFF"},
        {"weight_adjustment_internal_OFF_header", "OFF"},
    };
    for (const auto& [name, mark] : activities) {
      const QString text = QString::fromUtf8(mark);
      // The text is captured by value because the closure outlives the loop: it is kept in the
      // static table and runs only when the program paints.
      icons[name] = [text](QPainter& p) { Activity(p, kBlue, text); };
      icons[std::string(name) + "_on"] = [text](QPainter& p) { Activity(p, kWhite, text); };
      icons[std::string(name) + "_tile"] = [text](QPainter& p) { Activity(p, QColor(0x0a, 0x2a, 0x8a), text); };
    }
    // The work action bar and the title's result and identification buttons.
    icons["start_workaction"] = [](QPainter& p) { Play(p, kBlue); };
    icons["start_workaction_green"] = [](QPainter& p) { Play(p, kWhite); };
    icons["stop_workaction"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawRoundedRect(QRectF(13, 13, 22, 22), 2, 2);
    };
    icons["pause_workaction"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue, 5));
      p.drawLine(QPointF(18, 12), QPointF(18, 36));
      p.drawLine(QPointF(30, 12), QPointF(30, 36));
    };
    icons["plus_workaction"] = [](QPainter& p) { Plus(p, kBlue); };
    icons["plus_workaction_green"] = [](QPainter& p) { Plus(p, kWhite); };
    icons["printer_workaction"] = [](QPainter& p) { Printer(p, kBlue); };
    icons["printer_workaction_green"] = [](QPainter& p) { Printer(p, kWhite); };
    icons["printer_action_bottom_green"] = [](QPainter& p) { Printer(p, kWhite); };
    icons["continue_workaction_green"] = [](QPainter& p) { Forward(p, kWhite); };
    icons["forward_action_bottom_green"] = [](QPainter& p) { Forward(p, kWhite); };
    icons["accept_workaction"] = [](QPainter& p) { Check(p, kBlue); };
    icons["accept_action_bottom_green"] = [](QPainter& p) { Check(p, kWhite); };
    icons["busy_indicator_32_01_workaction_green"] = [](QPainter& p) { Busy(p, kWhite); };
    icons["busy_indicator_large_01_header_bright"] = [](QPainter& p) { Busy(p, kBlue); };
    icons["delete_workaction"] = [](QPainter& p) { Trash(p, kBlue); };
    icons["result_delete_workaction"] = [](QPainter& p) {
      NumberedList(p, kBlue);
      // The pen must be set again, as NumberedList leaves the blue one. The red cross lies over
      // the lower right end of the list's lines, which are not cut out beneath it.
      p.setPen(Stroke(kRed));
      p.drawLine(QPointF(30, 30), QPointF(42, 42));
      p.drawLine(QPointF(42, 30), QPointF(30, 42));
    };
    icons["menu_home"] = [](QPainter& p) { House(p, kBlue); };
    icons["weight_generic_workaction"] = [](QPainter& p) { Weight(p, kBlue, QRectF(0, 0, 48, 48)); };
    icons["weight_combined_workaction"] = [](QPainter& p) {
      Weight(p, kBlue, QRectF(0, 12, 28, 32));
      Weight(p, kBlue, QRectF(18, 6, 30, 38));
    };
    icons["weight_adjustment_internal_workaction"] = [](QPainter& p) { MarkedWeight(p, kBlue, QStringLiteral("I")); };
    icons["weight_adjustment_external_workaction"] = [](QPainter& p) { MarkedWeight(p, kBlue, QStringLiteral("E")); };
    icons["tare_preset_workaction"] = [](QPainter& p) { MarkedWeight(p, kBlue, QStringLiteral("T")); };
    icons["tare_preset_brazil_workaction"] = [](QPainter& p) { MarkedWeight(p, kBlue, QStringLiteral("PT")); };
    // Kept as a closure of its own because two names use it, the work action bar's and the
    // title's. The outline narrows from the open rim at y = 8 to the base at 40, and the line at
    // 24 is the filling level.
    const auto fillUp = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawLine(QPointF(12, 8), QPointF(15, 40));
      p.drawLine(QPointF(15, 40), QPointF(33, 40));
      p.drawLine(QPointF(33, 40), QPointF(36, 8));
      p.drawLine(QPointF(14, 24), QPointF(34, 24));
    };
    icons["fill_up_workaction"] = fillUp;
    // The title's left button while formulation fills up.
    icons["fill_up_header"] = fillUp;
    icons["exit_service_workaction"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawLine(QPointF(22, 8), QPointF(10, 8));
      p.drawLine(QPointF(10, 8), QPointF(10, 40));
      p.drawLine(QPointF(10, 40), QPointF(22, 40));
      // Forward chooses its own pen of 4 pixels, so the arrow is heavier than the door frame drawn
      // before it.
      Forward(p, kBlue);
    };
    icons["disconnect_pive_workaction"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawRoundedRect(QRectF(6, 18, 14, 12), 3, 3);
      p.drawRoundedRect(QRectF(28, 18, 14, 12), 3, 3);
      p.setPen(Stroke(kRed));
      p.drawLine(QPointF(24, 10), QPointF(24, 38));
    };
    icons["results_header"] = [](QPainter& p) { ResultSheet(p, kBlue); };
    icons["generic_ID_header"] = [](QPainter& p) { IdCard(p, kBlue); };
    // The settings screens' list and title icons.
    for (const auto& [name, color] : std::initializer_list<std::pair<const char*, QColor>>{
             {"profile_tag_black_header", QColor(0x1c, 0x27, 0x33)},
             {"profile_tag_blue_header", QColor(0x15, 0x65, 0xc0)},
             {"profile_tag_green_header", kGreen},
             {"profile_tag_red_header", kRed},
             {"profile_tag_white_header", QColor(0xd0, 0xd5, 0xdd)},
             {"profile_tag_yellow_header", QColor(0xf2, 0xc2, 0x00)}}) {
      // The colour is copied into a plain variable because a lambda cannot capture a structured
      // binding in C++17. Capturing by value is also needed for lifetime: the list in the loop's
      // head is gone once the loop ends, while the closure stays in the table.
      const QColor tag = color;
      icons[name] = [tag](QPainter& p) { Tag(p, tag); };
    }
    // A profile whose tag is off: the tag's outline, dotted.
    icons["profile_tag_outline_dot_header"] = [](QPainter& p) {
      // The box is one pixel smaller on all sides than the filled tag, 19 to 29 across instead of
      // 18 to 30. With the 2 pixel pen drawn half outside it, the outline has the same outer size
      // as Tag. This pen is made directly because Stroke has no dotted style.
      QPen pen(kGrey, 2.0, Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(19, 5, 10, 38), 3, 3);
    };
    icons["automation_header"] = [](QPainter& p) { Gear(p, kBlue); };
    icons["settings_header"] = [](QPainter& p) { Gear(p, kBlue); };
    icons["methods_header"] = [](QPainter& p) { NumberedList(p, kBlue); };
    icons["quality_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("Q")); };
    icons["weighing_applications_header"] = [](QPainter& p) { Activity(p, kBlue, QString()); };
    icons["target_value_header"] = [](QPainter& p) { Target(p, kBlue); };
    // Two persons whose shoulders overlap: the left ones span x = 8 to 26, the right ones 22 to
    // 40. The function leaves its own pen set, and the struck-through form in the history table
    // draws its line with that pen, so a change of pen at the end here would show up there.
    const auto group = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      for (const double x : {17.0, 31.0}) {
        p.drawEllipse(QPointF(x, 16), 5, 5);
        p.drawArc(QRectF(x - 9, 26, 18, 20), 0, 180 * 16);
      }
    };
    // The user-management menu's title bar draws it white (with the history details' icons).
    icons["user_group_header"] = [group](QPainter& p) { group(p, kBlue); };
    const auto stick = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawRoundedRect(QRectF(16, 16, 16, 26), 3, 3);
      p.drawRect(QRectF(20, 6, 8, 10));
    };
    icons["usb_storage_header"] = [stick](QPainter& p) { stick(p, kBlue); };
    icons["usb_storage_header_dark"] = [stick](QPainter& p) { stick(p, kWhite); };
    const auto storage = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawRoundedRect(QRectF(8, 10, 32, 20), 3, 3);
      p.drawLine(QPointF(24, 30), QPointF(24, 38));
      p.drawLine(QPointF(12, 38), QPointF(36, 38));
    };
    icons["remote_storage_header"] = [storage](QPainter& p) { storage(p, kBlue); };
    const auto display = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawRoundedRect(QRectF(8, 12, 32, 20), 3, 3);
      p.drawLine(QPointF(18, 38), QPointF(30, 38));
    };
    icons["second_display_header_dark"] = [display](QPainter& p) { display(p, kWhite); };
    const auto barcode = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color, 2));
      // The lines are spaced unevenly, by 3 to 6 pixels, and drawn with a pen of 2, so that they
      // look like a bar code and the closest pair, at x = 20 and 23, still has a pixel between its
      // lines.
      for (const double x : {10.0, 14.0, 20.0, 23.0, 29.0, 34.0, 38.0}) p.drawLine(QPointF(x, 12), QPointF(x, 36));
    };
    icons["barcode_reader_header_dark"] = [barcode](QPainter& p) { barcode(p, kWhite); };
    const auto brightness = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawEllipse(QPointF(24, 24), 7, 7);
      // Eight rays, 45 degrees apart, run from radius 12 to 17. The disc's outline ends at 8.5 and
      // a ray's cap starts at 10.5, so the rays stay separate from it.
      for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        p.drawLine(QPointF(24 + 12 * std::cos(a), 24 + 12 * std::sin(a)),
                   QPointF(24 + 17 * std::cos(a), 24 + 17 * std::sin(a)));
      }
    };
    icons["brightness_sound_header_dark"] = [brightness](QPainter& p) { brightness(p, kWhite); };
    // The service self-tests' titles: brightness, sound and the display's colours.
    icons["brightness_medium_header_dark"] = [brightness](QPainter& p) { brightness(p, kWhite); };
    icons["sound_medium_header_dark"] = [](QPainter& p) {
      p.setPen(Stroke(kWhite));
      p.drawPolygon(QPolygonF(
          {QPointF(8, 19), QPointF(15, 19), QPointF(24, 11), QPointF(24, 37), QPointF(15, 29), QPointF(8, 29)}));
      // The waves run 120 degrees, from 60 below to 60 above three o'clock, so they bulge away
      // from the speaker. The two boxes have different centres and sizes; the outer wave reaches x
      // = 40.
      p.drawArc(QRectF(20, 16, 12, 16), -60 * 16, 120 * 16);
      p.drawArc(QRectF(20, 10, 20, 28), -60 * 16, 120 * 16);
    };
    icons["display_test_color_header_dark"] = [display](QPainter& p) {
      display(p, kWhite);
      const QColor colours[] = {QColor(0xe5, 0x39, 0x35), QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5)};
      // The three fields start at x = 12, 20.5 and 29 and are 7 wide, so the last ends at 36,
      // inside the display's right edge at 40. fillRect takes its colour directly, so the pen left
      // by the display drawing has no influence.
      for (int k = 0; k < 3; ++k) p.fillRect(QRectF(12 + k * 8.5, 16, 7, 12), colours[k]);
    };
    const auto footswitch = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawRoundedRect(QRectF(8, 26, 32, 12), 3, 3);
      p.drawLine(QPointF(14, 26), QPointF(34, 14));
    };
    icons["footswitch_header_dark"] = [footswitch](QPainter& p) { footswitch(p, kWhite); };
    icons["pause_modifier_header"] = [](QPainter& p) {
      p.setPen(Stroke(kOrange, 6));
      p.drawLine(QPointF(18, 12), QPointF(18, 36));
      p.drawLine(QPointF(30, 12), QPointF(30, 36));
    };
    icons["settings_modifier_header"] = [](QPainter& p) { Gear(p, kBlue); };
    icons["message_critical_header"] = [](QPainter& p) { Sign(p, kRed, QStringLiteral("!")); };
    icons["message_warning_header"] = [](QPainter& p) { WarningMark(p, kOrange); };
    icons["notifications_header_dark"] = [](QPainter& p) {
      p.setPen(Stroke(kWhite));
      QPainterPath bell;
      bell.moveTo(12, 34);
      // The two curves mirror each other around x = 24: the control points 16 and 14 on the left
      // answer to 32 and 34 on the right. Both curves run level at the top, which gives a smooth
      // crown, and closing the path draws the bell's lower edge.
      bell.cubicTo(16, 30, 14, 10, 24, 10);
      bell.cubicTo(34, 10, 32, 30, 36, 34);
      bell.closeSubpath();
      p.drawPath(bell);
      p.drawLine(QPointF(21, 39), QPointF(27, 39));
    };
    icons["balance_header_dark"] = [](QPainter& p) { Activity(p, kWhite, QString()); };
    // The balance information's tabs, on the dark title bar: the balance, the support headset.
    const auto balance = [](QPainter& p) {
      p.setPen(Stroke(kWhite));
      p.drawLine(QPointF(8, 14), QPointF(40, 14));
      p.drawLine(QPointF(24, 14), QPointF(24, 32));
      p.drawRoundedRect(QRectF(8, 32, 32, 8), 2, 2);
    };
    icons["information_balance_tab"] = balance;
    icons["information_support_tab"] = [](QPainter& p) { Headset(p, kWhite); };
    icons["value_warning_header"] = [](QPainter& p) { WarningMark(p, kOrange); };
    icons["value_unstable_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("~")); };
    icons["value_net_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("N")); };
    icons["value_net_brazil_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("L")); };
    icons["value_calculated_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("*")); };
    icons["value_total_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("G")); };
    icons["brevolt_header"] = [](QPainter& p) { Sign(p, kGreen, QStringLiteral("M")); };
    icons["brevolt_red_header"] = [](QPainter& p) { Sign(p, kRed, QStringLiteral("M")); };
    icons["pive_connection_header"] = [](QPainter& p) { Sign(p, kGreen, QStringLiteral("PC")); };
    icons["pive_connection_broken_header"] = [](QPainter& p) { Sign(p, kRed, QStringLiteral("PC")); };
    icons["vosh_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("V")); };
    icons["remote_client_connection_green_header"] = [](QPainter& p) { Sign(p, kGreen, QStringLiteral("R")); };
    icons["remote_client_connection_broken_red_header"] = [](QPainter& p) { Sign(p, kRed, QStringLiteral("R")); };
    // The adjustment result pages: their titles, the second of two centre keys and the
    // warning and cancelled results.
    icons["weight_adjustment_internal_header_dark"] = [](QPainter& p) { MarkedWeight(p, kWhite, QStringLiteral("I")); };
    icons["weight_adjustment_external_header_dark"] = [](QPainter& p) { MarkedWeight(p, kWhite, QStringLiteral("E")); };
    icons["message_critical_header_dark"] = Icons().at("message_critical_header_dark_message");
    // The differential weighing pages: the initial-weights note and the completed series.
    icons["message_information_header_dark"] = Icons().at("message_information_header_dark_message");
    // The same tick as the green accept keys, entered under another name. Icons are found by file
    // name alone, so every name a screen asks for needs a file, even when two pictures are equal.
    icons["accept_header_dn"] = [](QPainter& p) { Check(p, kWhite); };
    // The painter is copied out of the first table while this one is being filled. An unknown name
    // would throw here, at the first use of this table, and not later when the icon is painted.
    icons["retry_action_center_22"] = Icons().at("retry_action_center_1");
    icons["message_warning_header_bright"] = [](QPainter& p) { WarningMark(p, kOrange); };
    icons["message_cancelled_header_bright"] = [](QPainter& p) {
      p.setPen(Stroke(kGrey));
      p.drawEllipse(QPointF(24, 24), 17, 17);
      p.setPen(Stroke(kGrey, 4));
      p.drawLine(QPointF(15, 24), QPointF(33, 24));
    };
    // The general settings top level: its title and tabs on the dark bar, the Balance
    // rows, the interface, device and service rows (each service and interface also
    // switched off: greyed and struck through) and the add key.
    const auto off = [](const std::function<void(QPainter&, const QColor&)>& paint) {
      // Turns a drawing that takes a colour into a finished icon in grey with a line across. The
      // drawing is held by value in the returned closure, so it may be a local lambda of this
      // function. The pen is set again before the line because the drawing may have left another
      // width or colour.
      return [paint](QPainter& p) {
        paint(p, kGrey);
        p.setPen(Stroke(kGrey));
        p.drawLine(QPointF(8, 40), QPointF(40, 8));
      };
    };
    const auto ethernet = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawRect(QRectF(12, 14, 24, 20));
      p.drawRect(QRectF(19, 34, 10, 6));
      for (const double x : {17.0, 22.0, 26.0, 31.0}) p.drawLine(QPointF(x, 14), QPointF(x, 20));
    };
    const auto bluetooth = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      // The rune is drawn in one go, in the order of the points: across to the lower right, down
      // to the foot, straight up to the top and back across to the lower left. Changing the order
      // of the points changes the figure; the path stays open, so no closing line appears.
      QPainterPath rune;
      rune.moveTo(14, 16);
      rune.lineTo(32, 32);
      rune.lineTo(24, 40);
      rune.lineTo(24, 8);
      rune.lineTo(32, 16);
      rune.lineTo(14, 32);
      p.drawPath(rune);
    };
    const auto command = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      // A window with a prompt: two strokes meeting at (18, 24) form the angle bracket, and the
      // line to the right of it stands for the input.
      p.drawRoundedRect(QRectF(6, 10, 36, 28), 3, 3);
      p.drawLine(QPointF(12, 18), QPointF(18, 24));
      p.drawLine(QPointF(18, 24), QPointF(12, 30));
      p.drawLine(QPointF(22, 30), QPointF(34, 30));
    };
    const auto connection = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawRoundedRect(QRectF(4, 16, 14, 16), 2, 2);
      p.drawRoundedRect(QRectF(30, 16, 14, 16), 2, 2);
      p.drawLine(QPointF(18, 24), QPointF(30, 24));
    };
    const auto cursor = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      p.drawLine(QPointF(24, 8), QPointF(24, 40));
      p.drawLine(QPointF(18, 8), QPointF(30, 8));
      p.drawLine(QPointF(18, 40), QPointF(30, 40));
      // The I-beam at x = 24 is complete with the three lines above; from here on a small arrow is
      // drawn from the left, its point at (16, 24), clear of the beam.
      p.drawLine(QPointF(8, 24), QPointF(16, 24));
      p.drawLine(QPointF(12, 20), QPointF(16, 24));
      p.drawLine(QPointF(12, 28), QPointF(16, 24));
    };
    const auto printer = [](QPainter& p, const QColor& color) { Printer(p, color); };
    icons["settings_header_dark"] = [](QPainter& p) { Gear(p, kWhite); };
    icons["settings_balance_tab"] = balance;
    icons["settings_interfaces_tab"] = [ethernet](QPainter& p) { ethernet(p, kWhite); };
    icons["settings_devices_tab"] = [](QPainter& p) { Printer(p, kWhite); };
    icons["settings_services_non_Vosh_tab"] = [connection](QPainter& p) { connection(p, kWhite); };
    icons["settings_quality_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("Q")); };
    icons["settings_publishing_header"] = [](QPainter& p) {
      ResultSheet(p, kBlue);
      Forward(p, kBlue);
    };
    icons["language_time_header"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawEllipse(QPointF(24, 24), 17, 17);
      p.drawLine(QPointF(24, 24), QPointF(24, 13));
      p.drawLine(QPointF(24, 24), QPointF(32, 28));
    };
    icons["brightness_sound_header"] = [brightness](QPainter& p) { brightness(p, kBlue); };
    // The sound test's volumes: the speaker with one, two or three waves.
    const auto speaker = [](QPainter& p, int waves) {
      p.setPen(Stroke(kBlue));
      p.drawPolygon(QPolygonF(
          {QPointF(6, 19), QPointF(13, 19), QPointF(22, 11), QPointF(22, 37), QPointF(13, 29), QPointF(6, 29)}));
      for (int k = 0; k < waves; ++k) {
        // The radii are 6, 12 and 18 around (22, 24), the speaker's front edge. The third wave
        // reaches x = 40, and a fourth would reach 46, close to the edge of the image.
        const double r = 6 + 6 * k;
        p.drawArc(QRectF(22 - r, 24 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
      }
    };
    icons["sound_low_header"] = [speaker](QPainter& p) { speaker(p, 1); };
    icons["sound_medium_header"] = [speaker](QPainter& p) { speaker(p, 2); };
    icons["sound_high_header"] = [speaker](QPainter& p) { speaker(p, 3); };
    icons["settings_general_header"] = [](QPainter& p) { Gear(p, kBlue); };
    icons["ethernet_header"] = [ethernet](QPainter& p) { ethernet(p, kBlue); };
    // The result of off is stored directly, since it already is a painter without a colour
    // parameter. The forms in blue and white need a small closure that supplies the colour.
    icons["ethernet_OFF_header"] = off(ethernet);
    icons["ethernet_header_dark"] = [ethernet](QPainter& p) { ethernet(p, kWhite); };
    icons["bluetooth_header"] = [bluetooth](QPainter& p) { bluetooth(p, kBlue); };
    icons["bluetooth_OFF_header"] = off(bluetooth);
    icons["bluetooth_header_dark"] = [bluetooth](QPainter& p) { bluetooth(p, kWhite); };
    icons["printer_header"] = [printer](QPainter& p) { printer(p, kBlue); };
    icons["barcode_reader_header"] = [barcode](QPainter& p) { barcode(p, kBlue); };
    icons["second_display_header"] = [display](QPainter& p) { display(p, kBlue); };
    icons["footswitch_header"] = [footswitch](QPainter& p) { footswitch(p, kBlue); };
    icons["footswitch_OFF_header"] = off(footswitch);
    icons["remote_command_header"] = [command](QPainter& p) { command(p, kBlue); };
    icons["remote_command_OFF_header"] = off(command);
    icons["remote_client_connection_header"] = [connection](QPainter& p) { connection(p, kBlue); };
    icons["remote_client_connection_OFF_header"] = off(connection);
    icons["remote_client_header"] = [cursor](QPainter& p) { cursor(p, kBlue); };
    icons["remote_client_OFF_header"] = off(cursor);
    // The host-service pages' titles on the dark bar, and the device list's search key.
    icons["remote_command_header_dark"] = [command](QPainter& p) { command(p, kWhite); };
    icons["remote_client_connection_header_dark"] = [connection](QPainter& p) { connection(p, kWhite); };
    icons["remote_client_header_dark"] = [cursor](QPainter& p) { cursor(p, kWhite); };
    icons["vosh_header_dark"] = [](QPainter& p) { Sign(p, kWhite, QStringLiteral("V")); };
    icons["connection_header_dark"] = [bluetooth](QPainter& p) { bluetooth(p, kWhite); };
    icons["update_action_center_21"] = [](QPainter& p) { Reset(p, kBlue); };
    icons["remote_storage_OFF_header"] = off(storage);
    // The file-share page: its title on the dark bar and the export test key.
    icons["remote_storage_header_dark"] = [storage](QPainter& p) { storage(p, kWhite); };
    icons["remote_storage_test_action_center_1"] = [storage](QPainter& p) {
      storage(p, kBlue);
      // A thinner pen keeps the tick readable inside the box, which is only 20 pixels high. Its
      // points lie between y = 15 and 24, within the box from 10 to 30.
      p.setPen(Stroke(kBlue, 2.5));
      p.drawLine(QPointF(18, 20), QPointF(22, 24));
      p.drawLine(QPointF(22, 24), QPointF(30, 15));
    };
    // The password input's view button: the eye open (showing) and struck through.
    const auto eye = [](QPainter& p, const QColor& color) {
      p.setPen(Stroke(color));
      // Two quadratic curves share the corners (8, 24) and (40, 24). A curve passes only halfway
      // to its control point, so with controls at y = 8 and 40 the lids reach 16 and 32, and the
      // pupil from 19 to 29 fits between them.
      QPainterPath lid;
      lid.moveTo(8, 24);
      lid.quadTo(24, 8, 40, 24);
      lid.quadTo(24, 40, 8, 24);
      p.drawPath(lid);
      p.drawEllipse(QPointF(24, 24), 5, 5);
    };
    icons["view_input_control"] = [eye](QPainter& p) { eye(p, kBlue); };
    icons["view_OFF_input_control"] = [eye](QPainter& p) {
      eye(p, kBlue);
      p.setPen(Stroke(kBlue));
      p.drawLine(QPointF(10, 38), QPointF(38, 10));
    };
    icons["plus_action_center_22"] = [](QPainter& p) { Plus(p, kBlue); };
    // The test-weight catalogue: its title bar (one weight, two combined, the whole set, add,
    // delete) and the list's delete and add buttons.
    const auto combined = [](QPainter& p, const QColor& color) {
      Weight(p, color, QRectF(0, 12, 28, 32));
      Weight(p, color, QRectF(18, 6, 30, 38));
    };
    icons["weight_generic_header_dark"] = [](QPainter& p) { Weight(p, kWhite, QRectF(0, 0, 48, 48)); };
    icons["weight_combined_header_dark"] = [combined](QPainter& p) { combined(p, kWhite); };
    icons["weights_generic_header_dark"] = [](QPainter& p) {
      // Three weights in a row, the middle one taller and starting higher. The boxes overlap, but
      // the weights do not fill their boxes: the outer bodies begin about 4 pixels inside the left
      // edge and end about 4 inside the right one.
      Weight(p, kWhite, QRectF(0, 16, 22, 28));
      Weight(p, kWhite, QRectF(13, 10, 22, 34));
      Weight(p, kWhite, QRectF(26, 16, 22, 28));
    };
    icons["plus_header_dark"] = [](QPainter& p) { Plus(p, kWhite); };
    icons["delete_header_dark"] = [](QPainter& p) { Trash(p, kWhite); };
    icons["delete_action_center_21"] = [](QPainter& p) { Trash(p, kBlue); };
    icons["plus_action_center_22"] = [](QPainter& p) { Plus(p, kBlue); };
    return icons;
  }();
  return icons;
}

// The settings top levels: the applications' icons on the dark title bar, the tabs of
// the vertical tab bar in their selected ("_hi"), other ("_ae") and publishing ("_in")
// forms, and the identification rows' icons.
const std::map<std::string, Painter>& SettingTopLevelIcons() {
  // Filled once on the first call, like the other tables. It shares a few names with earlier
  // tables, such as "generic_ID_header_dark"; main inserts this table later, so for those names
  // the earlier painter is the one that gets written.
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    const std::pair<const char*, const char*> applications[] = {
        {"weighing_header_dark", "W"},
        {"check_weighing_header_dark", "+/-"},
        {"formulation_header_dark", "F"},
        {"back_weighing_header_dark", "B"},
        {"totaling_header_dark", "\u03a3"},
        {"differential_weighing_header_dark", "\u0394"},
        {"density_header_dark", "\u03c1"},
        // Piece counting's settings.
        {"counting_header_dark", "123"},
        {"dynamic_weighing_header_dark", "D"},
        // The routine tests' settings.
        {"weight_test_external_SE_header_dark", "SE"},
        {"weight_test_external_RP_header_dark", "RP"},
        {"weight_test_external_EC_header_dark", "EC"},
    };
    for (const auto& [name, mark] : applications) {
      const QString text = QString::fromUtf8(mark);
      icons[name] = [text](QPainter& p) { Activity(p, kWhite, text); };
    }
    icons["methods_header_dark"] = [](QPainter& p) { NumberedList(p, kWhite); };
    icons["settings_weighing_general_header_dark"] = [](QPainter& p) { Activity(p, kWhite, QString()); };
    // The recall and automation editors below an application's Automation tab.
    icons["automation_header_dark"] = [](QPainter& p) { Gear(p, kWhite); };
    // The automatic zero unit page.
    icons["settings_weighing_profile_header_dark"] = [](QPainter& p) { Activity(p, kWhite, QStringLiteral("P")); };
    // The preset tare page of the work screen's key.
    icons["tare_preset_header_dark"] = [](QPainter& p) { MarkedWeight(p, kWhite, QStringLiteral("T")); };
    icons["tare_preset_brazil_header_dark"] = [](QPainter& p) { MarkedWeight(p, kWhite, QStringLiteral("PT")); };
    using Glyph = void (*)(QPainter&, const QColor&);
    // A plain function pointer is enough here, because the glyphs are functions with the same two
    // parameters and a lambda without captures converts to one. Activity needs a mark as its third
    // argument and is therefore wrapped. A glyph that captures something would not fit this type.
    const std::pair<const char*, Glyph> tabs[] = {
        {"methods_tab", NumberedList},
        {"generic_ID_tab", IdCard},
        {"settings_weighing_general_tab", [](QPainter& p, const QColor& color) { Activity(p, color, QString()); }},
        {"automation_tab", Gear},
        {"printer_tab", Printer},
        {"management_tab", Management},
    };
    // The suffix is appended to the tab's name, so six tabs and three forms give eighteen icons,
    // from "methods_tab_hi" to "management_tab_in". The drawing is the same in all three forms and
    // only the colour differs.
    const std::pair<const char*, QColor> forms[] = {{"_hi", kWhite}, {"_ae", QColor(0xaf, 0xc0, 0xe6)}, {"_in", kGrey}};
    for (const auto& [name, glyph] : tabs) {
      for (const auto& [suffix, color] : forms) {
        // The copies are needed because structured bindings cannot be captured in C++17, and
        // because both arrays are locals of this function while the closures live on in the static
        // table.
        const QColor shade = color;
        const Glyph draw = glyph;
        icons[std::string(name) + suffix] = [draw, shade](QPainter& p) { draw(p, shade); };
      }
    }
    icons["sample_header"] = [](QPainter& p) { Sign(p, kBlue, QStringLiteral("S")); };
    icons["series_header"] = [](QPainter& p) { NumberedList(p, kBlue); };
    for (const char* n : {"1", "2", "3"}) {
      const QString mark = QString::fromLatin1(n);
      icons[std::string("number_") + n + "_header"] = [mark](QPainter& p) { Sign(p, kBlue, mark); };
      // The switched-off number is only greyed, without the line across that other switched-off
      // icons carry, so the digit stays readable.
      icons[std::string("number_") + n + "_OFF_header"] = [mark](QPainter& p) { Sign(p, kGrey, mark); };
    }
    // The identification format pages' title bars.
    icons["generic_ID_header_dark"] = [](QPainter& p) { IdCard(p, kWhite); };
    for (const char* n : {"1", "2", "3"}) {
      const QString mark = QString::fromLatin1(n);
      icons[std::string("number_") + n + "_header_dark"] = [mark](QPainter& p) { Sign(p, kWhite, mark); };
    }
    // The target and tolerance editor's tabs, white when on and grey and struck through
    // when off, and the marker under a tab whose value is out of range.
    const auto tolerance = [](const char* mark) {
      // The text is converted and kept in the returned closure, so the pointer passed in is not
      // needed later. The result takes a colour like the other glyphs, which allows the loop below
      // to treat it in the same way as Target.
      const QString text = QString::fromUtf8(mark);
      return [text](QPainter& p, const QColor& color) {
        p.setPen(Stroke(color));
        p.drawLine(QPointF(8, 40), QPointF(40, 40));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 2, 48, 36), Qt::AlignCenter, text);
      };
    };
    // These entries are std::function and not function pointers, since the tolerance marks are
    // closures holding a text and cannot convert to a pointer.
    const std::pair<const char*, std::function<void(QPainter&, const QColor&)>> editorTabs[] = {
        {"target_value", Target},
        {"tolerance_value_minus_plus", tolerance("\u00b1")},
        {"tolerance_value_plus", tolerance("+")},
        {"tolerance_value_minus", tolerance("\u2212")},
    };
    for (const auto& [name, paint] : editorTabs) {
      const auto draw = paint;
      icons[std::string(name) + "_tab"] = [draw](QPainter& p) { draw(p, kWhite); };
      icons[std::string(name) + "_OFF_tab"] = [draw](QPainter& p) {
        draw(p, kGrey);
        // The pen is set again because the drawings end with different pens and the line should
        // look the same on all of them. It runs over the finished glyph, so it has to come after
        // it.
        p.setPen(Stroke(kGrey));
        p.drawLine(QPointF(8, 40), QPointF(40, 8));
      };
    }
    icons["warning_modifier_tab"] = [](QPainter& p) { WarningMark(p, kOrange); };
    return icons;
  }();
  return icons;
}

// The history screens: the history kinds' entries and titles, the filter, the result
// marks of the lists and the activity-log rows.

void Funnel(QPainter& p, const QColor& color, bool on) {
  QPainterPath path;
  path.moveTo(8, 10);
  path.lineTo(40, 10);
  // The neck narrows to 20 to 28 across at y = 25, and the spout is cut at a slant, from 38 on the
  // right to 34 on the left.
  path.lineTo(28, 25);
  path.lineTo(28, 38);
  path.lineTo(20, 34);
  path.lineTo(20, 25);
  path.closeSubpath();
  p.setPen(Stroke(color));
  // An active filter is filled, an inactive one is hollow with a line across. Fill and outline
  // come from the same drawPath call, so the brush must be chosen before it.
  if (on) p.setBrush(color);
  p.drawPath(path);
  // Clears the brush again, so a caller that adds a shape after the funnel does not get it filled.
  p.setBrush(Qt::NoBrush);
  if (!on) p.drawLine(QPointF(8, 40), QPointF(40, 8));
}

void UpDownArrow(QPainter& p, const QColor& color, bool up) {
  p.setPen(Stroke(color, 4));
  // Tip and tail swap ends with the direction. The wings start 10 pixels behind the tip in both
  // cases: at y = 18 for a tip at 8 and at 30 for a tip at 40.
  const double tip = up ? 8 : 40;
  const double tail = up ? 40 : 8;
  p.drawLine(QPointF(24, tail), QPointF(24, tip));
  p.drawLine(QPointF(14, up ? 18 : 30), QPointF(24, tip));
  p.drawLine(QPointF(34, up ? 18 : 30), QPointF(24, tip));
}

// Like Management, but centred on x = 24, as it stands alone; the automatic logout icon draws a
// small clock over its lower right part. The shoulders are again the upper half of an ellipse,
// ending at y = 40.
void Person(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(24, 16), 7, 7);
  p.drawArc(QRectF(11, 28, 26, 24), 0, 180 * 16);
}

void Calendar(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  p.drawRoundedRect(QRectF(8, 10, 32, 30), 3, 3);
  p.drawLine(QPointF(8, 18), QPointF(40, 18));
  p.drawLine(QPointF(16, 6), QPointF(16, 12));
  p.drawLine(QPointF(32, 6), QPointF(32, 12));
  for (const double x : {16.0, 24.0, 32.0}) p.drawPoint(QPointF(x, 28));
}

const std::map<std::string, Painter>& HistoryIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    const std::pair<const char*, std::function<void(QPainter&, const QColor&)>> kinds[] = {
        {"history_adjustment_header", [](QPainter& p, const QColor& c) { MarkedWeight(p, c, QStringLiteral("A")); }},
        {"history_test_header", [](QPainter& p, const QColor& c) { MarkedWeight(p, c, QStringLiteral("T")); }},
        {"history_service_header", [](QPainter& p, const QColor& c) { Headset(p, c); }},
        {"history_activity_header", [](QPainter& p, const QColor& c) { NumberedList(p, c); }},
        {"history_sw_update_header", [](QPainter& p, const QColor& c) { UpDownArrow(p, c, true); }},
        {"history_error_header", [](QPainter& p, const QColor& c) { WarningMark(p, c); }},
    };
    for (const auto& [name, paint] : kinds) {
      // The init capture makes a copy of the bound element, which a plain capture could not do in
      // C++17. The element belongs to a local array of this function, so a reference to it would
      // dangle as soon as the table is built.
      icons[name] = [paint = paint](QPainter& p) { paint(p, kBlue); };
      icons[std::string(name) + "_dark"] = [paint = paint](QPainter& p) { paint(p, kWhite); };
    }
    icons["history_generic_header_dark"] = [](QPainter& p) { Clockwise(p, kWhite); };
    icons["filter_OFF_action_center_21"] = [](QPainter& p) { Funnel(p, kBlue, false); };
    icons["filter_action_center_21"] = [](QPainter& p) { Funnel(p, kBlue, true); };
    icons["filter_header_dark"] = [](QPainter& p) { Funnel(p, kWhite, true); };
    icons["date_header_dark"] = [](QPainter& p) { Calendar(p, kWhite); };
    icons["user_header_dark"] = [](QPainter& p) { Person(p, kWhite); };
    // The automatic logout: the user with a clock.
    icons["user_settings_header_dark"] = [](QPainter& p) {
      Person(p, kWhite);
      // A thinner pen suits the small dial of radius 8 at the lower right corner. The person under
      // it is not cut out, so its right shoulder and the dial's ring cross.
      p.setPen(Stroke(kWhite, 2));
      p.drawEllipse(QPointF(36, 36), 8, 8);
      p.drawLine(QPointF(36, 31), QPointF(36, 36));
      p.drawLine(QPointF(36, 36), QPointF(40, 36));
    };
    // The login's "More" page: three dots.
    icons["more_header_dark"] = [](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(kWhite);
      for (double x : {12.0, 24.0, 36.0}) p.drawEllipse(QPointF(x, 24), 4, 4);
    };
    icons["reset_action_center_1"] = [](QPainter& p) { Reset(p, kBlue); };
    icons["reset_action_center_21"] = [](QPainter& p) { Reset(p, kBlue); };
    icons["reset_header"] = [](QPainter& p) { Reset(p, kBlue); };
    icons["back_action_center_22"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue, 4));
      // Forward mirrored around x = 24: 10 and 36 become 38 and 12. Other tables paint their
      // single-slot back key through this entry, so both keys change together.
      p.drawLine(QPointF(38, 24), QPointF(12, 24));
      p.drawLine(QPointF(22, 14), QPointF(12, 24));
      p.drawLine(QPointF(12, 24), QPointF(22, 34));
    };
    icons["message_confirmation_header"] = [](QPainter& p) {
      p.setPen(Stroke(kGreen));
      p.drawEllipse(QPointF(24, 24), 17, 17);
      p.drawLine(QPointF(16, 24), QPointF(22, 30));
      p.drawLine(QPointF(22, 30), QPointF(33, 18));
    };
    icons["message_cancelled_header"] = [](QPainter& p) {
      p.setPen(Stroke(kGrey));
      p.drawEllipse(QPointF(24, 24), 17, 17);
      p.drawLine(QPointF(18, 18), QPointF(30, 30));
      p.drawLine(QPointF(30, 18), QPointF(18, 30));
    };
    icons["upgrade_header"] = [](QPainter& p) { UpDownArrow(p, kBlue, true); };
    icons["downgrade_header"] = [](QPainter& p) { UpDownArrow(p, kBlue, false); };
    icons["plus_header"] = [](QPainter& p) { Plus(p, kBlue); };
    icons["delete_header"] = [](QPainter& p) { Trash(p, kBlue); };
    // A key (the dark title bar's in white with the history details' icons).
    icons["key_header"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawEllipse(QPointF(15, 24), 7, 7);
      p.drawLine(QPointF(22, 24), QPointF(40, 24));
      p.drawLine(QPointF(34, 24), QPointF(34, 31));
      p.drawLine(QPointF(40, 24), QPointF(40, 31));
    };
    icons["user_group_OFF_header"] = [](QPainter& p) {
      // The lookup happens when the icon is painted, not when this table is built. The line after
      // it sets no pen on purpose and uses the blue 3 pixel one that the group drawing leaves
      // behind.
      ActivityAndStatusIcons().at("user_group_header")(p);
      p.drawLine(QPointF(8, 40), QPointF(40, 8));
    };
    icons["block_header"] = [](QPainter& p) { Padlock(p, kBlue, false); };
    icons["unblock_header"] = [](QPainter& p) { Padlock(p, kBlue, true); };
    icons["leveling_adjustment_header"] = [](QPainter& p) { Level(p, kBlue); };
    return icons;
  }();
  return icons;
}

// The adjustment settings: the Management tab of the vertical bar, the start events and
// schedule tabs of page 163 (on and off), its warning mark, the start time title and the
// second forms of the print and test-weight centre buttons.

void Clock(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  // Radius 17 with hands up to y = 13 and out to (32, 29). The same hands stand in the language
  // and time icon of the dark title bar, where the ring has radius 18.
  p.drawEllipse(QPointF(24, 24), 17, 17);
  p.drawLine(QPointF(24, 13), QPointF(24, 24));
  p.drawLine(QPointF(24, 24), QPointF(32, 29));
}

// A start event: a lightning bolt.
void Bolt(QPainter& p, const QColor& color) {
  // One closed outline, read from the top point: down the left side to the notch at y = 27, on to
  // the lower tip and back up the right side to the notch at 20. The thinner pen keeps the narrow
  // ends from filling up.
  QPainterPath path;
  path.moveTo(28, 6);
  path.lineTo(12, 27);
  path.lineTo(23, 27);
  path.lineTo(19, 42);
  path.lineTo(36, 20);
  path.lineTo(25, 20);
  path.closeSubpath();
  p.setPen(Stroke(color, 2.5));
  p.drawPath(path);
}

const std::map<std::string, Painter>& AdjustmentSettingIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    // The Management tab and the test-weight key are the routine-test settings' drawings.
    icons["start_events_tab"] = [](QPainter& p) { Bolt(p, kWhite); };
    icons["start_events_OFF_tab"] = [](QPainter& p) { Bolt(p, kGrey); };
    icons["time_tab"] = [](QPainter& p) { Clock(p, kWhite); };
    icons["time_OFF_tab"] = [](QPainter& p) { Clock(p, kGrey); };
    icons["time_header_dark"] = [](QPainter& p) { Clock(p, kWhite); };
    // The routine-test schedule's tabs: frequency, start time (time_tab) and notification.
    icons["date_tab"] = [](QPainter& p) { Calendar(p, kWhite); };
    // Copies the white bell at building time, so the activity table is completed first if nothing
    // has used it yet. That direction must stay: the activity table may not read this one in
    // return.
    icons["notifications_tab"] = ActivityAndStatusIcons().at("notifications_header_dark");
    icons["printer_action_bottom"] = [](QPainter& p) { Printer(p, kBlue); };
    // The adjustment entries: the finish options' rows and the limit tabs.
    icons["retry_header"] = Icons().at("retry_action_center_1");
    icons["accept_header"] = [](QPainter& p) { Check(p, kBlue); };
    icons["limit_critical_tab"] = [](QPainter& p) { WarningMark(p, kWhite); };
    icons["limit_warning_tab"] = [](QPainter& p) { WarningMark(p, kOrange); };
    icons["limit_warning_OFF_tab"] = [](QPainter& p) {
      WarningMark(p, kGrey);
      p.setPen(Stroke(kGrey));
      p.drawLine(QPointF(8, 40), QPointF(40, 8));
    };
    return icons;
  }();
  return icons;
}

// The activity-log and adjustment-history details: the list rows' icons in white on the
// dark title bar (painted blue, then filled white where painted), and the service headset.
const std::map<std::string, Painter>& HistoryDetailIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    for (const char* name : {"key_header", "user_group_OFF_header", "block_header", "unblock_header"}) {
      // Capturing the bare pointer is fine, as it refers to a string literal that exists as long
      // as the program.
      icons[std::string(name) + "_dark"] = [name](QPainter& p) {
        HistoryIcons().at(name)(p);
        // From here on, drawing replaces the colour but keeps the coverage already there: an edge
        // pixel painted half transparent in blue becomes half transparent white, and an empty
        // pixel stays empty. This needs an image with an alpha channel that was cleared before
        // painting. The mode stays set, so nothing else can be added in the normal way afterwards.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRect(0, 0, 48, 48), kWhite);
      };
    }
    icons["user_group_header_dark"] = [](QPainter& p) {
      ActivityAndStatusIcons().at("user_group_header")(p);
      p.setCompositionMode(QPainter::CompositionMode_SourceIn);
      p.fillRect(QRect(0, 0, 48, 48), kWhite);
    };
    icons["service_header_dark"] = [](QPainter& p) { Headset(p, kWhite); };
    return icons;
  }();
  return icons;
}

// The time zone page's centre key back from the cities to the regions: the history
// filter's back arrow in the single centre slot.
const std::map<std::string, Painter>& TimeZoneIcons() {
  // The drawing is looked up when it runs, so building this table does not build the history
  // table. The name differs only in the slot of the action bar it is meant for.
  static const std::map<std::string, Painter> icons = {
      {"back_action_center_1", [](QPainter& p) { HistoryIcons().at("back_action_center_22")(p); }}};
  return icons;
}

// The add-device flow: the test print key (a printer with a tick on its sheet) and the
// USB prompt's plug.
const std::map<std::string, Painter>& DeviceFlowIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    icons["printer_test_action_center_1"] = [](QPainter& p) {
      Printer(p, kBlue);
      // The printer's sheet is hollow, so the tick can be drawn straight onto it: its points lie
      // between 19 and 29 across and 31 and 39 down, inside the sheet's 14 to 34 and 28 to 42.
      p.setPen(Stroke(kBlue, 2.5));
      p.drawLine(QPointF(19, 36), QPointF(23, 39));
      p.drawLine(QPointF(23, 39), QPointF(29, 31));
    };
    // The device detail pages: the test print and delete keys in their action-bar slots.
    icons["printer_test_action_center_21"] = icons["printer_test_action_center_1"];
    icons["delete_action_center_1"] = [](QPainter& p) { Trash(p, kBlue); };
    icons["delete_action_center_22"] = [](QPainter& p) { Trash(p, kBlue); };
    icons["connection_large_header_bright"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      p.drawRoundedRect(QRectF(15, 20, 18, 16), 3, 3);
      p.drawRect(QRectF(19, 10, 10, 10));
      p.drawLine(QPointF(22, 13), QPointF(22, 16));
      p.drawLine(QPointF(26, 13), QPointF(26, 16));
      p.drawLine(QPointF(24, 36), QPointF(24, 44));
    };
    return icons;
  }();
  return icons;
}

// The settings of a user: the password row while it is off, and the delete key.
const std::map<std::string, Painter>& UserSettingIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    icons["key_OFF_header"] = [](QPainter& p) {
      // The key's painter leaves its blue pen set, and the line across is drawn with it. This form
      // is therefore blue with a stroke, not greyed like the switched-off interfaces.
      HistoryIcons().at("key_header")(p);
      p.drawLine(QPointF(8, 40), QPointF(40, 8));
    };
    icons["delete_action_center_1"] = [](QPainter& p) { Trash(p, kBlue); };
    return icons;
  }();
  return icons;
}

// The weighing options and profiles: the list icons of the profiles and the test
// weights, the profile tabs (on and off), the tag tabs of each colour and its outline,
// and the date tabs of the calibration editor.
const std::map<std::string, Painter>& WeighingProfileIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    icons["settings_weighing_general_header"] = [](QPainter& p) { Activity(p, kBlue, QString()); };
    // The blue form of the three weights in the test-weight catalogue's title, with the same
    // boxes; the two are kept apart, so a change of the arrangement has to be made in both.
    icons["weights_generic_header"] = [](QPainter& p) {
      Weight(p, kBlue, QRectF(0, 16, 22, 28));
      Weight(p, kBlue, QRectF(13, 10, 22, 34));
      Weight(p, kBlue, QRectF(26, 16, 22, 28));
    };
    icons["settings_weighing_profile_tab"] = [](QPainter& p) { Activity(p, kWhite, QStringLiteral("P")); };
    icons["settings_weighing_profile_OFF_tab"] = [](QPainter& p) {
      Activity(p, kGrey, QStringLiteral("P"));
      p.setPen(Stroke(kGrey));
      p.drawLine(QPointF(8, 40), QPointF(40, 8));
    };
    for (const auto& [name, color] :
         std::initializer_list<std::pair<const char*, QColor>>{{"profile_tag_black_tab", QColor(0x1c, 0x27, 0x33)},
                                                               {"profile_tag_blue_tab", QColor(0x15, 0x65, 0xc0)},
                                                               {"profile_tag_green_tab", kGreen},
                                                               {"profile_tag_red_tab", kRed},
                                                               {"profile_tag_white_tab", QColor(0xd0, 0xd5, 0xdd)},
                                                               {"profile_tag_yellow_tab", QColor(0xf2, 0xc2, 0x00)}}) {
      const QColor tag = color;
      // Wide enough for the three characters written on it.
      icons[name] = [tag](QPainter& p) {
        // The white outline sets the plate off from a dark bar, which a black or blue tag would
        // otherwise hardly stand out from. It is made without Stroke, as the plate has rounded
        // corners of its own.
        p.setPen(QPen(kWhite, 2.0));
        p.setBrush(tag);
        p.drawRoundedRect(QRectF(4, 12, 40, 24), 4, 4);
      };
    }
    // The same plate as the coloured tabs, without filling. The brush is cleared explicitly,
    // though a fresh painter has none, so the drawing does not depend on what was painted before.
    icons["profile_tag_outline_tab"] = [](QPainter& p) {
      p.setPen(QPen(kWhite, 2.0));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(4, 12, 40, 24), 4, 4);
    };
    icons["date_tab"] = [](QPainter& p) { Calendar(p, kWhite); };
    return icons;
  }();
  return icons;
}

// The maintenance screens: the menu's items and the title icons of its pages, blue on
// the list and white ("_dark") on the title bar.
void Wrench(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color, 5));
  // The handle is drawn with 5 pixels and ends at (30, 18), inside the opening of the jaw. The
  // thinner pen for the jaw and the ring at the handle's end has to be set after it.
  p.drawLine(QPointF(14, 34), QPointF(30, 18));
  p.setPen(Stroke(color));
  // The jaw is three quarters of a circle around (34, 14): from 120 degrees below three o'clock
  // counter-clockwise to 150 degrees above it. The quarter left open faces the lower left, where
  // the handle comes in.
  p.drawArc(QRectF(26, 6, 16, 16), -120 * 16, 270 * 16);
  p.drawEllipse(QPointF(12, 36), 3, 3);
}

// A box with an arrow into it (backup, down) or out of it (restore, up).
void BoxArrow(QPainter& p, const QColor& color, bool in) {
  p.setPen(Stroke(color));
  p.drawRoundedRect(QRectF(8, 26, 32, 14), 3, 3);
  p.drawLine(QPointF(24, 6), QPointF(24, 28));
  // Shaft and box are the same in both cases and only the head moves: at y = 28, inside the box,
  // for the arrow going in, and at 6 for the one coming out. The wings lie 8 pixels behind the
  // tip, at 20 or 14.
  const double tip = in ? 28 : 6;
  const double wing = in ? 20 : 14;
  p.drawLine(QPointF(17, wing), QPointF(24, tip));
  p.drawLine(QPointF(31, wing), QPointF(24, tip));
}

// A seal: a circle with a tick, struck through when off.
void Seal(QPainter& p, const QColor& color, bool on) {
  p.setPen(Stroke(color));
  p.drawEllipse(QPointF(24, 20), 13, 13);
  p.drawLine(QPointF(17, 33), QPointF(14, 44));
  p.drawLine(QPointF(31, 33), QPointF(34, 44));
  p.drawLine(QPointF(18, 20), QPointF(22, 24));
  p.drawLine(QPointF(22, 24), QPointF(30, 15));
  // The line is drawn with the seal's own colour, so the switched-off form is not greyed; the
  // maintenance table paints it in blue.
  if (!on) p.drawLine(QPointF(8, 40), QPointF(40, 6));
}

// Two arrows in opposite directions.
void TwoArrows(QPainter& p, const QColor& color) {
  p.setPen(Stroke(color));
  // Two arrows of equal length, the upper one pointing right with its tip at (36, 16) and the
  // lower one left with its tip at (12, 32). Turning the picture by half a turn around the centre
  // gives it back.
  p.drawLine(QPointF(8, 16), QPointF(36, 16));
  p.drawLine(QPointF(28, 8), QPointF(36, 16));
  p.drawLine(QPointF(36, 16), QPointF(28, 24));
  p.drawLine(QPointF(40, 32), QPointF(12, 32));
  p.drawLine(QPointF(20, 24), QPointF(12, 32));
  p.drawLine(QPointF(12, 32), QPointF(20, 40));
}

const std::map<std::string, Painter>& MaintenanceIcons() {
  static const std::map<std::string, Painter> icons = [] {
    std::map<std::string, Painter> icons;
    icons["maintenance_header_dark"] = [](QPainter& p) { Wrench(p, kWhite); };
    icons["import_export_header_dark"] = [](QPainter& p) { TwoArrows(p, kWhite); };
    // Into the balance, and out of it: an arrow into the box, and out.
    icons["import_header"] = [](QPainter& p) { BoxArrow(p, kBlue, true); };
    icons["import_header_dark"] = [](QPainter& p) { BoxArrow(p, kWhite, true); };
    icons["export_header"] = [](QPainter& p) { BoxArrow(p, kBlue, false); };
    icons["export_header_dark"] = [](QPainter& p) { BoxArrow(p, kWhite, false); };
    icons["import_export_header"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      // The strokes of TwoArrows in blue, written out again. The dark title form calls that
      // function, so a change there has to be repeated here to keep both forms alike.
      p.drawLine(QPointF(8, 16), QPointF(36, 16));
      p.drawLine(QPointF(28, 8), QPointF(36, 16));
      p.drawLine(QPointF(36, 16), QPointF(28, 24));
      p.drawLine(QPointF(40, 32), QPointF(12, 32));
      p.drawLine(QPointF(20, 24), QPointF(12, 32));
      p.drawLine(QPointF(12, 32), QPointF(20, 40));
    };
    icons["software_update_header"] = [](QPainter& p) {
      Clockwise(p, kBlue);
      // Clockwise ends with the same pen, and setting it again here keeps the arrow independent of
      // that. The arrow points up from y = 32 to 18 and is laid over the hands of the clock.
      p.setPen(Stroke(kBlue));
      p.drawLine(QPointF(24, 32), QPointF(24, 18));
      p.drawLine(QPointF(19, 23), QPointF(24, 18));
      p.drawLine(QPointF(29, 23), QPointF(24, 18));
    };
    // The software update wizard: its title, and the direction marks beside a version.
    icons["software_update_header_dark"] = [](QPainter& p) {
      Clockwise(p, kWhite);
      p.setPen(Stroke(kWhite));
      p.drawLine(QPointF(24, 32), QPointF(24, 18));
      p.drawLine(QPointF(19, 23), QPointF(24, 18));
      p.drawLine(QPointF(29, 23), QPointF(24, 18));
    };
    icons["upgrade_modifier_header_bright"] = [](QPainter& p) { UpDownArrow(p, kBlue, true); };
    icons["downgrade_modifier_header_bright"] = [](QPainter& p) { UpDownArrow(p, kBlue, false); };
    icons["service_header"] = [](QPainter& p) { Headset(p, kBlue); };
    // The mode screens: the service tool's user-mode title and the service procedures.
    icons["user_header"] = [](QPainter& p) { Person(p, kBlue); };
    icons["weight_test_internal_header"] = [](QPainter& p) { Activity(p, kBlue, QStringLiteral("IS")); };
    icons["weight_test_external_LI_header"] = [](QPainter& p) { Activity(p, kBlue, QStringLiteral("LI")); };
    // The touch self-test: a screen with the target to hit.
    icons["display_test_touch_header_dark"] = [](QPainter& p) {
      p.setPen(Stroke(kWhite));
      p.drawRoundedRect(QRectF(6, 10, 36, 26), 3, 3);
      p.drawEllipse(QPointF(24, 23), 6, 6);
      p.drawEllipse(QPointF(24, 23), 1.5, 1.5);
      p.drawLine(QPointF(18, 40), QPointF(30, 40));
    };
    icons["service_OFF_header"] = [](QPainter& p) {
      Headset(p, kGrey);
      p.setPen(Stroke(kGrey));
      p.drawLine(QPointF(8, 42), QPointF(40, 6));
    };
    // Backup and import share the arrow into the box, and restore and export the arrow out of it.
    // They are told apart by their names only, so a new shape for one of them needs a function or
    // parameter of its own.
    icons["backup_header"] = [](QPainter& p) { BoxArrow(p, kBlue, true); };
    icons["backup_header_dark"] = [](QPainter& p) { BoxArrow(p, kWhite, true); };
    icons["restore_header"] = [](QPainter& p) { BoxArrow(p, kBlue, false); };
    icons["restore_header_dark"] = [](QPainter& p) { BoxArrow(p, kWhite, false); };
    icons["approved_mode_header"] = [](QPainter& p) { Seal(p, kBlue, true); };
    icons["approved_mode_OFF_header"] = [](QPainter& p) { Seal(p, kBlue, false); };
    icons["approved_mode_header_dark"] = [](QPainter& p) { Seal(p, kWhite, true); };
    // A folder, for the backup folders of the restore list.
    icons["file_header"] = [](QPainter& p) {
      p.setPen(Stroke(kBlue));
      QPainterPath path;
      path.moveTo(6, 14);
      path.lineTo(18, 14);
      path.lineTo(22, 18);
      path.lineTo(42, 18);
      path.lineTo(42, 38);
      path.lineTo(6, 38);
      path.closeSubpath();
      p.drawPath(path);
    };
    return icons;
  }();
  return icons;
}

// The general balance settings: their header and the communication switch's two rows.
void Connection(QPainter& p, bool broken) {
  p.setPen(Stroke(kBlue));
  // Breaking the connection shortens both halves by 5 pixels towards their outer ends. Connected,
  // the pins run from x = 22 to 26 and touch the socket; broken, they run from 17 to 21 and the
  // socket starts at 31. The cables at both sides stay where they are.
  const double gap = broken ? 5 : 0;
  // A plug from the left and a socket from the right, meeting in the middle.
  p.drawLine(QPointF(4, 24), QPointF(13, 24));
  p.drawRoundedRect(QRectF(13, 16, 9 - gap, 16), 2, 2);
  p.drawLine(QPointF(22 - gap, 20), QPointF(26 - gap, 20));
  p.drawLine(QPointF(22 - gap, 28), QPointF(26 - gap, 28));
  p.drawRoundedRect(QRectF(26 + gap, 16, 9 - gap, 16), 2, 2);
  p.drawLine(QPointF(35, 24), QPointF(44, 24));
  // The line across passes through the gap in the middle, (24, 24), so it separates the two halves
  // without covering them.
  if (broken) p.drawLine(QPointF(16, 40), QPointF(32, 8));
}

const std::map<std::string, Painter>& GeneralSettingIcons() {
  static const std::map<std::string, Painter> icons = {
      {"settings_general_header_dark", [](QPainter& p) { Gear(p, kWhite); }},
      {"connection_header", [](QPainter& p) { Connection(p, false); }},
      {"connection_broken_header", [](QPainter& p) { Connection(p, true); }},
  };
  return icons;
}

}  // namespace

// The publishing settings: the printout, the export file (a tray with an arrow down) and
// the data transfer (two opposed arrows), each on, off (greyed and struck through) and
// on the dark title bar.
void SaveTray(QPainter& p, const QColor& color) {
  // The tray is three lines, open at the top, and the arrow ends at y = 30, level with the tray's
  // rim. The blue form in the first table repeats these coordinates.
  p.setPen(Stroke(color));
  p.drawLine(QPointF(24, 6), QPointF(24, 30));
  p.drawLine(QPointF(15, 21), QPointF(24, 30));
  p.drawLine(QPointF(33, 21), QPointF(24, 30));
  p.drawLine(QPointF(8, 30), QPointF(8, 40));
  p.drawLine(QPointF(8, 40), QPointF(40, 40));
  p.drawLine(QPointF(40, 40), QPointF(40, 30));
}

void Transfer(QPainter& p, const QColor& color) {
  // Both shafts are 30 pixels long and shifted against each other by 2, the upper one ending in
  // its tip at x = 38 and the lower one at 10. The wings stay 7 pixels behind the tips.
  p.setPen(Stroke(color));
  p.drawLine(QPointF(8, 17), QPointF(38, 17));
  p.drawLine(QPointF(31, 10), QPointF(38, 17));
  p.drawLine(QPointF(31, 24), QPointF(38, 17));
  p.drawLine(QPointF(10, 31), QPointF(40, 31));
  p.drawLine(QPointF(17, 24), QPointF(10, 31));
  p.drawLine(QPointF(17, 38), QPointF(10, 31));
}

// Adds the mark of the switched-off state on top of a finished glyph, so it has to be called last.
// It sets its own pen and therefore does not depend on what the glyph left behind.
void StruckThrough(QPainter& p) {
  p.setPen(Stroke(kGrey));
  p.drawLine(QPointF(8, 42), QPointF(40, 6));
}

const std::map<std::string, Painter>& PublishingIcons() {
  static const std::map<std::string, Painter> icons = {
      {"printout_header", [](QPainter& p) { Printer(p, kBlue); }},
      {"printout_OFF_header",
       [](QPainter& p) {
         // The glyph is painted in grey too, since the line alone takes no colour from what lies
         // under it. The other switched-off publishing icons follow the same two steps.
         Printer(p, kGrey);
         StruckThrough(p);
       }},
      {"printout_header_dark", [](QPainter& p) { Printer(p, kWhite); }},
      {"save_OFF_header",
       [](QPainter& p) {
         SaveTray(p, kGrey);
         StruckThrough(p);
       }},
      {"save_header_dark", [](QPainter& p) { SaveTray(p, kWhite); }},
      {"transfer_header", [](QPainter& p) { Transfer(p, kBlue); }},
      {"transfer_OFF_header",
       [](QPainter& p) {
         Transfer(p, kGrey);
         StruckThrough(p);
       }},
      {"transfer_header_dark", [](QPainter& p) { Transfer(p, kWhite); }},
      // A result sheet with the transfer arrow over its corner.
      {"settings_publishing_header_dark",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite));
         p.drawRoundedRect(QRectF(8, 6, 24, 32), 3, 3);
         for (int y : {14, 21}) p.drawLine(QPointF(13, y), QPointF(27, y));
         // The arrow starts inside the sheet at x = 22 and leaves it through the right edge at 32,
         // close to the lower corner. The sheet is moved to the left, 8 to 32 across, to make room
         // for it.
         p.drawLine(QPointF(22, 36), QPointF(42, 36));
         p.drawLine(QPointF(36, 30), QPointF(42, 36));
         p.drawLine(QPointF(36, 42), QPointF(42, 36));
       }},
  };
  return icons;
}

// The differential weighing result screens: the sample rows' right icons, the found
// samples' title, the reset key and the reset list's title.
const std::map<std::string, Painter>& DifferentialResultIcons() {
  static const std::map<std::string, Painter> icons = {
      {"start_header", [](QPainter& p) { Play(p, kBlue); }},
      {"continue_header", [](QPainter& p) { Forward(p, kBlue); }},
      {"weight_capture_header", [](QPainter& p) { Weight(p, kBlue, QRectF(0, 0, 48, 48)); }},
      {"search_header_dark",
       [](QPainter& p) {
         p.setPen(Stroke(kWhite, 4));
         p.drawEllipse(QRectF(8, 8, 22, 22));
         // The handle starts at (27, 27), which lies on the ring: its centre is (19, 19) and its
         // radius 11, so the ring passes the diagonal at about 26.8. Moving or resizing the lens
         // means moving this point as well.
         p.drawLine(QPointF(27, 27), QPointF(40, 40));
       }},
      {"search_header",
       [](QPainter& p) {
         p.setPen(Stroke(kBlue, 4));
         p.drawEllipse(QRectF(8, 8, 22, 22));
         p.drawLine(QPointF(27, 27), QPointF(40, 40));
       }},
      {"results_reset_action_center_22", [](QPainter& p) { Reset(p, kBlue); }},
      {"results_reset_header_dark", [](QPainter& p) { Reset(p, kWhite); }},
  };
  return icons;
}

int main(int argc, char* argv[]) {
  // The exit status is 2 for wrong arguments, 1 when the folder cannot be made or an icon cannot
  // be written, and 0 when all icons have been saved.
  if (argc != 2) {
    std::fprintf(stderr, "usage: belsora-icon-painter <folder>\n");
    return 2;
  }
  // Must come before the application object, which picks its platform plugin while it is
  // constructed. The variable is overwritten whatever the caller had set, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Nothing refers to this object later, yet it has to exist while the icons are painted: Qt's
  // fonts need a running QGuiApplication, and many icons draw letters.
  QGuiApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath also creates missing parent folders. If the path names an ordinary file, exists() is
  // false for it as a folder and mkpath fails, so the program stops here with a message.
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "belsora-icon-painter: cannot make %s\n", argv[1]);
    return 1;
  }
  // A copy, because the tables are const. The inserts below add only names that are not there yet,
  // so the order of the tables decides about names in more than one: "date_tab", for example,
  // comes from the adjustment table and not from the weighing profiles, which are inserted later.
  std::map<std::string, Painter> all = Icons();
  all.insert(ActivityAndStatusIcons().begin(), ActivityAndStatusIcons().end());
  all.insert(SettingTopLevelIcons().begin(), SettingTopLevelIcons().end());
  all.insert(HistoryIcons().begin(), HistoryIcons().end());
  all.insert(AdjustmentSettingIcons().begin(), AdjustmentSettingIcons().end());
  all.insert(HistoryDetailIcons().begin(), HistoryDetailIcons().end());
  all.insert(TimeZoneIcons().begin(), TimeZoneIcons().end());
  all.insert(DeviceFlowIcons().begin(), DeviceFlowIcons().end());
  all.insert(UserSettingIcons().begin(), UserSettingIcons().end());
  all.insert(GeneralSettingIcons().begin(), GeneralSettingIcons().end());
  all.insert(WeighingProfileIcons().begin(), WeighingProfileIcons().end());
  all.insert(MaintenanceIcons().begin(), MaintenanceIcons().end());
  all.insert(PublishingIcons().begin(), PublishingIcons().end());
  all.insert(DifferentialResultIcons().begin(), DifferentialResultIcons().end());
  for (const auto& [name, paint] : all) {
    // The alpha channel is required by the icons that recolour themselves by coverage, and the
    // premultiplied format is the one Qt paints on most directly.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the background would be random and the
    // recoloured icons would fill it with white wherever it is not transparent.
    image.fill(Qt::transparent);
    // A new painter for each image gives every icon the default pen, no brush and normal
    // composition. The drawings depend on that: several outline closed shapes without clearing the
    // brush first.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // Ends the painting before the image is saved, so all drawing has reached the pixels and the
    // painter no longer holds the image.
    painter.end();
    const QString path = folder.filePath(QString::fromStdString(name) + QStringLiteral(".png"));
    // The first failure ends the program. Icons are written in the order of their names, so the
    // files before the failing one are already in the folder and stay there; existing files with
    // the same names are overwritten.
    if (!image.save(path, "PNG")) {
      std::fprintf(stderr, "belsora-icon-painter: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
