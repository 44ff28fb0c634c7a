/*
 * Gives widgets help topics and shows the manual. A topic is stored as a dynamic property on a
 * widget. HelpTopicOf walks up through the parents to find the nearest topic. InstallHelpKey puts
 * an event filter on a window, which turns an F1 reaching the window into a help request for the
 * focused control's topic. HelpViewer is a top-level window holding a text browser with Contents,
 * Back and Forward buttons. ShowHelp opens the manual file at the topic's anchor, or shows a
 * problem page instead. It then makes the window a transient of any open modal window and brings
 * it forward, and the window title follows the page title.
 */
#include "HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>

namespace zorvani {
namespace {

// The dynamic property that holds a widget's topic, shared by SetHelpTopic and HelpTopicOf.
constexpr char kTopicProperty[] = "zorvaniHelpTopic";

// Sees F1 once the control that has the focus has let it pass up to the window.
class HelpKeyFilter : public QObject {
 public:
  // The filter is a child of the window, so it is deleted together with the window.
  HelpKeyFilter(QWidget* window, HelpRequest help)
      : QObject(window), window_(window), help_(std::move(help)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key presses delivered to the window itself count, and such a press reaches the window
    // only when the focused control has not taken it.
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    const QWidget* focus = window_->focusWidget();
    if (help_) help_(HelpTopicOf(focus != nullptr ? focus : window_));
    // Returning true consumes F1, so the window's own handlers never see it.
    return true;
  }

 private:
  QWidget* window_;
  HelpRequest help_;
};

}  // namespace

void SetHelpTopic(QWidget* widget, int topic) {
  widget->setProperty(kTopicProperty, topic);
}

int HelpTopicOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant topic = widget->property(kTopicProperty);
    // A topic equal to kTopicContents is passed over, so the search continues upwards. For
    // example, a button with topic 0 inside a frame with 41005 gives 41005.
    if (topic.isValid() && topic.toInt() != kTopicContents) return topic.toInt();
  }
  return kTopicContents;
}

void InstallHelpKey(QWidget* window, HelpRequest help) {
  window->installEventFilter(new HelpKeyFilter(window, std::move(help)));
}

QString HelpViewer::TopicAnchor(int topic) {
  return topic == kTopicContents ? QStringLiteral("contents") : QString::number(topic);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Closing the main window still ends the program while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Help"));
  resize(760, 620);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("Browser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(true);

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
  contents->setObjectName(QStringLiteral("ContentsBtn"));
  // Both buttons start disabled; the browser's availability signals enable them as history builds
  // up.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this,
          [this] { browser_->scrollToAnchor(TopicAnchor(kTopicContents)); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // The window title follows every page the browser loads, including pages reached by links.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { FollowTitle(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
}

void HelpViewer::ShowHelp(const QString& manualPath, int topic) {
  const QFileInfo info(manualPath);
  QFile file(manualPath);
  // A missing file and an unreadable one give different messages on the problem page.
  if (!info.isFile()) {
    ShowProblemPage(manualPath, QStringLiteral("The manual file was not found."));
  } else if (!file.open(QIODevice::ReadOnly)) {
    ShowProblemPage(
        manualPath,
        QStringLiteral("The manual file could not be read: %1").arg(file.errorString()));
  } else {
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // The topic becomes the URL fragment; for example, topic 41008 opens at "#41008".
    url.setFragment(TopicAnchor(topic));
    browser_->setSource(url);
    showsManual_ = true;
    FollowTitle();
  }

  // A modal window blocks every other window but its own transients: the help window becomes one
  // of them, so that help asked for from a dialog can be read and scrolled while it is open.
  const QWidget* modal = QApplication::activeModalWidget();
  // create() makes sure the window handle exists before a transient parent is set on it.
  create();
  if (modal != nullptr && modal != this) {
    windowHandle()->setTransientParent(modal->window()->windowHandle());
  } else {
    const QWidget* owner = parentWidget();
    // Without a modal window the help window belongs to its parent's window, or to none when it
    // has no parent.
    windowHandle()->setTransientParent(owner != nullptr ? owner->window()->windowHandle()
                                                        : nullptr);
  }
  show();
  raise();
  activateWindow();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpViewer::ShowProblemPage(const QString& manualPath, const QString& problem) {
  showsManual_ = false;
  // Both the problem text and the path are HTML-escaped, so they show literally within the page.
  browser_->setHtml(
      QStringLiteral("<html><head><title>Manual not available</title></head><body>"
                     "<h2>The manual cannot be shown</h2><p>%1</p>"
                     "<p>The game looks for its manual here:</p><p><code>%2</code></p>"
                     "<p>Put the manual file back beside the game to read it here.</p>"
                     "</body></html>")
          .arg(problem.toHtmlEscaped(), QDir::toNativeSeparators(manualPath).toHtmlEscaped()));
  FollowTitle();
}

void HelpViewer::FollowTitle() {
  const QString title = browser_->documentTitle();
  // A page without a title leaves the window titled "Help".
  setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
}

}  // namespace zorvani
