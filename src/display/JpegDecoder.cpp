#include "JpegDecoder.h"

#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>
// The message codes (JWRN_JPEG_EOF); after jpeglib.h, which it needs.
#include <jerror.h>

namespace zorvani {
namespace {

// What libjpeg may allocate for one picture on top of the image itself (a progressive 64
// megapixel picture keeps about 400 MB of coefficients); beyond it decoding stops with an error.
constexpr long kDecoderMemoryLimit = 512L * 1024 * 1024;
// No JPEG of a picture within the limits comes near this; a bigger file is not read at all.
constexpr qint64 kMaxFileSize = qint64{256} * 1024 * 1024;

// QImage::Format_RGB32 holds 0xffRRGGBB in each native 32-bit word; libjpeg-turbo writes those
// bytes straight into the image rows, alpha set to 0xff.
constexpr J_COLOR_SPACE kRgb32Layout =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool dataLost;
  char lostDataMessage[JMSG_LENGTH_MAX];
};

void ExitWithJump(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(errors->jump, 1);
}

// Warnings go nowhere; the one that means part of the picture is missing is kept for the message.
void NoteWarning(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace output
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  ++errors->base.num_warnings;
  // JWRN_JPEG_EOF: the file ends early; JWRN_HIT_MARKER: the picture's data ends at a marker
  // (an end marker put right after a few bytes of it) before the picture does.
  const int code = errors->base.msg_code;
  if ((code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) && !errors->dataLost) {
    errors->dataLost = true;
    (*info->err->format_message)(info, errors->lostDataMessage);
  }
}

QString MessageOf(j_decompress_ptr info) {
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(reinterpret_cast<j_common_ptr>(info), text);
  return QString::fromLocal8Bit(text);
}

enum class ReadOutcome { Done, TooLarge, NoMemory, TooShort };

// Huffman coding spends at least one bit on every block of every component, so a file must hold
// at least one bit per MCU: a header claiming megapixels over a few bytes of data is refused
// before memory for the picture is taken. (Arithmetic coding can go below; it is left to the
// decoder.)
bool TooShortForItsSize(const jpeg_decompress_struct& info, size_t fileBytes) {
  if (info.arith_code) return false;
  const uint64_t mcuWidth = 8 * static_cast<uint64_t>(std::max(info.max_h_samp_factor, 1));
  const uint64_t mcuHeight = 8 * static_cast<uint64_t>(std::max(info.max_v_samp_factor, 1));
  const uint64_t mcus = ((info.image_width + mcuWidth - 1) / mcuWidth) *
                        ((info.image_height + mcuHeight - 1) / mcuHeight);
  return uint64_t{fileBytes} * 8 < mcus;
}

// Every libjpeg call that can fail lives in here, so that the frame holding the setjmp point
// modifies nothing between setjmp and a possible longjmp; the image is reached through a pointer.
// How it ended goes to `outcome`: a refusal returns normally, a libjpeg error jumps.
void ReadImage(jpeg_decompress_struct* info, const uint8_t* data, size_t size, QImage* out,
               ReadOutcome* outcome) {
  jpeg_create_decompress(info);
  info->mem->max_memory_to_use = kDecoderMemoryLimit;
  jpeg_mem_src(info, data, static_cast<unsigned long>(size));
  jpeg_read_header(info, TRUE);
  if (!PictureSizeAllowed(info->image_width, info->image_height)) {
    *outcome = ReadOutcome::TooLarge;
    return;
  }
  if (TooShortForItsSize(*info, size)) {
    *outcome = ReadOutcome::TooShort;
    return;
  }
  info->out_color_space = kRgb32Layout;
  jpeg_start_decompress(info);
  *out = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                QImage::Format_RGB32);
  if (out->isNull()) {
    *outcome = ReadOutcome::NoMemory;
    return;
  }
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(info->output_scanline));
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
}

}  // namespace

bool PictureSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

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
  errors.base.emit_message = NoteWarning;
  QImage image;
  ReadOutcome outcome = ReadOutcome::Done;
  if (setjmp(errors.jump) == 0) {
    ReadImage(&info, data, size, &image, &outcome);
  } else {
    result.error = MessageOf(&info);
  }
  if (outcome == ReadOutcome::TooLarge) {
    result.error = QStringLiteral("The picture is %1 x %2 pixels, larger than the game can use")
                       .arg(info.image_width)
                       .arg(info.image_height);
  } else if (outcome == ReadOutcome::TooShort) {
    result.error = QStringLiteral("The file is far too short for a picture of %1 x %2 pixels")
                       .arg(info.image_width)
                       .arg(info.image_height);
  } else if (outcome == ReadOutcome::NoMemory) {
    result.error = QStringLiteral("Not enough memory for a picture of %1 x %2 pixels")
                       .arg(info.output_width)
                       .arg(info.output_height);
  }
  jpeg_destroy_decompress(&info);
  // A file that ends early decodes to its end with only a warning; a half-grey picture is no
  // better than none.
  if (result.error.isEmpty() && errors.dataLost) {
    result.error = QString::fromLocal8Bit(errors.lostDataMessage);
  }
  if (result.error.isEmpty()) result.image = image;
  return result;
}

DecodedJpeg DecodeJpegFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    DecodedJpeg result;
    result.error = file.errorString();
    return result;
  }
  if (file.size() > kMaxFileSize) {
    DecodedJpeg result;
    result.error = QStringLiteral("The file is larger than any picture the game can use");
    return result;
  }
  const QByteArray bytes = file.readAll();
  return DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()));
}

}  // namespace zorvani
