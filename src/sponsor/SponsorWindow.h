#pragma once
// The sponsor's advertisement window: the banner, today's cartridge special for the default
// printer, links to the sponsor's pages for each printer maker, and two product pictures. Every
// link opens its page through the window's URL opener; a page that fails to open is not
// reported. The window reads and writes no game state.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>
#include <array>

#include "DefaultPrinter.h"
#include "WebLinks.h"

class QFrame;
class QLabel;

namespace zorvani {

// The menu bar entry that opens the window, its accelerator on the fifth letter.
inline constexpr char16_t kInkfernCaption[] = u"Inkf&ern";

// What the window needs from the program around it.
struct SponsorServices {
  DefaultPrinterSource defaultPrinter;  // the default printer's name; empty: there is none
  UrlOpener openUrl;                    // opens the sponsor's pages; empty: the desktop's opener
  std::function<void()> showHelp;       // F1: the manual's company information; empty: nothing
  bool reduceMotion = false;            // Options > Reduce Motion: the price stands still
};

class SponsorWindow : public QDialog {
 public:
  // `zoom` (see DialogZoom.h) enlarges the whole window with the cabinet.
  explicit SponsorWindow(SponsorServices services, QWidget* parent = nullptr, double zoom = 1.0);

  static QSize DesignSize() { return {kClientWidth, kClientHeight}; }
  double Zoom() const { return zoom_; }

  const QString& SpecialPage() const { return SpecialPage_; }
  const QString& SpecialPrice() const { return SpecialPrice_; }

  // The page a click at (x, y) on the banner opens, bounds inclusive, the first area winning.
  static QString BannerPageAt(int x, int y);

  // The built-in pictures: the banner (600 x 75, decoded from its GIF) and the black and colour
  // cartridges (100 x 100).
  static QImage BannerPicture();
  static QImage BlackCartridgePicture();
  static QImage ColourCartridgePicture();

  static constexpr int kClientWidth = 605;
  static constexpr int kClientHeight = 623;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowSpecial();
  void ShowPrinterSpecial();
  void OpenSponsorPage(const QString& address) const;
  void onBlinkTimer();

  SponsorServices services_;
  double zoom_ = 1.0;
  QString SpecialPage_;
  QString SpecialPrice_;

  QLabel* banner_;
  QFrame* specialPanel_;
  QLabel* specialTitle_;
  QLabel* printerName_;
  QLabel* specialPrice_;
  std::array<QLabel*, 10> makerLinks_{};
  QLabel* blackCartridge_;
  QLabel* colourCartridge_;
  QLabel* slogan_;
  QTimer* blinkTimer_;
};

// The handler of the menu bar entry: creates the window, shows it modally and destroys it when
// the player closes it.
void ShowSponsorWindow(QWidget* parent, SponsorServices services, double zoom = 1.0);

}  // namespace zorvani
