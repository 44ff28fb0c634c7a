// The nine reel cells: stopped symbols, spinning blur, the settle bounce and the plain boxes of a
// flashing line.

#include <QPainter>

#include "CabinetPainter.h"
#include "PixelCopy.h"

namespace zorvani {

QRect CabinetPainter::CellRect(int cell) const {
  const int left = geometry_.ReelOriginX + (cell % 3) * geometry_.CellPitch;
  const int top = geometry_.ReelOriginY + (cell / 3) * geometry_.CellPitch;
  return {left, top, geometry_.CellSize - geometry_.CellGap, geometry_.CellSize};
}

void CabinetPainter::DrawReelCell(int cell) {
  if (machine_ == nullptr) return;
  rolling_[cell].reset();
  const int k = static_cast<int>(machine_->ShownSymbol(cell));
  const QRect target = CellRect(cell);
  const QRect source((k % 4) * geometry_.CellSize, (k / 4) * geometry_.CellSize, target.width(),
                     target.height());
  CopyPixels(surface_, target.topLeft(), assets_.SymbolSheet, source);
  Changed(target);
}

void CabinetPainter::DrawSpinningReel(int cell, int offset) {
  const int height = geometry_.BlurStripHeight;
  // An offset counted on a strip of another size (the cabinet was resized mid-spin) wraps too.
  offset = height > 0 ? ((offset % height) + height) % height : 0;
  rolling_[cell] = Rolling{state_.FreeRollMode ? &assets_.BonusBlurStrip : &assets_.BlurStrip,
                           offset};
  Changed(CellRect(cell));
}

void CabinetPainter::AppendRollingPieces(int cell, const Rolling& rolling,
                                         std::vector<PicturePiece>& pieces) const {
  const QRect target = CellRect(cell);
  const int size = geometry_.CellSize;
  const int height = geometry_.BlurStripHeight;
  const int width = target.width();
  const int offset = rolling.offset;
  if (offset + size > height) {
    // The strip wraps: its last rows on top, its first rows below them.
    const int tail = height - offset;
    pieces.push_back({target.topLeft(), rolling.strip, QRect(0, offset, width, tail)});
    pieces.push_back(
        {target.topLeft() + QPoint(0, tail), rolling.strip, QRect(0, 0, width, size - tail)});
  } else {
    pieces.push_back({target.topLeft(), rolling.strip, QRect(0, offset, width, size)});
  }
}

std::vector<PicturePiece> CabinetPainter::RollingPieces() const {
  std::vector<PicturePiece> pieces;
  for (int cell = 0; cell < kReelCount; ++cell) {
    if (rolling_[cell]) AppendRollingPieces(cell, *rolling_[cell], pieces);
  }
  return pieces;
}

QImage CabinetPainter::Composed() const {
  QImage shown = surface_.copy();
  for (const PicturePiece& piece : RollingPieces())
    CopyPixels(shown, piece.at, *piece.picture, piece.from);
  return shown;
}

void CabinetPainter::StopRolling(int cell) {
  if (!rolling_[cell]) return;
  std::vector<PicturePiece> pieces;
  AppendRollingPieces(cell, *rolling_[cell], pieces);
  rolling_[cell].reset();
  for (const PicturePiece& piece : pieces) CopyPixels(surface_, piece.at, *piece.picture, piece.from);
}

void CabinetPainter::CreateSettleBuffer(int cell) {
  const QRect target = CellRect(cell);
  settleBuffers_[cell] =
      QImage(target.width(), std::max(target.height() - 8, 1), QImage::Format_RGB32);
}

void CabinetPainter::ReleaseSettleBuffer(int cell) {
  settleBuffers_[cell] = QImage();
}

void CabinetPainter::DrawSettleStep(int cell, int frame) {
  // The bounce starts from the blur the cell last showed.
  StopRolling(cell);
  if (state_.FreeRollMode || settleBuffers_[cell].isNull()) {
    // Free re-spins stop without a bounce: only the last frame, and only the symbol.
    if (frame == 8) DrawReelCell(cell);
    return;
  }
  QImage& snapshot = settleBuffers_[cell];
  const QRect cellRect = CellRect(cell);
  const int x = cellRect.left(), y = cellRect.top();
  const int rows = snapshot.height();
  if (frame == 1) CopyPixels(snapshot, {0, 0}, surface_, QRect(x, y, snapshot.width(), rows));
  const QRect whole = snapshot.rect();
  switch (frame) {
    case 1:
    case 3:
      CopyPixels(surface_, {x, y + 1}, snapshot, whole);
      break;
    case 2:
      CopyPixels(surface_, {x, y + 2}, snapshot, whole);
      break;
    case 4:
    case 8:
      CopyPixels(surface_, {x, y}, snapshot, whole);
      break;
    // Rising: the snapshot's top rows are cut off; the rows it no longer covers at the bottom
    // keep what they showed.
    case 5:
    case 7:
      CopyPixels(surface_, {x, y}, snapshot, whole.adjusted(0, 1, 0, 0));
      break;
    case 6:
      CopyPixels(surface_, {x, y}, snapshot, whole.adjusted(0, 2, 0, 0));
      break;
    default:
      break;
  }
  Changed(QRect(x, y, snapshot.width(), rows + 2));
  if (frame == 8) DrawReelCell(cell);
}

void CabinetPainter::DrawCellBox(int cell) {
  rolling_[cell].reset();
  const QRect target = CellRect(cell);
  QPainter painter(&surface_);
  painter.fillRect(target, state_.FreeRollMode ? Qt::black : Qt::white);
  Changed(target);
}

}  // namespace zorvani
