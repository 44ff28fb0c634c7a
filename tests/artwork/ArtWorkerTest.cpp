// The worker thread: it answers from the cache when it can, renders (and caches) when it cannot,
// hands the result over on the caller's thread, and only for the latest request.

#include "ArtWorker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include "ArtTestSupport.h"

namespace zorvani {
namespace {

using testing::SpecFor;

class ArtWorkerTest : public ::testing::Test {
 protected:
  // Processes events until `count` results arrived (or a generous limit passed: a hang fails
  // instead of blocking the suite).
  void WaitForResults(size_t count) {
    const QDeadlineTimer limit(60000);
    while (delivered_.size() < count && !limit.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }

  ArtWorker::ReadyHandler Collect() {
    return [this](std::shared_ptr<const RenderedArt> art) {
      EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
      delivered_.push_back(std::move(art));
    };
  }

  QTemporaryDir folder_;
  ArtCache cache_{folder_.path()};
  std::vector<std::shared_ptr<const RenderedArt>> delivered_;
};

TEST_F(ArtWorkerTest, RendersOnItsThreadDeliversHereAndCaches) {
  const ArtSpec spec = SpecFor(400);
  {
    ArtWorker worker(cache_, Collect());
    worker.Request(spec);
    EXPECT_TRUE(delivered_.empty());  // nothing before the event loop runs
    WaitForResults(1);
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_EQ(delivered_[0]->spec, spec);
    EXPECT_TRUE(HasExpectedShape(*delivered_[0]));
  }  // the worker has stored its result by the time it is gone
  EXPECT_TRUE(cache_.Load(spec).has_value());
}

TEST_F(ArtWorkerTest, AnswersFromTheCacheWhenItHoldsThePictures) {
  const ArtSpec spec = SpecFor(400);
  RenderedArt marked = *RenderArt(spec);
  marked.background.fill(Qt::red);  // no renderer draws this
  ASSERT_TRUE(cache_.Store(marked));
  ArtWorker worker(cache_, Collect());
  worker.Request(spec);
  WaitForResults(1);
  ASSERT_EQ(delivered_.size(), 1u);
  EXPECT_EQ(delivered_[0]->background.pixel(10, 10), QColor(Qt::red).rgb());
}

TEST_F(ArtWorkerTest, RendersAgainOverACorruptCacheFile) {
  const ArtSpec spec = SpecFor(400);
  {
    QFile file(cache_.PathFor(spec));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ZART and then nothing useful");
  }
  {
    ArtWorker worker(cache_, Collect());
    worker.Request(spec);
    WaitForResults(1);
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_TRUE(HasExpectedShape(*delivered_[0]));
  }
  EXPECT_TRUE(cache_.Load(spec).has_value());
}

TEST_F(ArtWorkerTest, OnlyTheLatestRequestIsDelivered) {
  ArtWorker worker(cache_, Collect());
  worker.Request(SpecFor(400));
  worker.Request(SpecFor(480));
  WaitForResults(1);
  // Let a result for the first request, if it was already being drawn, arrive and be dropped.
  const QDeadlineTimer settle(300);
  while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(delivered_.size(), 1u);
  EXPECT_EQ(delivered_[0]->spec.cabinetWidth, 480);
}

TEST_F(ArtWorkerTest, GoingAwayWhileDrawingDeliversNothing) {
  {
    ArtWorker worker(cache_, Collect());
    worker.Request(SpecFor(1600));
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(delivered_.empty());
}

}  // namespace
}  // namespace zorvani
