/*
 * Builds the borrow window's controls at fixed design positions, applies each chip straight to the
 * shared GameState, and paints the two meters on the button face. A chip click checks the mode and
 * refuses any amount that would overflow a meter or exceed what is held or owed. Otherwise it
 * changes Credits and Borrowed together, tells the listener, and refreshes the spoken meter text
 * (TellMeters) and the painted meters (update, which leads to paintEvent and PaintMeters).
 * Captions are painted in logical pixels and digits in device pixels.
 */
#include "BorrowDialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <limits>

#include "BorrowDialogPictures.h"
#include "ZoomDialog.h"

namespace zorvani {
namespace {

constexpr int kClientWidth = 582, kClientHeight = 300;
constexpr int kMeterTop = 40;

constexpr char kHelpText[] =
    "Use this screen to borrow credits or pay back credits that you borrowed previously.  "
    "Click on the button representing the amount to borrow (or pay back).\r\n\r\n"
    "To switch between \"borrow\" and \"pay back\" select the mode.";
constexpr char kOwedTooLittle[] = "You cannot pay back more credits than you have borrowed!";
// The meters are 32-bit: a borrow that would carry either past its limit is refused whole.
constexpr char kCreditsFull[] = "You cannot borrow that much: the credits meter is full.";
constexpr char kBorrowedFull[] = "You cannot borrow that much: the borrowed meter is full.";

constexpr const char* kChipNames[] = {"$1,000", "$100", "$10", "$1"};

// Sums in 64 bits so the check itself cannot overflow: 2,147,483,000 credits plus a 1,000 chip is
// 2,147,484,000, above 2,147,483,647, so that chip is refused.
bool WouldOverflow(int32_t field, int32_t amount) {
  return int64_t{field} + amount > std::numeric_limits<int32_t>::max();
}

}  // namespace

BorrowDialog::BorrowDialog(GameState& state, Messages& messages, const DigitDisplay& digits,
                           HelpRequest help, QWidget* parent, double zoom)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages),
      digits_(digits),
      zoom_(zoom) {
  setWindowTitle(QStringLiteral("&Borrow Credits"));
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);
  QFont text(QStringLiteral("DejaVu Sans"));
  text.setStyleHint(QFont::SansSerif);
  text.setPointSize(10);
  setFont(text);
  // The whole window in the button-face colour, as the meter captions are painted on it.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  SetHelpTopic(this, kTopicBorrow);

  const qreal density = devicePixelRatioF();
  // One chip per amount, left to right; the tag indexes kBorrowAmounts, kChipNames and the chip
  // designs alike.
  for (int tag = 0; tag < static_cast<int>(kBorrowAmounts.size()); ++tag) {
    auto* chip = new QPushButton(this);
    chip->setObjectName(QStringLiteral("chipButton%1").arg(tag + 1));
    // Chips sit 112 apart from x 89, at 89, 201, 313 and 425, so the last ends at 505.
    chip->setGeometry(89 + 112 * tag, 104, 80, 57);
    // Painted in the screen's device pixels, so that a denser display does not enlarge it.
    const QSize shown = Zoomed(QSize(kChipWidth, kChipHeight), zoom_);
    // Drawn at the zoomed size times the density and marked with that ratio, so its logical size
    // stays the zoomed one; a 99 by 63 size at density 2 is drawn as 198 by 126 pixels.
    QImage picture = ChipOnTransparent(tag, (QSizeF(shown) * density).toSize());
    picture.setDevicePixelRatio(density);
    chip->setIcon(QIcon(QPixmap::fromImage(picture)));
    chip->setIconSize(QSize(kChipWidth, kChipHeight));
    chip->setAutoDefault(false);
    chip->setToolTip(QString::fromLatin1(kChipNames[tag]));
    // A picture without a caption: named for screen readers, and keys 1 to 4 from the left.
    chip->setAccessibleName(QString::fromLatin1(kChipNames[tag]));
    // Key_1 plus the tag: key 1 is the $1,000 chip and key 4 the $1 chip.
    chip->setShortcut(QKeySequence(Qt::Key_1 + tag));
    SetHelpTopic(chip, kTopicBorrowControls);
    connect(chip, &QPushButton::clicked, this, [this, tag] { onChipClicked(tag); });
  }

  auto* mode = new QLabel(QStringLiteral("Mode:"), this);
  mode->setObjectName(QStringLiteral("modeLabel"));
  QFont large = text;
  large.setPointSize(14);
  mode->setFont(large);
  QPalette red = mode->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  mode->setPalette(red);
  mode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  mode->setGeometry(56, 192, QFontMetrics(large).horizontalAdvance(mode->text()) + 4, 33);

  borrowRadio_ = new QRadioButton(QStringLiteral("&Borrow Credits"), this);
  borrowRadio_->setObjectName(QStringLiteral("borrowRadio"));
  borrowRadio_->setGeometry(147, 192, 190, 33);
  // Borrow is the starting mode; both radios have the dialog as parent, so Qt makes them
  // exclusive.
  borrowRadio_->setChecked(true);
  auto* payBack = new QRadioButton(QStringLiteral("&Pay Back Credits"), this);
  payBack->setObjectName(QStringLiteral("payBackRadio"));
  payBack->setGeometry(355, 192, 190, 33);

  auto* ok =
      new QPushButton(CheckMarkIcon(Zoomed(24, zoom_), density), QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setGeometry(442, 246, 127, 46);
  ok->setIconSize(QSize(24, 24));
  // Enter presses OK, which accepts; the other buttons are not auto-default, so they never take
  // that role.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* helpButton = new QPushButton(QStringLiteral("&Help"), this);
  helpButton->setObjectName(QStringLiteral("helpButton"));
  helpButton->setGeometry(10, 246, 127, 46);
  helpButton->setAutoDefault(false);
  connect(helpButton, &QPushButton::clicked, this, [this] { onHelpClicked(); });

  for (QWidget* control : {static_cast<QWidget*>(borrowRadio_), static_cast<QWidget*>(payBack),
                           static_cast<QWidget*>(ok), static_cast<QWidget*>(helpButton)}) {
    SetHelpTopic(control, kTopicBorrowControls);
  }
  InstallHelpKey(this, std::move(help));
  ZoomDialog(*this, zoom_);
  TellMeters();

  // Centred on the screen rather than on the main window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

QSize BorrowDialog::DesignSize() {
  return {kClientWidth, kClientHeight};
}

QString BorrowDialog::AmountText(int32_t amount, const QLocale& locale) {
  // Width 7 with two decimals: 1000 gives "1000.00" and 1 gives "   1.00", leading spaces kept in
  // the message.
  QString text = QString::asprintf("%7.2f", static_cast<double>(amount));
  // Only the separator changes and no grouping is added, so 1000 in a comma locale reads
  // "1000,00".
  text.replace(QLatin1Char('.'), locale.decimalPoint());
  return text;
}

void BorrowDialog::onChipClicked(int tag) {
  const int32_t amount = kBorrowAmounts.at(static_cast<size_t>(tag));
  if (borrowRadio_->isChecked()) {
    // Both meters are checked before either changes, so a refused borrow leaves the game as it
    // was.
    if (WouldOverflow(state_.Credits, amount)) {
      messages_.ShowInformation(kCreditsFull);
      return;
    }
    if (WouldOverflow(state_.Borrowed, amount)) {
      messages_.ShowInformation(kBorrowedFull);
      return;
    }
    state_.Credits += amount;
    state_.Borrowed += amount;
    if (borrowingListener_) borrowingListener_(amount);
  } else {
    // Paying back needs the amount both in hand and owed; credits are checked first, so with 50
    // credits and 20 owed, the $100 chip reports the credits.
    if (amount > state_.Credits) {
      const QString text =
          QStringLiteral("You do not have ") + AmountText(amount) + QStringLiteral(" credits!");
      messages_.ShowInformation(text.toStdString());
      return;
    }
    if (amount > state_.Borrowed) {
      messages_.ShowInformation(kOwedTooLittle);
      return;
    }
    state_.Credits -= amount;
    state_.Borrowed -= amount;
    // The listener sees a payment as a negative change: the $1,000 chip gives -1000.
    if (borrowingListener_) borrowingListener_(-int64_t{amount});
  }
  // The accessible text and the painted meters both read state_, so both are refreshed after every
  // change.
  TellMeters();
  update();
}

void BorrowDialog::TellMeters() {
  // The meters are painted: a screen reader hears them as the description of the window and of
  // the chips, which changes with every chip pressed.
  const QString meters =
      QStringLiteral("Borrowed: %1. Credits: %2.").arg(state_.Borrowed).arg(state_.Credits);
  setAccessibleDescription(meters);
  // Chips are found by their object-name prefix, the one given to them in the constructor.
  for (QPushButton* chip : findChildren<QPushButton*>()) {
    if (chip->objectName().startsWith(QStringLiteral("chipButton"))) {
      chip->setAccessibleDescription(meters);
    }
  }
}

void BorrowDialog::onHelpClicked() {
  messages_.ShowInformation(kHelpText);
}

void BorrowDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  PaintMeters(painter);
}

void BorrowDialog::PaintMeters(QPainter& painter) {
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(palette().color(QPalette::ButtonText));
  // Opaque mode fills behind each caption with the button colour, the same as the window's.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(palette().button());
  const QFontMetrics metrics(bold);
  const QString credits = QStringLiteral("Credits:");
  // Both captions share one baseline: 20 zoomed units down plus the bold font's ascent.
  const int baseline = Zoomed(20, zoom_) + metrics.ascent();
  painter.drawText(frameGeometry().width() - metrics.horizontalAdvance(credits) - Zoomed(35, zoom_),
                   baseline, credits);
  painter.drawText(Zoomed(20, zoom_), baseline, QStringLiteral("Borrowed:"));

  // The glyphs have the display's device pixels: they are placed in those, one to a glyph pixel.
  const qreal density = painter.device()->devicePixelRatioF();
  // Logical to device pixels, rounded: at density 1.5, 20 becomes 30 and 35 becomes 53.
  const auto device = [density](int logical) { return qRound(logical * density); };
  painter.save();
  // Undoes the density so that the DigitDisplay coordinates below are device pixels; restore()
  // returns to logical ones.
  painter.scale(1 / density, 1 / density);
  const int top = device(Zoomed(kMeterTop, zoom_));
  // Credits are right-aligned 30 zoomed units in from the right and Borrowed left-aligned 20 in,
  // both from the zoomed meter top.
  digits_.DrawDigits(painter, state_.Credits, device(width() - Zoomed(30, zoom_)), top,
                     /*green=*/false, /*rightAligned=*/true);
  digits_.DrawDigits(painter, state_.Borrowed, device(Zoomed(20, zoom_)), top, /*green=*/true,
                     /*rightAligned=*/false);
  painter.restore();
}

}  // namespace zorvani
