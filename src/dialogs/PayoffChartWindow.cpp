/*
 * Shows the payoff chart in a modal dialog, with an optional line under it that states the
 * long-run return. The constructor builds the picture label and gives it the pay table in words
 * for screen readers. LoadChart then picks the picture: the built-in chart, or a decodable
 * Paychart.jpg found in the folders. FitToScreen is the only place where the picture, the label
 * geometry and the window size are set. ShowReturn creates the return line on its first call and
 * refits the window, so the line's height always counts in the layout.
 */
#include "PayoffChartWindow.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "FileSearch.h"
#include "JpegDecoder.h"
#include "Paytable.h"

namespace zorvani {

namespace {

// The chart's line pays in words, for a screen reader (the chart itself is a picture).
QString PaytableInWords() {
  // Duplicates are dropped only when they are next to each other, because each entry is compared
  // with the one just before it.
  QStringList pays;
  QString last;
  for (const PaytableRow& row : kPaytable) {
    const QString pay =
        QStringLiteral("%1 pay %2")
            .arg(QString::fromLatin1(row.label.data(), static_cast<qsizetype>(row.label.size())))
            .arg(row.multiplier);
    // The bonus symbols' rows repeat their base rows.
    if (pay != last) pays.append(pay);
    last = pay;
  }
  return QStringLiteral("Line pays, times the coins on the line: ") +
         pays.join(QStringLiteral(", ")) +
         QStringLiteral(". A reel window of nothing but fruit pays %1 times the coins in.")
             .arg(kAllFruitMultiplier);
}

}  // namespace

QImage PayoffChartWindow::BuiltInChart() {
  QFile file(QStringLiteral(":/chart/paychart.jpg"));
  // A resource that cannot be opened gives a null image.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()))
      .image;
}

// With CustomizeWindowHint, the frame shows only a title and a close button.
PayoffChartWindow::PayoffChartWindow(const std::vector<std::string>& folders, Messages& messages,
                                     HelpRequest help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Payoff Chart"));
  setModal(true);
  SetHelpTopic(this, kTopicPayoffChart);
  InstallHelpKey(this, std::move(help));
  // The label must exist before LoadChart, because FitToScreen sets its pixmap and geometry.
  chartPicture_ = new QLabel(this);
  chartPicture_->setObjectName(QStringLiteral("chartPicture"));
  chartPicture_->setAccessibleName(QStringLiteral("Payoff Chart"));
  chartPicture_->setAccessibleDescription(PaytableInWords());
  LoadChart(folders, messages);
}

void PayoffChartWindow::ShowReturn(int bet, double returnRate) {
  // The line is created once; later calls only replace its text.
  if (returnLine_ == nullptr) {
    returnLine_ = new QLabel(this);
    returnLine_->setObjectName(QStringLiteral("returnLine"));
    returnLine_->setAlignment(Qt::AlignCenter);
    returnLine_->setStyleSheet(QStringLiteral("color: white; background: black; padding: 4px;"));
  }
  // For example, a returnRate of 0.9537 is shown as "95.37 %", with two decimals.
  returnLine_->setText(QStringLiteral("Long-run return at %1 coins bet: %2 % of the coins paid")
                           .arg(bet)
                           .arg(100.0 * returnRate, 0, 'f', 2));
  // The line's height is now subtracted from the room, so the chart may shrink.
  FitToScreen();
}

void PayoffChartWindow::FitToScreen() {
  // A title bar and borders, which are not known before the window is shown.
  constexpr QSize kFrameAllowance(16, 40);
  // Without a return line, no height is set aside for one.
  const int lineHeight = returnLine_ != nullptr ? returnLine_->sizeHint().height() : 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  QSize chart = picture_.size();
  // Room is the screen's free area less the frame allowance and the line. With no screen the
  // rectangle is null, room goes negative and invalid, and no scaling happens.
  const QSize room(area.width() - kFrameAllowance.width(),
                   area.height() - kFrameAllowance.height() - lineHeight);
  if (screen != nullptr && room.isValid() &&
      (chart.width() > room.width() || chart.height() > room.height())) {
    // For example, a 496 x 500 chart with 1008 x 436 of room becomes 432 x 436, the same shape.
    chart.scale(room, Qt::KeepAspectRatio);
  }
  if (chart == picture_.size()) {
    chartPicture_->setPixmap(QPixmap::fromImage(picture_));
  } else {
    // Made smaller in the screen's own pixels, so that it stays sharp on a dense display.
    const qreal density = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // With density 2, a 432 x 436 chart is scaled to 864 x 872 pixels. The pixmap's ratio then
    // lays it out at 432 x 436 again.
    QPixmap smaller = QPixmap::fromImage(picture_.scaled(
        chart * density, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    smaller.setDevicePixelRatio(density);
    chartPicture_->setPixmap(smaller);
  }
  chartPicture_->setGeometry(0, 0, chart.width(), chart.height());
  // The line sits directly under the chart and is exactly as wide.
  if (returnLine_ != nullptr) returnLine_->setGeometry(0, chart.height(), chart.width(), lineHeight);
  setFixedSize(chart.width(), chart.height() + lineHeight);
  if (screen != nullptr) {
    const QPoint centred = area.center() - QPoint(width() / 2, height() / 2);
    // Centring is clamped to the area's top-left, so a window taller than the area still starts on
    // screen.
    move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
  }
}

QString PayoffChartWindow::ReturnText() const {
  return returnLine_ != nullptr ? returnLine_->text() : QString();
}

void PayoffChartWindow::LoadChart(const std::vector<std::string>& folders, Messages& messages) {
  // Drawing is suspended while the picture is chosen and resumed whatever the outcome.
  setUpdatesEnabled(false);
  // The built-in chart is set first, so it stays when no replacement is found or the file fails to
  // decode.
  picture_ = BuiltInChart();
  // An empty result means no folder held the file.
  const QString replacement = QString::fromStdString(FindFileInFolders(folders, "Paychart.jpg"));
  if (!replacement.isEmpty()) {
    const DecodedJpeg decoded = DecodeJpegFile(replacement);
    if (decoded.ok()) {
      picture_ = decoded.image;
    } else {
      const QString text = QStringLiteral("The picture %1 could not be loaded: %2")
                               .arg(QFileInfo(replacement).fileName(), decoded.error);
      // Only the file name, not its folder, appears in the message.
      messages.ShowInformation(text.toStdString());
    }
  }
  // Fitting happens after the picture is final, so the window is sized once.
  FitToScreen();
  setUpdatesEnabled(true);
}

}  // namespace zorvani
