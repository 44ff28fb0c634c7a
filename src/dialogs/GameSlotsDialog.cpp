/*
 * Builds the eight-slot save/open dialog at its design size, then zooms it as a whole. The
 * constructor parks the live game in the current-game slot with SaveGame. It then fills each panel
 * by loading that slot into a scratch copy of the game. A slot's OK button either asks for a name
 * and saves into the slot, or loads the slot into the live game and parks it again. Every close
 * goes through done and StoreNamesOnClose, which reloads the live game from the parked section
 * once. When parking failed, exec and showEvent reject at once. The free functions at the end
 * create, run and destroy the dialog in a given mode.
 */
#include "GameSlotsDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "CharacterLimit.h"
#include "FitText.h"
#include "SavedFields.h"
#include "SavedGames.h"
#include "ZoomDialog.h"

namespace zorvani {

namespace {

// The client size at zoom 1, which DesignSize also reports; every place below is a design
// coordinate, scaled later by ZoomDialog.
constexpr int kClientWidth = 616;
constexpr int kClientHeight = 360;
constexpr int kPanelWidth = 289;
constexpr int kPanelHeight = 65;
constexpr int kLabelHeight = 15;
constexpr int kGlyphSize = 18;

const char* const kCurrentGameName = "CurrentGame";

// Where panel k (0-based) sits: slots 1 to 4 down the left column, 5 to 8 down the right.
QPoint PanelPlace(int index) {
  // For example, index 5 gives column 1 and row 1, so the panel sits at (312, 88).
  const int column = index / 4;
  const int row = index % 4;
  return {column == 0 ? 16 : 312, 16 + 72 * row};
}

enum class Glyph { Check, Cross, Question };

// The button glyphs are drawn rather than taken from an icon theme, which a bare desktop may lack;
// `size` pixels square, drawn at that size in the screen's device pixels (`density` to a pixel).
QIcon DrawGlyph(Glyph glyph, int size, qreal density) {
  // For example, size 27 at density 2 gives 54 device pixels. A zero result is raised to 1 so that
  // the pixmap is never empty.
  const int pixels = std::max(static_cast<int>(std::lround(size * density)), 1);
  QPixmap pixmap(pixels, pixels);
  // The ratio pixels / size makes the pixmap's logical size exactly `size`, so it is not scaled
  // again when painted.
  pixmap.setDevicePixelRatio(static_cast<qreal>(pixels) / std::max(size, 1));
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The painter works in the pixmap's logical pixels: the design's glyph scaled to `size`.
  painter.scale(static_cast<double>(size) / kGlyphSize, static_cast<double>(size) / kGlyphSize);
  switch (glyph) {
    case Glyph::Check: {
      QPainterPath path;
      path.moveTo(2.5, 9.5);
      path.lineTo(7.0, 14.5);
      path.lineTo(15.5, 3.5);
      painter.setPen(QPen(QColor(0, 128, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPath(path);
      break;
    }
    case Glyph::Cross:
      painter.setPen(QPen(QColor(192, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(4.0, 4.0), QPointF(14.0, 14.0));
      painter.drawLine(QPointF(14.0, 4.0), QPointF(4.0, 14.0));
      break;
    case Glyph::Question: {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 96, 160));
      painter.drawEllipse(QRectF(1.0, 1.0, 16.0, 16.0));
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setPixelSize(13);
      font.setBold(true);
      painter.setFont(font);
      painter.setPen(Qt::white);
      painter.drawText(QRectF(1.0, 1.0, 16.0, 16.0), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
  return QIcon(pixmap);
}

// The icon is drawn at `zoom` times the glyph's size; the icon size is zoomed with the dialog.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, Glyph glyph,
                        QRect place, double zoom) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // The glyph is drawn at the zoomed size, while the icon size is set at design size. ZoomDialog
  // later multiplies the icon size by the same zoom, so the pixmap and the icon size match.
  button->setIcon(DrawGlyph(glyph, Zoomed(kGlyphSize, zoom), parent->devicePixelRatioF()));
  button->setIconSize(QSize(kGlyphSize, kGlyphSize));
  button->setGeometry(place);
  // Return in a name box chooses that box's slot (see BuildLayout); no button is the default,
  // so that Return never picks another slot as well.
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect place, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

}  // namespace

// BuildLayout must run before BuildSlots, which fills the panels and labels that BuildLayout
// creates.
GameSlotsDialog::GameSlotsDialog(GameState& game, const IniFile& savedGames, Messages& messages,
                                 int slotDialogMode, const QString& gameTitle,
                                 std::function<void(int)> showHelpTopic, QWidget* parent,
                                 double zoom)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      savedGames_(savedGames),
      messages_(messages),
      slotDialogMode_(slotDialogMode),
      showHelpTopic_(std::move(showHelpTopic)),
      zoom_(zoom) {
  setObjectName(QStringLiteral("gameSlotsDialog"));
  BuildLayout(gameTitle);
  BuildSlots(gameTitle);
}

void GameSlotsDialog::BuildLayout(const QString& gameTitle) {
  // A fixed design size lets ZoomDialog see minimum equal to maximum and keep the zoomed dialog
  // fixed.
  setFixedSize(kClientWidth, kClientHeight);

  // Fonts are set explicitly here and on each panel, so ZoomDialog scales them; the children
  // inherit the zoomed result.
  QFont boldFont(QStringLiteral("DejaVu Sans"), 8);
  boldFont.setBold(true);
  setFont(boldFont);
  QPalette blackText = palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    blackText.setColor(role, Qt::black);
  }
  setPalette(blackText);

  frame_ = new QFrame(this);
  frame_->setObjectName(QStringLiteral("frame"));
  frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame_->setLineWidth(1);
  frame_->setGeometry(0, 8, 617, 297);

  QFont panelFont = boldFont;
  panelFont.setBold(false);
  for (int index = 0; index < 8; ++index) {
    const QString k = QString::number(index + 1);
    SlotPanel& slot = panels_[static_cast<std::size_t>(index)];

    slot.Panel = new QFrame(this);
    slot.Panel->setObjectName(QStringLiteral("slotPanel") + k);
    slot.Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    slot.Panel->setLineWidth(1);
    slot.Panel->setGeometry(QRect(PanelPlace(index), QSize(kPanelWidth, kPanelHeight)));
    slot.Panel->setFont(panelFont);

    slot.Name = new QLineEdit(slot.Panel);
    slot.Name->setObjectName(QStringLiteral("Name") + k);
    slot.Name->setFrame(false);
    QPalette buttonFace = slot.Name->palette();
    // The name box's background takes the button colour, so the frameless edit blends into the
    // raised panel.
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    slot.Name->setPalette(buttonFace);
    slot.Name->setGeometry(8, 8, 233, 20);
    LimitToCharacters(*slot.Name, kMaxGameNameLength);
    slot.Name->setAccessibleName(QStringLiteral("Slot ") + k + QStringLiteral(" name"));

    // The title reaches to where the longest date (right-aligned) begins.
    slot.Game = MakeLabel(slot.Panel, QStringLiteral("Game") + k, QRect(8, 28, 150, kLabelHeight),
                          Qt::AlignLeft);
    // The title is fitted here as well, so it shows even when BuildSlots returns early and lists
    // nothing.
    SetFittedText(*slot.Game, gameTitle);
    // Room for a ten-character date ("2026-12-13") as some locales write it.
    slot.Date = MakeLabel(slot.Panel, QStringLiteral("date") + k, QRect(140, 28, 85, kLabelHeight),
                          Qt::AlignRight);
    slot.Credits = MakeLabel(slot.Panel, QStringLiteral("credits") + k,
                             QRect(8, 48, 105, kLabelHeight), Qt::AlignLeft);
    slot.Borrowed = MakeLabel(slot.Panel, QStringLiteral("borrowed") + k,
                              QRect(112, 48, 113, kLabelHeight), Qt::AlignRight);

    slot.Ok = MakeButton(slot.Panel, QStringLiteral("okButton") + k, QStringLiteral("OK"),
                         Glyph::Check, QRect(232, 16, 49, 37), zoom_);
    // The 1-based slot number that onSlotChosen reads back and checks.
    slot.Ok->setProperty("Tag", index + 1);
    slot.Ok->setAccessibleName(QStringLiteral("OK, slot ") + k);
    slot.Ok->raise();  // over the end of the name box
    QPushButton* ok = slot.Ok;
    // The lambda captures its own button, so the handler knows which slot was chosen.
    connect(ok, &QPushButton::clicked, this, [this, ok] { onSlotChosen(ok); });
    // Return in a name box clicks that panel's OK. Together with no button being auto-default,
    // this means Return chooses only this slot.
    connect(slot.Name, &QLineEdit::returnPressed, ok, &QPushButton::click);
  }

  helpButton_ = MakeButton(this, QStringLiteral("helpButton"), QStringLiteral("&Help"),
                           Glyph::Question, QRect(8, 316, 97, 37), zoom_);
  connect(helpButton_, &QPushButton::clicked, this, [this] { onHelpClicked(); });
  cancelButton_ = MakeButton(this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"),
                             Glyph::Cross, QRect(508, 316, 97, 37), zoom_);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  // Zooming comes after every child exists so that each one is scaled. Centring comes after
  // zooming so that it uses the final size.
  ZoomDialog(*this, zoom_);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // For example, an available area of 1920 by 1040 at the origin and a 616 by 360 dialog give a
    // position of (652, 340).
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

QSize GameSlotsDialog::DesignSize() {
  return {kClientWidth, kClientHeight};
}

void GameSlotsDialog::BuildSlots(const QString& gameTitle) {
  // One date serves both the parking write and the listing, so the two agree.
  const std::string today = TodayGameDate();
  // If parking is refused, nothing is listed and no title is set; exec and showEvent then close
  // the dialog.
  parked_ = SaveGame(game_, kCurrentGameSlot, kCurrentGameName, savedGames_, messages_, today);
  if (!parked_) return;
  // An in-memory copy of what was just written, used by ReadBackGameInProgress if the section
  // later disappears.
  parkedGame_ = game_;
  parkedGame_.GameName = kCurrentGameName;
  parkedGame_.GameDate = today;

  setWindowTitle(slotDialogMode_ == kSlotDialogSave
                     ? QStringLiteral("Save a Game -- Select Game Slot")
                     : QStringLiteral("Open a Game -- Select Game Slot"));

  for (int index = 0; index < kSavedGameSlots; ++index) {
    // Each slot is loaded into a scratch copy, so the live game and the main window behind stay as
    // they were.
    GameState listed = game_;
    LoadGame(listed, index, savedGames_, today);
    SlotPanel& slot = panels_[static_cast<std::size_t>(index)];
    slot.Name->setText(QString::fromStdString(listed.GameName));
    // Without this a long name would show its end, because setText leaves the cursor after the
    // last character.
    slot.Name->setCursorPosition(0);  // a long name shows its beginning
    // The longest values (a 30-character title, ten-digit amounts) shown whole.
    SetFittedText(*slot.Date, QString::fromStdString(listed.GameDate));
    SetFittedText(*slot.Credits, QString::number(listed.Credits) + QStringLiteral(" Credits"));
    SetFittedText(*slot.Borrowed, QString::number(listed.Borrowed) + QStringLiteral(" Borrowed"));
    // The title is fitted again now that the labels have their zoomed widths.
    SetFittedText(*slot.Game, gameTitle);
    // What the slot's panel shows, for a screen reader on its name or its OK.
    const QString shown = QString::fromStdString(listed.GameDate) + QStringLiteral(", ") +
                          QString::number(listed.Credits) + QStringLiteral(" Credits, ") +
                          QString::number(listed.Borrowed) + QStringLiteral(" Borrowed");
    slot.Name->setAccessibleDescription(shown);
    slot.Ok->setAccessibleDescription(shown);
  }
}

void GameSlotsDialog::onSlotChosen(QAbstractButton* button) {
  // After closing, or without a parked game, clicks are ignored, so the live game is never loaded
  // over.
  if (closed_ || !parked_) return;
  const int tag = button->property("Tag").toInt();
  // A tag outside 1 to kSavedGameSlots chooses nothing.
  if (tag < 1 || tag > kSavedGameSlots) return;
  const int slot = tag - 1;

  if (slotDialogMode_ == kSlotDialogSave) {
    const QString prefill = panels_[static_cast<std::size_t>(slot)].Name->text();
    // The askName hook, when set, answers instead of the modal input box.
    const std::optional<QString> name = askName ? askName(prefill) : AskNameWithInputBox(prefill);
    if (name) {
      // The live game is first reloaded from the parked section, so the slot receives the game as
      // it was parked.
      ReadBackGameInProgress();
      SaveGame(game_, slot, name->toStdString(), savedGames_, messages_);
    }
  } else {
    const std::string today = TodayGameDate();
    // Open mode: the slot is loaded into the live game and then parked again. Otherwise the
    // read-back when the dialog closes would restore the game that was in progress before.
    LoadGame(game_, slot, savedGames_, today);
    // If parking again fails, parkedGame_ keeps the earlier copy.
    if (SaveGame(game_, kCurrentGameSlot, kCurrentGameName, savedGames_, messages_, today)) {
      parkedGame_ = game_;
      parkedGame_.GameName = kCurrentGameName;
      parkedGame_.GameDate = today;
    }
  }
  // Chosen, written or not: the slot's OK button closes the dialog.
  accept();
}

void GameSlotsDialog::onHelpClicked() {
  if (showHelpTopic_) showHelpTopic_(kSlotDialogHelpContext);
}

void GameSlotsDialog::StoreNamesOnClose() {
  if (closed_) return;
  // closed_ makes the read-back happen only once, however many times done is reached.
  closed_ = true;
  // Without a parked game there is nothing to read back: the live game was never touched.
  if (parked_) ReadBackGameInProgress();
}

void GameSlotsDialog::ReadBackGameInProgress() {
  LoadGame(game_, kCurrentGameSlot, savedGames_);
  // Only when the section is gone does the in-memory copy replace what LoadGame left.
  if (!savedGames_.SectionExists(SavedGameSection(kCurrentGameSlot))) {
    CopySavedFields(parkedGame_, game_);
  }
}

std::unique_ptr<QInputDialog> NewNameInputBox(QWidget* parent, const QString& prefill,
                                              double zoom) {
  // This box is not passed through ZoomDialog, so its font is zoomed by hand below, in points or
  // in pixels as the dialog fonts are.
  auto box = std::make_unique<QInputDialog>(parent);
  box->setWindowTitle(QStringLiteral("Name for this saved game?"));
  box->setLabelText(QString());
  box->setInputMode(QInputDialog::TextInput);
  box->setTextValue(prefill);
  QFont font = box->font();
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * zoom);
  } else {
    font.setPixelSize(std::max(1, Zoomed(font.pixelSize(), zoom)));
  }
  box->setFont(font);
  if (auto* edit = box->findChild<QLineEdit*>()) {
    LimitToCharacters(*edit, kMaxGameNameLength);
    // A whole name of the longest length shows in an average hand.
    const QFontMetrics metrics(font);
    // For example, an average character width of 6 and an M advance of 10 give a minimum of 6 × 30
    // + 20 = 200 pixels.
    edit->setMinimumWidth(metrics.averageCharWidth() * static_cast<int>(kMaxGameNameLength) +
                          metrics.horizontalAdvance(QLatin1Char('M')) * 2);
  }
  return box;
}

std::optional<QString> GameSlotsDialog::AskNameWithInputBox(const QString& prefill) {
  const std::unique_ptr<QInputDialog> box = NewNameInputBox(this, prefill, zoom_);
  // A cancelled box yields no name, so onSlotChosen saves nothing.
  if (box->exec() != QDialog::Accepted) return std::nullopt;
  return box->textValue();
}

int GameSlotsDialog::exec() {
  // Going through done still runs StoreNamesOnClose, and the dialog is never shown.
  if (!parked_ || closed_) {
    done(QDialog::Rejected);
    return QDialog::Rejected;
  }
  return QDialog::exec();
}

void GameSlotsDialog::done(int result) {
  // Both accept and reject end here, so OK, Cancel, Esc and the close button all read the live
  // game back before the dialog closes.
  StoreNamesOnClose();
  QDialog::done(result);
}

void GameSlotsDialog::keyPressEvent(QKeyEvent* event) {
  // Only an unmodified F1 opens help; F1 with modifiers goes to the base handler.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    onHelpClicked();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void GameSlotsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shown without a parked game (through show() or open()): there is nothing to choose from.
  if (!parked_ || closed_) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The dialog lives on the stack, so it is destroyed when exec returns.
int RunSlotDialog(int slotDialogMode, GameState& game, const IniFile& savedGames,
                  Messages& messages, const QString& gameTitle,
                  std::function<void(int)> showHelpTopic, QWidget* parent, double zoom) {
  GameSlotsDialog dialog(game, savedGames, messages, slotDialogMode, gameTitle,
                         std::move(showHelpTopic), parent, zoom);
  return dialog.exec();
}

int ShowSaveGameDialog(int& slotDialogMode, GameState& game, const IniFile& savedGames,
                       Messages& messages, const QString& gameTitle,
                       std::function<void(int)> showHelpTopic, QWidget* parent, double zoom) {
  // The mode is written to the caller's variable before the dialog runs.
  slotDialogMode = kSlotDialogSave;
  return RunSlotDialog(slotDialogMode, game, savedGames, messages, gameTitle,
                       std::move(showHelpTopic), parent, zoom);
}

int ShowOpenGameDialog(int& slotDialogMode, GameState& game, const IniFile& savedGames,
                       Messages& messages, const QString& gameTitle,
                       std::function<void(int)> showHelpTopic, QWidget* parent, double zoom) {
  slotDialogMode = kSlotDialogOpen;
  return RunSlotDialog(slotDialogMode, game, savedGames, messages, gameTitle,
                       std::move(showHelpTopic), parent, zoom);
}

}  // namespace zorvani
