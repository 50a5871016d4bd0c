/*
 * Encodes a text with libqrencode, paints it into a QImage and stores images as PNG files. The two
 * halves are independent: GUI_SavePicture takes an image of any origin and has GUI_PictureFolder
 * make and check the folder anew on each call. Failures come back as a null image or an empty
 * string, which callers must test before use.
 */
#include "common/GUI_QrCodePicture.h"

#include <fcntl.h>
#include <qrencode.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QPainter>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/common/GUI_QrCodePicture.cpp";
constexpr const char* kPictureFolder = "/run/belsora/pictures";

// One write may take only part of the bytes: if 600 of 1000 go out, the next call offers the
// remaining 400. A return of zero counts as failure, so the loop cannot spin.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    left -= written;
  }
  return true;
}

}  // namespace

QImage GUI_QrCodeImage(const QByteArray& text, int scale, const QColor& dark) {
  QRcode* code = QRcode_encodeString(text.constData(), 1, QR_ECLEVEL_H, QR_MODE_8, 1);
  if (code == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "no QR code for a text of %d bytes: %s",
                      static_cast<int>(text.size()), std::strerror(errno));
    return {};
  }
  const int width = code->width;
  QImage image(scale * width, scale * width, QImage::Format_RGB32);
  // A smallest code has 21 modules a side, so scale 4 gives 84 × 84 pixels.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // An outline would reach beyond the square and thicken the dark modules.
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    for (int row = 0; row < width; ++row) {
      for (int column = 0; column < width; ++column) {
        // Bit 0 alone says dark or light; the higher bits describe the module's role.
        if ((code->data[row * width + column] & 1) != 0) painter.drawRect(scale * column, scale * row, scale, scale);
      }
    }
  }
  QRcode_free(code);
  return image;
}

QString GUI_PictureFolder() {
  const std::string folder = Utilities::root_path(kPictureFolder);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot make %s: %s", folder.c_str(),
                      std::strerror(errno));
    return {};
  }
  struct stat info {};
  // lstat does not follow a link, so a link at this path fails the directory test. Mode 0750 fails
  // as well, since 0750 & 077 leaves 050.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 077) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s is not a private folder of the program",
                      folder.c_str());
    return {};
  }
  return QString::fromStdString(folder);
}

QString GUI_SavePicture(const QImage& image, const QString& name) {
  if (image.isNull()) return {};
  const QString folder = GUI_PictureFolder();
  std::string path;
  if (folder.isEmpty() || !Utilities::join_name(folder.toStdString(), name.toStdString(), path)) return {};
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
  }
  // The temporary file lies beside its target, so the rename stays within one file system and
  // replaces an older picture in one step.
  std::string temporary = path + ".XXXXXX";
  // mkstemp opens with O_CREAT | O_EXCL and mode 0600: no link is followed.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot create a picture in %s: %s",
                      folder.toLocal8Bit().constData(), std::strerror(errno));
    return {};
  }
  const bool written = WriteAll(fd, png);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot write the picture %s: %s", path.c_str(),
                      std::strerror(errno));
    (void)::unlink(temporary.c_str());  // nothing else to undo
    return {};
  }
  return QString::fromStdString(path);
}

}  // namespace HMI
