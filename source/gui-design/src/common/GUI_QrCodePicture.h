#pragma once
// QR code pictures for the screens (the sleep screen's links, the service request):
// one code of a text, painted as squares of one colour on white, saved as a PNG into
// the program's owner-only picture folder below the sandbox root, never into a shared
// folder another local process could plant links in. Any thread; no state.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace HMI {

// The code of text at level H in 8-bit mode, smallest version, case-sensitive, every
// module a scale × scale square; a null image (and a log line) when the text does not
// fit into any code.
QImage GUI_QrCodeImage(const QByteArray& text, int scale, const QColor& dark);

// The picture folder ("/run/belsora/pictures" in the sandbox root), made with mode 0700
// on first use; empty when it cannot be made or is not the program's own and private.
QString GUI_PictureFolder();

// Writes the image as a PNG named name (a plain file name) into the picture folder:
// a private temporary file renamed into place. The path, or empty (and a log line) on
// failure.
QString GUI_SavePicture(const QImage& image, const QString& name);

}  // namespace HMI
