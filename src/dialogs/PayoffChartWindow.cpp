#include "PayoffChartWindow.h"

#include <QFile>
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
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()))
      .image;
}

PayoffChartWindow::PayoffChartWindow(const std::vector<std::string>& folders, Messages& messages,
                                     HelpRequest help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Payoff Chart"));
  setModal(true);
  SetHelpTopic(this, kTopicPayoffChart);
  InstallHelpKey(this, std::move(help));
  chartPicture_ = new QLabel(this);
  chartPicture_->setObjectName(QStringLiteral("chartPicture"));
  chartPicture_->setAccessibleName(QStringLiteral("Payoff Chart"));
  chartPicture_->setAccessibleDescription(PaytableInWords());
  LoadChart(folders, messages);
}

void PayoffChartWindow::ShowReturn(int bet, double returnRate) {
  if (returnLine_ == nullptr) {
    returnLine_ = new QLabel(this);
    returnLine_->setObjectName(QStringLiteral("returnLine"));
    returnLine_->setAlignment(Qt::AlignCenter);
    returnLine_->setStyleSheet(QStringLiteral("color: white; background: black; padding: 4px;"));
  }
  returnLine_->setText(QStringLiteral("Long-run return at %1 coins bet: %2 % of the coins paid")
                           .arg(bet)
                           .arg(100.0 * returnRate, 0, 'f', 2));
  const int lineHeight = returnLine_->sizeHint().height();
  returnLine_->setGeometry(0, picture_.height(), picture_.width(), lineHeight);
  setFixedSize(picture_.width(), picture_.height() + lineHeight);
}

QString PayoffChartWindow::ReturnText() const {
  return returnLine_ != nullptr ? returnLine_->text() : QString();
}

void PayoffChartWindow::LoadChart(const std::vector<std::string>& folders, Messages& messages) {
  // Drawing is suspended while the picture is chosen and resumed whatever the outcome.
  setUpdatesEnabled(false);
  picture_ = BuiltInChart();
  const QString replacement = QString::fromStdString(FindFileInFolders(folders, "Paychart.jpg"));
  if (!replacement.isEmpty()) {
    const DecodedJpeg decoded = DecodeJpegFile(replacement);
    if (decoded.ok()) {
      picture_ = decoded.image;
    } else {
      const QString text = QStringLiteral("The picture %1 could not be loaded: %2")
                               .arg(QFileInfo(replacement).fileName(), decoded.error);
      messages.ShowInformation(text.toStdString());
    }
  }
  chartPicture_->setPixmap(QPixmap::fromImage(picture_));
  chartPicture_->setGeometry(0, 0, picture_.width(), picture_.height());
  setFixedSize(picture_.size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  setUpdatesEnabled(true);
}

}  // namespace zorvani
