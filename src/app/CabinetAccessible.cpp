/*
 * Builds Qt accessible objects for the painted cabinet. A factory answers for each CabinetView
 * with a pane that registers one child per CabinetPart in enum order, so a child's index equals
 * its part's enum value. Meters, countdowns, buttons and the announcement are leaf objects, while
 * the reel window is a table that registers one cell per reel, three to a row. None of them keeps
 * game text: every call reaches the view's CabinetAccessibility through a QPointer and reads its
 * Texts, Announcement and FocusedButton. Screen rectangles come from design-space areas passed
 * through ScreenRect, and presses go to the model's Press.
 */
#include "CabinetAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <memory>

#include "CabinetAccessibility.h"
#include "CabinetView.h"

namespace zorvani {

namespace {

// Cell index n sits at row n / 3, column n % 3, so cell 5 is row 1, column 2.
constexpr int kReelRows = 3, kReelColumns = 3;

// Where each part stands on the cabinet, in design space.
AreaRect DesignArea(CabinetPart part) {
  // The window's right and bottom edges lie past the third cell: two pitches to reach it, then one
  // cell's size.
  constexpr int kWindowRight = kReelOriginX + 2 * kCellPitch + kCellSize;
  constexpr int kWindowBottom = kReelOriginY + 2 * kCellPitch + kCellSize;
  constexpr int kRowBottom = kIconRowTop + kIconSize;
  switch (part) {
    case CabinetPart::CoinsMeter:
      // Areas are left, right, top, bottom; the first three meters share the panel's band and
      // differ only in their label's left edge and their own right edge.
      return {kPanelLabels[0].x, kBetMeterRight, kPanelTop, kPanelBottom};
    case CabinetPart::WinningsMeter:
      return {kPanelLabels[1].x, kWinningsMeterRight, kPanelTop, kPanelBottom};
    case CabinetPart::CreditsMeter:
      return {kPanelLabels[2].x, kCreditsMeterRight, kPanelTop, kPanelBottom};
    case CabinetPart::BellPoolMeter:
      // The Bell Pool meter sits on the icon row, not on the panel band.
      return {kPanelLabels[3].x, kBellPoolMeterRight, kIconRowTop, kRowBottom};
    case CabinetPart::Cherries:
      // The cherry row grows rightwards from its left edge and the bell row leftwards from its
      // right edge, each wide enough for its largest icon count.
      return {kCherryRowLeft, kCherryRowLeft + kMaxCherryIcons * kIconSize, kIconRowTop,
              kRowBottom};
    case CabinetPart::Bells:
      return {kBellRowRight - kMaxBellIcons * kIconSize, kBellRowRight, kIconRowTop, kRowBottom};
    case CabinetPart::ReelWindow:
      return {kReelOriginX, kWindowRight, kReelOriginY, kWindowBottom};
    case CabinetPart::SpinButton:
    case CabinetPart::StopButton:
    case CabinetPart::BetOneButton:
    case CabinetPart::BetMaxButton:
      // Depends on ButtonOf giving a button for each of these four parts; the button's hit area is
      // the same one the focus ring uses.
      return GeometryOf(*CabinetAccessibility::ButtonOf(part)).hit;
    case CabinetPart::Announcement:
      return {kStatusGlassLeft, kStatusGlassLeft + kStatusGlassWidth, kStatusGlassTop,
              kStatusGlassTop + kStatusGlassHeight};
  }
  // Reached only for a value outside the enum: an empty area.
  return {};
}

AreaRect CellArea(int cell) {
  const int left = kReelOriginX + (cell % kReelColumns) * kCellPitch;
  const int top = kReelOriginY + (cell / kReelColumns) * kCellPitch;
  // Right and bottom are the last pixel inside the cell; cell 5 starts two pitches right of
  // kReelOriginX and one pitch below kReelOriginY.
  return {left, left + kCellSize - 1, top, top + kCellSize - 1};
}

// What every child of the cabinet shares: the view it lies on and what the game tells.
class CabinetChild : public QAccessibleInterface {
 public:
  explicit CabinetChild(CabinetView* view) : view_(view) {}

  // Valid only while the view lives (the QPointer empties when it is destroyed) and still has its
  // CabinetAccessibility.
  bool isValid() const override { return view_ != nullptr && Model() != nullptr; }
  // No QObject of its own stands behind a part; the window comes from the view instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
  }
  // Texts are read from the model only; a client's writes are dropped.
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // Every read goes through here, so a part always shows the model's latest reading and never a
  // copy of its own.
  const CabinetAccessibility* Model() const {
    return view_ != nullptr ? view_->Accessibility() : nullptr;
  }
  QAccessibleInterface* ViewInterface() const {
    return view_ != nullptr ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QRect Area(const AreaRect& design) const {
    // Without a model the area is an empty rectangle.
    return Model() != nullptr ? Model()->ScreenRect(design) : QRect();
  }
  QAccessible::State VisibleState() const {
    QAccessible::State state;
    // Hidden along with the view, and treated as hidden once the view is gone.
    state.invisible = view_ == nullptr || !view_->isVisible();
    return state;
  }

  QPointer<CabinetView> view_;
};

// A meter, a countdown, a button or the announcement: no children of its own.
class CabinetPartAccessible : public CabinetChild, public QAccessibleActionInterface {
 public:
  CabinetPartAccessible(CabinetView* view, CabinetPart part) : CabinetChild(view), part_(part) {}

  QAccessibleInterface* parent() const override { return ViewInterface(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QRect rect() const override { return Area(DesignArea(part_)); }

  QAccessible::Role role() const override {
    // The button parts are exactly those ButtonOf maps; of the rest only the announcement differs
    // from static text.
    if (Button()) return QAccessible::Button;
    if (part_ == CabinetPart::Announcement) return QAccessible::Notification;
    return QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    const CabinetAccessibility* model = Model();
    // Only the name carries content; descriptions and all other texts are empty.
    if (model == nullptr || t != QAccessible::Name) return {};
    if (const auto button = Button()) return CabinetAccessibility::ButtonName(*button);
    const auto index = static_cast<size_t>(part_);
    // Relies on the first four enumerators being the meters, in the same order as the meters
    // array.
    if (index < kMeterCount) return model->Texts().meters[index];
    if (part_ == CabinetPart::Cherries) return model->Texts().countdowns[0];
    if (part_ == CabinetPart::Bells) return model->Texts().countdowns[1];
    // Only the announcement reaches here, since the reel window is built as its own class.
    return model->Announcement();
  }

  QAccessible::State state() const override {
    QAccessible::State state = VisibleState();
    const CabinetAccessibility* model = Model();
    // A model is found only through a live view (Model checks view_), so view_ is not null in this
    // branch.
    if (const auto button = Button(); button && model != nullptr) {
      state.focusable = true;
      state.disabled = !model->Texts().enabled[IndexOf(*button)];
      // Focused only while the view itself holds keyboard focus and the model's focused button is
      // this one.
      state.focused = view_->hasFocus() && model->FocusedButton() == button;
    } else {
      // Meters, countdowns and the announcement, and a button without a model, are read-only.
      state.readOnly = true;
    }
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only buttons expose the press action; other parts answer nullptr for every interface type.
    if (type == QAccessible::ActionInterface && Button()) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    const auto button = Button();
    // Ignored for a part that is not a button, for any other action name and for a destroyed view.
    if (!button || actionName != pressAction() || view_ == nullptr) return;
    if (CabinetAccessibility* model = view_->Accessibility(); model != nullptr) {
      // Press holds the press back until this client call has been answered.
      model->Press(*button);
    }
  }
  // These are the key names clients announce for the press, one list per button.
  QStringList keyBindingsForAction(const QString& actionName) const override {
    const auto button = Button();
    if (!button || actionName != pressAction()) return {};
    switch (*button) {
      case CabinetButton::Spin:
        return {QStringLiteral("Return"), QStringLiteral("Space")};
      case CabinetButton::Stop:
        return {QStringLiteral("S")};
      case CabinetButton::BetOne:
        return {QStringLiteral("B")};
      case CabinetButton::BetMax:
        return {QStringLiteral("M")};
    }
    return {};
  }

 private:
  std::optional<CabinetButton> Button() const { return CabinetAccessibility::ButtonOf(part_); }

  CabinetPart part_;
};

class ReelWindowAccessible;

// A cell of the reel window: names the symbol its reel shows, or that the reel is running.
class ReelCellAccessible : public CabinetChild, public QAccessibleTableCellInterface {
 public:
  // table_ is the reel window that creates and later deletes this cell, so it outlives the cell's
  // registration.
  ReelCellAccessible(CabinetView* view, QAccessibleInterface* table, int cell)
      : CabinetChild(view), table_(table), cell_(cell) {}

  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QRect rect() const override { return Area(CellArea(cell_)); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QString text(QAccessible::Text t) const override {
    const CabinetAccessibility* model = Model();
    if (model == nullptr || t != QAccessible::Name) return {};
    // cell_ lies in 0 to kReelCount - 1, the only range the window creates cells for.
    return model->Texts().cells[static_cast<size_t>(cell_)];
  }
  QAccessible::State state() const override {
    QAccessible::State state = VisibleState();
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Row and column follow the same layout as CellArea: cell 7 is row 2, column 1.
  int columnIndex() const override { return cell_ % kReelColumns; }
  int rowIndex() const override { return cell_ / kReelColumns; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  QAccessibleInterface* table_;
  int cell_;
};

// The reel window: three rows of three cells, cell n showing reel n + 1.
class ReelWindowAccessible : public CabinetChild, public QAccessibleTableInterface {
 public:
  // Registers one cell per reel with Qt, which then owns them; only their ids are kept here.
  explicit ReelWindowAccessible(CabinetView* view) : CabinetChild(view) {
    for (int cell = 0; cell < kReelCount; ++cell) {
      auto* iface = new ReelCellAccessible(view, this, cell);
      cells_[static_cast<size_t>(cell)] = QAccessible::registerAccessibleInterface(iface);
    }
  }
  ~ReelWindowAccessible() override {
    // Deleting the window deletes its cells too, so no registered cell outlives the table its
    // table_ points to.
    for (const QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessibleInterface* parent() const override { return ViewInterface(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kReelCount) return nullptr;
    return QAccessible::accessibleInterface(cells_[static_cast<size_t>(index)]);
  }
  int childCount() const override { return kReelCount; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kReelCount; ++i) {
      if (QAccessible::accessibleInterface(cells_[static_cast<size_t>(i)]) == child) return i;
    }
    return -1;
  }
  // x and y are screen coordinates, tested against each cell's screen area in reading order.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kReelCount; ++i) {
      QAccessibleInterface* cell = child(i);
      if (cell != nullptr && cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QRect rect() const override { return Area(DesignArea(CabinetPart::ReelWindow)); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QStringLiteral("Reels") : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state = VisibleState();
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Row 2, column 1 is child 2 * 3 + 1 = 7; anything outside the 3 x 3 grid gives null.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kReelRows || column < 0 || column >= kReelColumns) return nullptr;
    return child(row * kReelColumns + column);
  }
  // Nothing is selectable: every selection query is empty and every selection change is refused.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    // Columns and rows are told counting from one.
    return QStringLiteral("Column %1").arg(column + 1);
  }
  QString rowDescription(int row) const override { return QStringLiteral("Row %1").arg(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kReelColumns; }
  int rowCount() const override { return kReelRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  std::array<QAccessible::Id, kReelCount> cells_{};
};

// The cabinet's view: a pane holding the parts in reading order.
class CabinetViewAccessible : public QAccessibleWidget {
 public:
  // Children are registered in enum order, so child index i is CabinetPart(i); focusChild relies
  // on that through PartOf.
  explicit CabinetViewAccessible(CabinetView* view)
      : QAccessibleWidget(view, QAccessible::Pane, QStringLiteral("Cabinet")), view_(view) {
    for (int i = 0; i < kCabinetPartCount; ++i) {
      const auto part = static_cast<CabinetPart>(i);
      QAccessibleInterface* iface =
          part == CabinetPart::ReelWindow
              ? static_cast<QAccessibleInterface*>(new ReelWindowAccessible(view))
              : new CabinetPartAccessible(view, part);
      parts_[static_cast<size_t>(i)] = QAccessible::registerAccessibleInterface(iface);
    }
  }
  // Deleting the reel window's interface here also deletes its cells.
  ~CabinetViewAccessible() override {
    for (const QAccessible::Id id : parts_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return kCabinetPartCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCabinetPartCount) return nullptr;
    return QAccessible::accessibleInterface(parts_[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kCabinetPartCount; ++i) {
      if (QAccessible::accessibleInterface(parts_[static_cast<size_t>(i)]) == child) return i;
    }
    return -1;
  }
  // Parts are tested in reading order; where areas overlap, the earlier part wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kCabinetPartCount; ++i) {
      QAccessibleInterface* part = child(i);
      if (part != nullptr && part->rect().contains(x, y)) return part;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const CabinetAccessibility* model = view_ != nullptr ? view_->Accessibility() : nullptr;
    // No focused child while the view lacks keyboard focus or no button is focused; the pane
    // itself then holds focus.
    if (model == nullptr || !view_->hasFocus() || !model->FocusedButton()) return nullptr;
    return child(static_cast<int>(CabinetAccessibility::PartOf(*model->FocusedButton())));
  }

 private:
  QPointer<CabinetView> view_;
  std::array<QAccessible::Id, kCabinetPartCount> parts_{};
};

// Qt asks every installed factory about each object; null for anything but a CabinetView leaves
// other objects to their usual interfaces.
QAccessibleInterface* CabinetFactory(const QString&, QObject* object) {
  auto* view = dynamic_cast<CabinetView*>(object);
  return view != nullptr ? new CabinetViewAccessible(view) : nullptr;
}

}  // namespace

void InstallCabinetAccessibleFactory() {
  // Later calls return at once, so however often this is called the factory is installed once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&CabinetFactory);
}

}  // namespace zorvani
