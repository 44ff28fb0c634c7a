/*
 * Builds a fixed-size modal advertisement form of sponsor links. The form has a banner whose page
 * depends on where it is pressed, a yellow panel with the default printer's cartridge special and
 * a blinking price, and a column of maker links, each with a saving beside it. Each link goes
 * through OpenSponsorPage. The constructor lays out every widget and starts the blink timer before
 * calling FormCreate, because filling in the special may stop Timer1 and hide Panel1.
 * Inkfern1Click runs the form modally and deletes it afterwards.
 */
#include "TPrinterForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <functional>

#include "CartridgeTable.h"
#include "WebLinks.h"

namespace zorvani {

namespace {

const QColor kBlue(0, 0, 255);
// Timer1Timer compares the price colour with this exact value to decide which way to toggle.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// A label that answers the mouse: a click (pressed and released on it) or a press at a point.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Called on a left-button release inside the label, so a press dragged off the label opens
  // nothing.
  std::function<void()> onClick;
  // Called on a press of any button, with the point in the label's own coordinates.
  std::function<void(QPoint)> onMouseDown;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (onMouseDown) onMouseDown(event->position().toPoint());
    QLabel::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (onClick && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
      onClick();
    QLabel::mouseReleaseEvent(event);
  }
};

// name becomes the object name, caption is the link text, page is passed to SponsorPage, and
// saving is shown in red beside the link.
struct MakerLink {
  const char* name;
  const char* caption;
  const char* page;
  const char* saving;
};

// The row order follows this table: entry i sits at kFirstRowTop + i * kRowPitch.
constexpr std::array<MakerLink, 10> kMakerLinks{{
    {"Label3", "Apple Printers", "apple.html", "Save 40-80%"},
    {"Label4", "Brother Printers/Fax/Copiers", "brother.html", "Save 40-60%"},
    {"Label5", "Canon Printers/Fax/Copiers", "canon.html", "Save 50-80%"},
    {"Label7", "Epson Printers", "epson.html", "Save 50-80%"},
    {"Label6", "HP Printers/Fax/Copiers", "hp.html", "Save 40-60%"},
    {"Label8", "Lexmark Printers", "lexmark.html", "Save 40-60%"},
    {"Label9", "IBM Printers", "ibm.html", "Save 40-60%"},
    {"Label23", "Panasonic Printers/Fax/Copiers", "panasonic.html", "Save 40-60%"},
    {"Label10", "Xerox Printers/FAX/Copiers", "xerox.html", "Save 40-60%"},
    {"Label20", "Other Brands", "otherbrands.html", "Save 40-60%"},
}};

// Banner areas, tested in order, bounds inclusive.
struct BannerArea {
  // Shared edges match the area listed first. A press at y = 50 belongs to the upper row, and one
  // at x = 355 to the left column.
  int left, right, top, bottom;
  const char* page;
};

constexpr std::array<BannerArea, 6> kBannerAreas{{
    {263, 355, 27, 50, "canon.html"},
    {263, 355, 50, 74, "hp.html"},
    {355, 451, 27, 50, "compaq.html"},
    {355, 451, 50, 74, "lexmark.html"},
    {451, 538, 27, 50, "epson.html"},
    {451, 538, 50, 74, "other.html"},
}};

// Captions are right-aligned to kLinkColumnRight, and savings start 8 pixels past it.
constexpr int kLinkColumnLeft = 48;
constexpr int kLinkColumnRight = 288;
constexpr int kSavingLeft = 296;
constexpr int kFirstRowTop = 240;
constexpr int kRowPitch = 24;

// Sizes are given in pixels so that the text matches the form's fixed pixel geometry.
QFont PixelFont(const QFont& base, int pixelSize, bool bold, bool underline = false) {
  QFont font = base;
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// QLabel draws its text in WindowText; Timer1Timer reads it back from the same role.
void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QImage LoadPicture(const char* path) {
  return QImage(QString::fromLatin1(path));
}

void OpenSponsorPage(const QString& address) {
  OpenUrl(address);  // a failure is not reported
}

}  // namespace

// For example, (300, 40) falls in the first area and gets its page. (100, 40) matches no area, so
// SponsorPage receives an empty name.
QString TPrinterForm::BannerPageAt(int x, int y) {
  for (const BannerArea& area : kBannerAreas) {
    if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom)
      return SponsorPage(QString::fromLatin1(area.page));
  }
  return SponsorPage(QString());
}

QImage TPrinterForm::BannerPicture() {
  return LoadPicture(":/sponsor/banner.gif");
}
QImage TPrinterForm::BlackCartridgePicture() {
  return LoadPicture(":/sponsor/cartridge_black.png");
}
QImage TPrinterForm::ColourCartridgePicture() {
  return LoadPicture(":/sponsor/cartridge_colour.png");
}

TPrinterForm::TPrinterForm(QWidget* parent, DefaultPrinterSource defaultPrinter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      defaultPrinter_(defaultPrinter ? std::move(defaultPrinter)
                                     : DefaultPrinterSource([] { return DefaultPrinterName(); })) {
  setWindowTitle(QStringLiteral("Advertisement - Please Support our Sponsors"));
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  const QFont base = font();

  auto* banner = new ClickLabel(this);
  Image3 = banner;
  Image3->setObjectName(QStringLiteral("Image3"));
  // The banner picture is stretched to 600 x 75, which is the space the banner areas are measured
  // in.
  Image3->setGeometry(4, 8, 600, 75);
  Image3->setScaledContents(true);
  Image3->setPixmap(QPixmap::fromImage(BannerPicture()));
  Image3->setCursor(Qt::PointingHandCursor);
  // The page opens on the press itself, not on a completed click.
  banner->onMouseDown = [](QPoint at) { OpenSponsorPage(BannerPageAt(at.x(), at.y())); };

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(56, 112, 481, 89);
  Panel1->setFrameShape(QFrame::Box);
  Panel1->setLineWidth(1);
  Panel1->setAutoFillBackground(true);
  QPalette yellow = Panel1->palette();
  yellow.setColor(QPalette::Window, kYellow);
  yellow.setColor(QPalette::WindowText, Qt::black);
  Panel1->setPalette(yellow);

  Label19 = new QLabel(QStringLiteral("Today's Inkjet Cartridge Special"), Panel1);
  Label19->setObjectName(QStringLiteral("Label19"));
  Label19->setTextFormat(Qt::PlainText);
  Label19->setFont(PixelFont(base, 24, true));
  Label19->adjustSize();
  // Centred in the panel: (481 - label width) / 2.
  Label19->move((Panel1->width() - Label19->width()) / 2, 8);

  auto* printerLink = new ClickLabel(Panel1);
  Label1 = printerLink;
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setFont(PixelFont(base, 16, true, true));
  SetTextColour(Label1, kBlue);
  Label1->setCursor(Qt::PointingHandCursor);
  // Only the y position counts here; ShowPrinterSpecial sets x once the text is known.
  Label1->move(0, 48);
  // SpecialPage_ is read at click time, so a later ShowPrinterSpecial changes where the link goes.
  printerLink->onClick = [this] { OpenSponsorPage(SpecialPage_); };

  auto* price = new ClickLabel(Panel1);
  Label2 = price;
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setTextFormat(Qt::PlainText);
  Label2->setFont(PixelFont(base, 19, true));
  SetTextColour(Label2, kRed);
  Label2->move(0, 46);
  price->onClick = [this] { OpenSponsorPage(SpecialPage_); };

  for (size_t i = 0; i < kMakerLinks.size(); ++i) {
    const MakerLink& link = kMakerLinks[i];
    // For example, the last row (i = 9) has its top at 240 + 9 * 24 = 456.
    const int top = kFirstRowTop + static_cast<int>(i) * kRowPitch;
    auto* label = new ClickLabel(QString::fromLatin1(link.caption), this);
    label->setObjectName(QString::fromLatin1(link.name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(PixelFont(base, 13, true, true));
    SetTextColour(label, kBlue);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // adjustSize has already made the width equal to the text's width. A 120-pixel caption
    // therefore starts at x = 168 and ends at 288.
    label->move(kLinkColumnRight - label->width(), top);
    const QString page = SponsorPage(QString::fromLatin1(link.page));
    // The page is resolved once here and captured by value.
    label->onClick = [page] { OpenSponsorPage(page); };
    makerLinks_[i] = label;

    auto* saving = new QLabel(QString::fromLatin1(link.saving), this);
    // The names run from Saving1 to Saving10, one per row.
    saving->setObjectName(QStringLiteral("Saving") + QString::number(i + 1));
    saving->setTextFormat(Qt::PlainText);
    saving->setFont(PixelFont(base, 13, true));
    SetTextColour(saving, kRed);
    saving->adjustSize();
    saving->move(kSavingLeft, top);
  }

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(424, 240, 100, 100);
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap::fromImage(BlackCartridgePicture()));
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(424, 368, 100, 100);
  Image2->setScaledContents(true);
  Image2->setPixmap(QPixmap::fromImage(ColourCartridgePicture()));

  Label22 = new QLabel(
      QStringLiteral("Click your printer type above to save BIG bucks on printer cartridges."),
      this);
  Label22->setObjectName(QStringLiteral("Label22"));
  Label22->setTextFormat(Qt::PlainText);
  Label22->setFont(PixelFont(base, 32, true));
  SetTextColour(Label22, Qt::black);
  Label22->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label22->setWordWrap(true);
  Label22->setGeometry(56, 488, 497, 129);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Each tick flips the price colour, so one on/off blink takes 500 ms.
  Timer1->setInterval(250);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();

  // This needs makerLinks_, Timer1, Panel1, Label1 and Label2 to be in place.
  FormCreate();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void TPrinterForm::FormCreate() {
  // Each maker link's tooltip repeats its caption.
  for (QLabel* link : makerLinks_) link->setToolTip(link->text());
  ShowPrinterSpecial();
}

void TPrinterForm::ShowPrinterSpecial() {
  const QString printerName = defaultPrinter_();
  // With no printer, the whole special panel goes and the blinking stops. The layout below is
  // skipped.
  if (printerName == QString::fromUtf16(kNoPrinter)) {
    Timer1->stop();
    Panel1->hide();
    return;
  }
  Label1->setText(printerName);
  SpecialPage_ = FindCartridgeSpecial(printerName, SpecialPrice_);
  // The special's page is shown as the printer link's tooltip.
  Label1->setToolTip(SpecialPage_);
  Label2->setText(SpecialPrice_);
  Label1->adjustSize();
  Label2->adjustSize();
  // An empty name leaves an empty label: it takes no room beside the price.
  const int nameWidth = printerName.isEmpty() ? 0 : Label1->width();
  Label1->resize(nameWidth, Label1->height());
  // The name and the price, with 8 pixels between them, are centred as one group. Names 100 wide
  // and prices 60 wide give left = 240 - 84 = 156, which puts the price at 264.
  const int left = Panel1->width() / 2 - (nameWidth + Label2->width() + 8) / 2;
  Label1->move(left, Label1->y());
  Label2->move(left + nameWidth + 8, Label2->y());
}

void TPrinterForm::Timer1Timer() {
  // Red changes to the panel's yellow, which hides the price on its background, and any other
  // colour changes back to red.
  const bool red = Label2->palette().color(QPalette::WindowText) == kRed;
  SetTextColour(Label2, red ? Panel1->palette().color(QPalette::Window) : kRed);
}

void Inkfern1Click(QWidget* parent, DefaultPrinterSource defaultPrinter) {
  auto* form = new TPrinterForm(parent, std::move(defaultPrinter));
  // exec blocks until the form closes, so the delete only follows once the form is no longer
  // shown.
  form->exec();
  delete form;
}

}  // namespace zorvani
