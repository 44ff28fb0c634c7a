#include "JpegDecoder.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

namespace zorvani {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char lastWarning[JMSG_LENGTH_MAX];
};

void ExitWithJump(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(errors->jump, 1);
}

// Warnings such as a truncated file are kept for the message instead of going to stderr.
void KeepMessage(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->lastWarning);
}

QString MessageOf(j_decompress_ptr info) {
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(reinterpret_cast<j_common_ptr>(info), text);
  return QString::fromLocal8Bit(text);
}

// Every libjpeg call that can fail lives in here, so that the frame holding the setjmp point
// modifies nothing between setjmp and a possible longjmp; the image is reached through a pointer.
void ReadImage(jpeg_decompress_struct* info, const uint8_t* data, size_t size, QImage* out) {
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, static_cast<unsigned long>(size));
  jpeg_read_header(info, TRUE);
  info->out_color_space = JCS_RGB;
  jpeg_start_decompress(info);
  *out = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                QImage::Format_RGB888);
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(info->output_scanline));
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
}

}  // namespace

DecodedJpeg DecodeJpeg(const uint8_t* data, size_t size) {
  DecodedJpeg result;
  if (data == nullptr || size == 0) {
    result.error = QStringLiteral("Empty input file");
    return result;
  }
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitWithJump;
  errors.base.output_message = KeepMessage;
  QImage image;
  if (setjmp(errors.jump) == 0) {
    ReadImage(&info, data, size, &image);
  } else {
    result.error = MessageOf(&info);
  }
  jpeg_destroy_decompress(&info);
  // A damaged file can decode to its end with only a warning; a half-grey picture is no better
  // than none, so a warning counts as a failure too.
  if (result.error.isEmpty() && errors.base.num_warnings > 0) {
    result.error = QString::fromLocal8Bit(errors.lastWarning);
  }
  if (result.error.isEmpty()) result.image = image.convertToFormat(QImage::Format_RGB32);
  return result;
}

DecodedJpeg DecodeJpegFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    DecodedJpeg result;
    result.error = file.errorString();
    return result;
  }
  const QByteArray bytes = file.readAll();
  return DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()));
}

}  // namespace zorvani
