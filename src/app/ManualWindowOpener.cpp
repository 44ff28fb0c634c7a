#include "ManualWindowOpener.h"

#include "DialogZoom.h"
#include "OpeningPlace.h"

namespace zorvani {

ManualWindowOpener::ManualWindowOpener(QWidget* parentWindow,
                                       std::function<double(QSize)> dialogZoom)
    : parentWindow_(parentWindow), dialogZoom_(std::move(dialogZoom)) {}

void ManualWindowOpener::ShowTopic(int topic) {
  if (viewer_ == nullptr) {
    viewer_ = new HelpViewer(parentWindow_);
    // Resizable: it opens at a size and in type that grow with the cabinet.
    const double zoom = dialogZoom_(viewer_->size());
    OpenWithinScreen(*viewer_, Zoomed(viewer_->size(), zoom), *parentWindow_);
    viewer_->setFont(Zoomed(viewer_->font(), zoom));
  }
  viewer_->ShowHelp(manualFile_, topic);
}

}  // namespace zorvani
