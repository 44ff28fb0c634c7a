#pragma once
// The manual's window, and the help topics by which windows and their controls ask for their page
// of it. The manual is one HTML file beside the program; each topic number is an anchor in it.

#include <QString>
#include <QWidget>
#include <functional>

class QTextBrowser;

namespace zorvani {

inline constexpr int kTopicContents = 0;
inline constexpr int kTopicMainWindow = 41003;
inline constexpr int kTopicBorrow = 41003;
inline constexpr int kTopicBorrowControls = 41005;
inline constexpr int kTopicGameSlots = 41008;
inline constexpr int kTopicCompany = 41009;
inline constexpr int kTopicPayoffChart = 41010;

// Asks for the manual at a topic (kTopicContents for its contents).
using HelpRequest = std::function<void(int topic)>;

// Gives a widget its topic.
void SetHelpTopic(QWidget* widget, int topic);
// The topic of `widget`, or of the nearest enclosing widget that has one; kTopicContents when
// none has (or `widget` is null).
int HelpTopicOf(const QWidget* widget);
// From now on F1 pressed in `window` asks `help` for the topic of the control that has the focus
// in it (HelpTopicOf), or of the window itself when no control has.
void InstallHelpKey(QWidget* window, HelpRequest help);

class HelpViewer : public QWidget {
 public:
  // A top-level window; it never keeps the program running once the main window has closed.
  explicit HelpViewer(QWidget* parent = nullptr);

  // Shows the window, raised, with the manual at `manualPath` opened at its contents or at the
  // topic's anchor. A manual that is missing or cannot be read is reported on a page of its own
  // that names the path. Called while a modal window is open, the help window stays usable.
  void ShowHelp(const QString& manualPath, int topic = kTopicContents);

  QTextBrowser* Browser() const { return browser_; }
  bool ShowsManual() const { return showsManual_; }

  // The anchor name of a topic: the number itself, or "contents" for kTopicContents.
  static QString TopicAnchor(int topic);

 protected:
  // Esc closes the window, as it closes the game's dialogs.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowProblemPage(const QString& manualPath, const QString& problem);
  void FollowTitle();

  QTextBrowser* browser_;
  bool showsManual_ = false;
};

}  // namespace zorvani
