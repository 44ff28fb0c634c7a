/*
 * Builds the sponsor window by hand from fixed positions in design pixels scaled by the zoom, then
 * fills the yellow special panel from the default printer's name. The constructor lays out the
 * banner, the panel with its clickable name and price, the maker rows and the pictures, starts the
 * blink timer, and calls ShowSpecial last, so the timer already exists when ShowPrinterSpecial may
 * stop it. Every click ends in OpenSponsorPage, either with a page fixed at build time or through
 * SpecialPage_, which ShowPrinterSpecial sets. The timer then keeps flipping the price's colour
 * until the modal window closes.
 */
#include "SponsorWindow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <functional>

#include "CartridgeTable.h"
#include "DialogZoom.h"

namespace zorvani {

namespace {

// Links are blue, prices and savings red, and the panel yellow. onBlinkTimer compares against kRed
// exactly, so the price's colour must always come from this constant.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// A label that answers the mouse: a click (pressed and released on it) or a press at a point. A
// label with a click is reached with Tab, framed while it has the focus, and clicked with Return
// or Space.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Runs on a full click (a left release inside the label) or on Return, Enter or Space while
  // focused; set it through SetClick so that the label also becomes focusable.
  std::function<void()> onClick;
  // Runs on every press, before any release, with the press point in the label's own zoomed
  // coordinates; the banner uses it to pick a page by position.
  std::function<void(QPoint)> onMouseDown;

  void SetClick(std::function<void()> click) {
    onClick = std::move(click);
    // Strong focus lets Tab or a click give the label focus, which is what paints the dotted frame
    // and sends keys to keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    // Without a click action these keys fall through to QLabel, so a plain label does not swallow
    // them.
    if (onClick && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
      onClick();
      return;
    }
    QLabel::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QLabel::focusInEvent(event);
    // Repaints at once so that paintEvent adds or removes the focus frame.
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLabel::focusOutEvent(event);
    update();
  }
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // Shrunk by one pixel at the right and bottom so that the frame's far edges fall inside the
    // widget rather than just outside it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (onMouseDown) onMouseDown(event->position().toPoint());
    QLabel::mousePressEvent(event);
  }
  // A press dragged off the label before release is not a click, and only the left button counts.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (onClick && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
      onClick();
    QLabel::mouseReleaseEvent(event);
  }
};

// One maker row: its object name, the underlined link text, its page on the sponsor's site and the
// red saving text shown beside it.
struct MakerLink {
  const char* name;
  const char* caption;
  const char* page;
  const char* saving;
};

// Shown top to bottom in this order; the array's size must match makerLinks_.
constexpr std::array<MakerLink, 10> kMakerLinks{{
    {"appleLink", "Apple Printers", "apple.html", "Save 40-80%"},
    {"brotherLink", "Brother Printers/Fax/Copiers", "brother.html", "Save 40-60%"},
    {"canonLink", "Canon Printers/Fax/Copiers", "canon.html", "Save 50-80%"},
    {"epsonLink", "Epson Printers", "epson.html", "Save 50-80%"},
    {"hpLink", "HP Printers/Fax/Copiers", "hp.html", "Save 40-60%"},
    {"lexmarkLink", "Lexmark Printers", "lexmark.html", "Save 40-60%"},
    {"ibmLink", "IBM Printers", "ibm.html", "Save 40-60%"},
    {"panasonicLink", "Panasonic Printers/Fax/Copiers", "panasonic.html", "Save 40-60%"},
    {"xeroxLink", "Xerox Printers/FAX/Copiers", "xerox.html", "Save 40-60%"},
    {"otherBrandsLink", "Other Brands", "otherbrands.html", "Save 40-60%"},
}};

// Banner areas, tested in order, bounds inclusive.
struct BannerArea {
  // Bounds in design pixels on the unzoomed banner.
  int left, right, top, bottom;
  const char* page;
};

// Neighbouring areas share edges (y 50, x 355 and 451), so with the first-match rule a point such
// as (355, 50) goes to the first area listed.
constexpr std::array<BannerArea, 6> kBannerAreas{{
    {263, 355, 27, 50, "canon.html"},
    {263, 355, 50, 74, "hp.html"},
    {355, 451, 27, 50, "compaq.html"},
    {355, 451, 50, 74, "lexmark.html"},
    {451, 538, 27, 50, "epson.html"},
    {451, 538, 50, 74, "other.html"},
}};

// Maker rows: each link's right edge sits on kLinkColumnRight, each saving starts at kSavingLeft,
// and row i lies at kFirstRowTop + i x kRowPitch.
constexpr int kLinkColumnLeft = 48;
constexpr int kLinkColumnRight = 288;
constexpr int kSavingLeft = 296;
constexpr int kFirstRowTop = 240;
constexpr int kRowPitch = 24;
// The gap between the printer's name and the price, and the room kept free inside the panel's
// border on either side of them.
constexpr int kPriceGap = 8;
constexpr int kPanelMargin = 4;

// Sized in pixels rather than points, so text grows by the same zoom as the positions around it.
QFont PixelFont(const QFont& base, int pixelSize, bool bold, bool underline = false) {
  QFont font = base;
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// QLabel draws its text in the palette's WindowText role, so changing that role recolours the
// label; onBlinkTimer reads the colour back from the same role.
void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// Reads from the program's Qt resources; a picture that cannot be read gives a null image, which
// shows as an empty label.
QImage LoadPicture(const char* path) {
  return QImage(QString::fromLatin1(path));
}

}  // namespace

// A point outside every area opens the site's own address, SponsorPage of an empty page name.
QString SponsorWindow::BannerPageAt(int x, int y) {
  for (const BannerArea& area : kBannerAreas) {
    if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom)
      return SponsorPage(QString::fromLatin1(area.page));
  }
  return SponsorPage(QString());
}

QImage SponsorWindow::BannerPicture() {
  return LoadPicture(":/sponsor/banner.gif");
}
QImage SponsorWindow::BlackCartridgePicture() {
  return LoadPicture(":/sponsor/cartridge_black.png");
}
QImage SponsorWindow::ColourCartridgePicture() {
  return LoadPicture(":/sponsor/cartridge_colour.png");
}

SponsorWindow::SponsorWindow(SponsorServices services, QWidget* parent, double zoom)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      zoom_(zoom) {
  // Every place and type size below is in the design's pixels, zoomed.
  const auto z = [this](int designValue) { return Zoomed(designValue, zoom_); };
  const auto place = [this](int x, int y, int w, int h) {
    return Zoomed(QRect(x, y, w, h), zoom_);
  };
  if (!services_.openUrl) services_.openUrl = DesktopUrlOpener();
  setWindowTitle(QStringLiteral("Advertisement - Please Support our Sponsors"));
  setModal(true);
  // The size is fixed and no layout is used, so every child below is placed by hand.
  setFixedSize(Zoomed(DesignSize(), zoom_));
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  const QFont base = font();

  auto* banner = new ClickLabel(this);
  banner_ = banner;
  banner_->setObjectName(QStringLiteral("banner"));
  banner_->setGeometry(place(4, 8, 600, 75));
  banner_->setScaledContents(true);
  banner_->setPixmap(QPixmap::fromImage(BannerPicture()));
  banner_->setCursor(Qt::PointingHandCursor);
  // The click areas are the design's: a point of the zoomed banner is taken back to it.
  banner->onMouseDown = [this](QPoint at) {
    // At zoom 2 a press at (600, 100) becomes (300, 50), which lies in the first area. floor keeps
    // each point in the design pixel it lies in instead of rounding it across an edge.
    OpenSponsorPage(BannerPageAt(static_cast<int>(std::floor(at.x() / zoom_)),
                                 static_cast<int>(std::floor(at.y() / zoom_))));
  };

  specialPanel_ = new QFrame(this);
  specialPanel_->setObjectName(QStringLiteral("specialPanel"));
  // The panel's children are placed in its own coordinates; ShowPrinterSpecial centres the name
  // and price on its width.
  specialPanel_->setGeometry(place(56, 112, 481, 89));
  specialPanel_->setFrameShape(QFrame::Box);
  specialPanel_->setLineWidth(1);
  specialPanel_->setAutoFillBackground(true);
  QPalette yellow = specialPanel_->palette();
  yellow.setColor(QPalette::Window, kYellow);
  yellow.setColor(QPalette::WindowText, Qt::black);
  specialPanel_->setPalette(yellow);

  specialTitle_ = new QLabel(QStringLiteral("Today's Inkjet Cartridge Special"), specialPanel_);
  specialTitle_->setObjectName(QStringLiteral("specialTitle"));
  specialTitle_->setTextFormat(Qt::PlainText);
  specialTitle_->setFont(PixelFont(base, z(24), true));
  specialTitle_->adjustSize();
  // adjustSize comes first so that width() is the title's real width; a 300-pixel title in the
  // 481-pixel panel at zoom 1 goes to x 90.
  specialTitle_->move((specialPanel_->width() - specialTitle_->width()) / 2, z(8));

  auto* printerLink = new ClickLabel(specialPanel_);
  printerName_ = printerLink;
  printerName_->setObjectName(QStringLiteral("printerName"));
  printerName_->setTextFormat(Qt::PlainText);
  printerName_->setFont(PixelFont(base, z(16), true, true));
  SetTextColour(printerName_, kBlue);
  printerName_->setCursor(Qt::PointingHandCursor);
  // Only the heights are final here; ShowPrinterSpecial sets each x once the name and price widths
  // are known.
  printerName_->move(0, z(48));
  // Reads SpecialPage_ at click time, so the page that ShowPrinterSpecial sets later is the one
  // opened.
  printerLink->SetClick([this] { OpenSponsorPage(SpecialPage_); });

  auto* price = new ClickLabel(specialPanel_);
  specialPrice_ = price;
  specialPrice_->setObjectName(QStringLiteral("specialPrice"));
  specialPrice_->setTextFormat(Qt::PlainText);
  specialPrice_->setFont(PixelFont(base, z(19), true));
  SetTextColour(specialPrice_, kRed);
  specialPrice_->move(0, z(46));
  price->SetClick([this] { OpenSponsorPage(SpecialPage_); });

  for (size_t i = 0; i < kMakerLinks.size(); ++i) {
    const MakerLink& link = kMakerLinks[i];
    // Row 3, for instance, lies at design y 240 + 3 x 24 = 312, for both its link and its saving.
    const int top = z(kFirstRowTop + static_cast<int>(i) * kRowPitch);
    auto* label = new ClickLabel(QString::fromLatin1(link.caption), this);
    label->setObjectName(QString::fromLatin1(link.name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(PixelFont(base, z(13), true, true));
    SetTextColour(label, kBlue);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Sized to its text, then moved so that its right edge lands on the column's edge: a 200-pixel
    // caption at zoom 1 starts at x 88.
    label->move(z(kLinkColumnRight) - label->width(), top);
    // The address is built once here and copied into the click action.
    const QString page = SponsorPage(QString::fromLatin1(link.page));
    label->SetClick([this, page] { OpenSponsorPage(page); });
    makerLinks_[i] = label;

    // Savings are plain labels: they are not clickable and Tab does not reach them.
    auto* saving = new QLabel(QString::fromLatin1(link.saving), this);
    saving->setObjectName(QStringLiteral("saving") + QString::number(i + 1));
    saving->setTextFormat(Qt::PlainText);
    saving->setFont(PixelFont(base, z(13), true));
    SetTextColour(saving, kRed);
    saving->adjustSize();
    saving->move(z(kSavingLeft), top);
  }

  blackCartridge_ = new QLabel(this);
  blackCartridge_->setObjectName(QStringLiteral("blackCartridge"));
  blackCartridge_->setGeometry(place(424, 240, 100, 100));
  blackCartridge_->setScaledContents(true);
  blackCartridge_->setPixmap(QPixmap::fromImage(BlackCartridgePicture()));
  colourCartridge_ = new QLabel(this);
  colourCartridge_->setObjectName(QStringLiteral("colourCartridge"));
  colourCartridge_->setGeometry(place(424, 368, 100, 100));
  colourCartridge_->setScaledContents(true);
  colourCartridge_->setPixmap(QPixmap::fromImage(ColourCartridgePicture()));

  slogan_ = new QLabel(
      QStringLiteral("Click your printer type above to save BIG bucks on printer cartridges."),
      this);
  slogan_->setObjectName(QStringLiteral("slogan"));
  slogan_->setTextFormat(Qt::PlainText);
  slogan_->setFont(PixelFont(base, z(32), true));
  SetTextColour(slogan_, Qt::black);
  slogan_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  slogan_->setWordWrap(true);
  slogan_->setGeometry(place(56, 488, 497, 129));

  blinkTimer_ = new QTimer(this);
  blinkTimer_->setObjectName(QStringLiteral("blinkTimer"));
  // Each tick flips the price's colour, so it shows for 250 ms, then blends into the panel for 250
  // ms.
  blinkTimer_->setInterval(250);
  connect(blinkTimer_, &QTimer::timeout, this, [this] { onBlinkTimer(); });
  // With reduced motion the timer is created but never started, so the price stays red.
  if (!services_.reduceMotion) blinkTimer_->start();

  ShowSpecial();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the window on the primary screen's available area; without a screen, Qt's own
    // placement stands.
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void SponsorWindow::ShowSpecial() {
  // Each maker link's tooltip repeats its own caption.
  for (QLabel* link : makerLinks_) link->setToolTip(link->text());
  ShowPrinterSpecial();
}

void SponsorWindow::ShowPrinterSpecial() {
  // With no source, the window behaves as if there were no printer.
  const QString printerName =
      services_.defaultPrinter ? services_.defaultPrinter() : QString::fromUtf16(kNoPrinter);
  // With no printer, the panel is hidden and the blinking stopped, leaving only the maker rows and
  // pictures.
  if (printerName == QString::fromUtf16(kNoPrinter)) {
    blinkTimer_->stop();
    specialPanel_->hide();
    return;
  }
  // Fills SpecialPrice_ as well as returning the page; the name's tooltip then shows that page.
  SpecialPage_ = FindCartridgeSpecial(printerName, SpecialPrice_);
  printerName_->setToolTip(SpecialPage_);
  specialPrice_->setText(SpecialPrice_);
  specialPrice_->adjustSize();
  // A long name is cut short with an ellipsis so that the price always shows in full.
  const int priceGap = Zoomed(kPriceGap, zoom_);
  // At zoom 1, with a 100-pixel price: 481 - 2 x 4 - 100 - 8 = 365 pixels are left for the name.
  const int nameRoom =
      specialPanel_->width() - 2 * Zoomed(kPanelMargin, zoom_) - specialPrice_->width() - priceGap;
  printerName_->setText(
      QFontMetrics(printerName_->font()).elidedText(printerName, Qt::ElideRight, nameRoom));
  printerName_->adjustSize();
  // An empty name leaves an empty label: it takes no room beside the price.
  const int nameWidth = printerName.isEmpty() ? 0 : std::min(printerName_->width(), nameRoom);
  printerName_->resize(nameWidth, printerName_->height());
  // Centres name, gap and price as one block: a 200-pixel name beside a 100-pixel price starts at
  // 240 - 154 = 86, and the price at 86 + 200 + 8 = 294.
  const int left = specialPanel_->width() / 2 - (nameWidth + specialPrice_->width() + priceGap) / 2;
  printerName_->move(left, printerName_->y());
  specialPrice_->move(left + nameWidth + priceGap, specialPrice_->y());
}

void SponsorWindow::OpenSponsorPage(const QString& address) const {
  services_.openUrl(QUrl(address));  // a failure is not reported
}

void SponsorWindow::keyPressEvent(QKeyEvent* event) {
  // Only a bare F1 opens help. The key is taken even when no help is set, so it never reaches
  // QDialog.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    if (services_.showHelp) services_.showHelp();
    return;
  }
  // Other keys go to QDialog, which closes the window on Escape.
  QDialog::keyPressEvent(event);
}

void SponsorWindow::onBlinkTimer() {
  // A red price turns the panel's background colour, hiding it against the yellow; any other
  // colour turns red again.
  const bool red = specialPrice_->palette().color(QPalette::WindowText) == kRed;
  SetTextColour(specialPrice_, red ? specialPanel_->palette().color(QPalette::Window) : kRed);
}

void ShowSponsorWindow(QWidget* parent, SponsorServices services, double zoom) {
  // Lives on the stack: exec returns when the player closes the modal window, and the window is
  // destroyed as the function returns.
  SponsorWindow window(std::move(services), parent, zoom);
  window.exec();
}

}  // namespace zorvani
